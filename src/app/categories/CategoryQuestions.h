#pragma once

#include "model/Catalog.h"
#include "model/Icon.h"

#include <QString>
#include <optional>

namespace qb::app {

// What the new-category wizard hands back.
struct NewCategory
{
    QString name;
    model::CategoryType type = model::CategoryType::DiscCollection;
    model::Icon icon = model::Icon::blank();
};

// The dialogs of the category bar's commands.
class CategoryQuestions
{
public:
    virtual ~CategoryQuestions() = default;

    // The two-step new-category wizard; otherAllowed enables the "Other" type.
    virtual std::optional<NewCategory> askNewCategory(bool otherAllowed) = 0;
    // The icon picker of "Change icon", with the category's icon chosen.
    virtual std::optional<model::Icon> askIcon(const model::Icon& current) = 0;
};

} // namespace qb::app
