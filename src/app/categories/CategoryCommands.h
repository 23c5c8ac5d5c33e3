#pragma once

#include "features/naming/NameLimits.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace qb::app {

struct CommandContext;

// Insert, rename, delete and change icon of the categories, through the
// document; the category bar asks for them and follows the change reports.
class CategoryCommands final
{
    Q_DECLARE_TR_FUNCTIONS(CategoryCommands)

public:
    static constexpr int MaxNameLength = features::maxNameLength(features::NamedThing::Category);
    // Delete is offered only while there are more categories than this.
    static constexpr int MinCategories = 3;

    explicit CategoryCommands(CommandContext& context) : m_context(context) {}

    void insert();
    void rename(int index);
    void remove(int index);
    void changeIcon(int index);

    // Whether a category has this name, letter case ignored.
    bool nameExists(const QString& name) const;

private:
    // Asks again while the name is taken; nothing when the user gives up.
    std::optional<QString> untilUnique(QString name) const;
    bool validIndex(int index) const;
    template <typename Operation> bool attempt(Operation operation);

    CommandContext& m_context;
};

} // namespace qb::app
