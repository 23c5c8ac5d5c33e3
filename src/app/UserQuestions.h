#pragma once

#include "model/Catalog.h"
#include "model/Icon.h"

#include <QString>
#include <optional>

namespace qb::app {

enum class Answer
{
    Yes,
    No,
    Cancel
};

struct NamePrompt
{
    QString title;
    QString label;
    QString text; // preset
    int maxLength = 25;
};

// What the new-category wizard hands back.
struct NewCategory
{
    QString name;
    model::CategoryType type = model::CategoryType::DiscCollection;
    model::Icon icon = model::Icon::blank();
};

// Every question the program puts to the user goes through here, so that the
// commands run headless in tests with scripted answers.
class UserQuestions
{
public:
    virtual ~UserQuestions() = default;

    // "Save file ?" and the like, with Yes, No and Cancel.
    virtual Answer askYesNoCancel(const QString& text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool confirm(const QString& text) = 0;
    virtual void warn(const QString& title, const QString& text) = 0;
    virtual void inform(const QString& title, const QString& text) = 0;
    virtual void fail(const QString& title, const QString& text) = 0;

    // Catalog file dialogs; nothing when cancelled.
    virtual std::optional<QString> saveCatalogName(const QString& startFolder) = 0;
    virtual std::optional<QString> openCatalogName(const QString& startFolder) = 0;

    // The name prompt; nothing when cancelled.
    virtual std::optional<QString> askName(const NamePrompt& prompt) = 0;
    // The two-step new-category wizard; otherAllowed enables the "Other" type.
    virtual std::optional<NewCategory> askNewCategory(bool otherAllowed) = 0;
    // The icon picker of "Change icon".
    virtual std::optional<model::Icon> askIcon() = 0;
};

} // namespace qb::app
