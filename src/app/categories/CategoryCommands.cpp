/*
 * Category commands ask the user through the context's questions. Where a name is involved, they
 * keep asking until the name is not taken. Each change to the document runs inside attempt, which
 * shows a wait cursor and turns any std::exception into a failure message. After a successful
 * change the navigator shows the affected category. Index checks come first, so an out-of-range
 * index makes a command do nothing.
 */
#include "app/categories/CategoryCommands.h"

#include "app/CommandContext.h"
#include "app/ErrorText.h"
#include "app/Navigator.h"
#include "app/ProductTitle.h"
#include "app/UserQuestions.h"
#include "document/CatalogDocument.h"
#include "model/Text.h"
#include "toolkit/COutlookBar.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"

#include <algorithm>

namespace qb::app {

bool CategoryCommands::nameExists(const QString& name) const
{
    // Names are compared in their stored form, so the typed text is converted once, before the
    // loop over the categories.
    const std::string stored = toolkit::toStored(name);
    const auto& categories = m_context.catalog().categories();
    return std::any_of(categories.begin(), categories.end(), [&stored](const model::Category& category) {
        return model::text::equalsNoCase(category.name, stored);
    });
}

bool CategoryCommands::validIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(m_context.catalog().categories().size());
}

std::optional<QString> CategoryCommands::untilUnique(QString name) const
{
    // Each new answer is checked again. Because no index is excluded, keeping a category's own
    // name when renaming it also counts as taken.
    while (nameExists(name)) {
        const auto again =
            m_context.questions.askName({tr("Name exists"), tr("Select another name"), name, MaxNameLength});
        if (!again)
            return std::nullopt;
        name = *again;
    }
    return name;
}

// Runs a document operation; a failure is shown and gives false.
template <typename Operation> bool CategoryCommands::attempt(Operation operation)
{
    try {
        // The cursor is destroyed when the exception leaves the try block, so it is gone before
        // the failure message shows.
        toolkit::WaitCursor wait;
        operation();
        return true;
    } catch (const std::exception& error) {
        m_context.questions.fail(productTitle(), errorText(error));
        return false;
    }
}

void CategoryCommands::insert()
{
    const bool hadOther = m_context.catalog().hasOther();
    // "Other" is offered only while the catalog has no category of that type.
    const auto choice = m_context.questions.askNewCategory(!hadOther);
    if (!choice)
        return;
    const auto name = untilUnique(choice->name);
    if (!name)
        return;
    std::size_t added = 0;
    if (!attempt([&] {
            // addCategory returns the new category's index, and the navigator then shows that
            // index.
            added = m_context.document.addCategory(toolkit::toStored(*name), choice->type, choice->icon);
        }))
        return;
    // The wizard shows the category it made.
    m_context.navigator.showCategory(static_cast<int>(added));
}

void CategoryCommands::rename(int index)
{
    if (!validIndex(index))
        return;
    const QString current =
        toolkit::fromStored(m_context.catalog().categories()[static_cast<std::size_t>(index)].name);
    const auto typed =
        m_context.questions.askName({tr("Rename"), tr("Enter a new category name"), current, MaxNameLength});
    if (!typed)
        return;
    const auto name = untilUnique(*typed);
    if (!name)
        return;
    if (attempt([&] {
            m_context.document.renameCategory(static_cast<std::size_t>(index), toolkit::toStored(*name));
        }))
        m_context.navigator.showCategory(index);
}

void CategoryCommands::remove(int index)
{
    // With MinCategories at 3, a catalog of three categories refuses to delete without a word,
    // while one of four asks for confirmation.
    if (!validIndex(index) || static_cast<int>(m_context.catalog().categories().size()) <= MinCategories)
        return;
    const auto& category = m_context.catalog().categories()[static_cast<std::size_t>(index)];
    const QString question = tr("Are you sure to delete category '%1' ?\n\n"
                                "!!! Delete data from archive file may take few minutes.")
                                 .arg(toolkit::fromStored(category.name));
    if (!m_context.questions.confirm(question))
        return;
    if (attempt([&] { m_context.document.deleteCategory(static_cast<std::size_t>(index)); }))
        m_context.navigator.showCategory(0);
}

void CategoryCommands::changeIcon(int index)
{
    if (!validIndex(index))
        return;
    const auto icon =
        m_context.questions.askIcon(m_context.catalog().categories()[static_cast<std::size_t>(index)].icon);
    if (!icon)
        return;
    // No navigation follows the icon change, and the result of attempt is not used.
    attempt([&] { m_context.document.setCategoryIcon(static_cast<std::size_t>(index), *icon); });
}

} // namespace qb::app
