/*
 * Adds, renames, removes and re-icons the catalog's categories. Each command asks the user through
 * the window's questions, changes the catalog, marks it changed, then brings the category views
 * and the bar in step and shows the affected category. Names are compared without regard to case
 * in their stored form, and a clash means asking again until the name is unique or the user
 * cancels. For disc collections, container storage is also added or deleted through ContainerOps,
 * and any note it returns is shown as a warning.
 */
#include "app/CategoryCommands.h"

#include "app/BackgroundJob.h"
#include "app/CMainDlg.h"
#include "app/ContainerOps.h"
#include "model/Text.h"
#include "toolkit/COutlookBar.h"
#include "toolkit/StoredText.h"

#include <algorithm>

namespace qb::app {

bool CategoryCommands::nameExists(const QString& name) const
{
    // The name is converted to its stored form first, so it is compared the way names are kept;
    // since case is ignored, "Music" clashes with "music".
    const std::string stored = toolkit::toStored(name);
    const auto& categories = m_window.catalog().categories();
    return std::any_of(categories.begin(), categories.end(), [&stored](const model::Category& category) {
        return model::text::equalsNoCase(category.name, stored);
    });
}

bool CategoryCommands::validIndex(int index) const
{
    return index >= 0 && index < static_cast<int>(m_window.catalog().categories().size());
}

std::optional<QString> CategoryCommands::untilUnique(QString name) const
{
    // The prompt is preset with the clashing name; cancelling at any round returns nothing, and
    // the caller then drops the whole command.
    while (nameExists(name)) {
        const auto again =
            m_window.questions().askName({tr("Name exists"), tr("Select another name"), name, MaxNameLength});
        if (!again)
            return std::nullopt;
        name = *again;
    }
    return name;
}

void CategoryCommands::insert()
{
    model::Catalog& catalog = m_window.catalog();
    const bool hadOther = catalog.hasOther();
    // "Other" is offered as a choice only while the catalog has no such category yet.
    const auto choice = m_window.questions().askNewCategory(!hadOther);
    if (!choice)
        return;
    const auto name = untilUnique(choice->name);
    if (!name)
        return;
    const std::string stored = toolkit::toStored(*name);
    if (choice->type == model::CategoryType::Other) {
        // When addOther refuses, nothing is marked changed and no view is made.
        if (!catalog.addOther(stored, choice->icon))
            return;
        m_window.setChanged();
        // The new "Other" category is last: a catalog of 3 grows to 4, so its view goes at
        // position 3.
        m_window.insertCategoryView(static_cast<int>(catalog.categories().size()) - 1);
        m_window.refreshBar();
        m_window.showCategory(static_cast<int>(catalog.categories().size()) - 1);
        return;
    }
    // A disc collection goes before the "Other" category, which stays last.
    const std::size_t k = catalog.addDiscCollection(stored, choice->icon);
    m_window.setChanged();
    m_window.insertCategoryView(static_cast<int>(k));
    m_window.refreshBar();
    // Storage is made only after the view and bar are updated; a non-empty note is only warned
    // about, and the category stays.
    const std::string note = ContainerOps(m_window.environment().folders).addCollection(catalog, k);
    if (!note.empty())
        m_window.questions().warn(CMainDlg::productTitle(), QString::fromStdString(note));
    m_window.showCategory(static_cast<int>(k));
}

void CategoryCommands::rename(int index)
{
    if (!validIndex(index))
        return;
    model::Catalog& catalog = m_window.catalog();
    const QString current = toolkit::fromStored(catalog.categories()[static_cast<std::size_t>(index)].name);
    const auto typed =
        m_window.questions().askName({tr("Rename"), tr("Enter a new category name"), current, MaxNameLength});
    if (!typed)
        return;
    const auto name = untilUnique(*typed);
    if (!name)
        return;
    catalog.category(static_cast<std::size_t>(index)).name = toolkit::toStored(*name);
    m_window.setChanged();
    m_window.refreshBar();
    m_window.showCategory(index);
}

void CategoryCommands::remove(int index)
{
    model::Catalog& catalog = m_window.catalog();
    // A catalog never drops below MinCategories; at that count the command does nothing, not even
    // ask.
    if (!validIndex(index) || static_cast<int>(catalog.categories().size()) <= MinCategories)
        return;
    const auto& category = catalog.categories()[static_cast<std::size_t>(index)];
    const QString question = tr("Are you sure to delete category '%1' ?\n\n"
                                "!!! Delete data from archive file may take few minutes.")
                                 .arg(toolkit::fromStored(category.name));
    if (!m_window.questions().confirm(question))
        return;
    // Only disc collections have container data to delete, which can take long, so it runs as a
    // non-cancellable background job over the window.
    if (category.type == model::CategoryType::DiscCollection) {
        const ContainerOps ops(m_window.environment().folders);
        // The job reads the catalog through a const reference; the category leaves the catalog
        // only after the job has ended.
        const model::Catalog& frozen = catalog;
        BackgroundJob job(&m_window, tr("Please wait ..."));
        job.setCancellable(false);
        const auto done = job.run<std::string>(
            [&](model::Progress&) { return ops.deleteCollection(frozen, static_cast<std::size_t>(index)); });
        // A job that yields no value counts as an empty note, so no warning follows.
        const std::string note = done.value.value_or(std::string());
        if (!note.empty())
            m_window.questions().warn(CMainDlg::productTitle(), QString::fromStdString(note));
    }
    catalog.removeCategory(static_cast<std::size_t>(index));
    m_window.setChanged();
    m_window.removeCategoryView(index);
    m_window.refreshBar();
    // The removed position may no longer exist, so the first category is shown.
    m_window.showCategory(0);
}

void CategoryCommands::changeIcon(int index)
{
    if (!validIndex(index))
        return;
    const auto icon =
        m_window.questions().askIcon(m_window.catalog().categories()[static_cast<std::size_t>(index)].icon);
    if (!icon)
        return;
    // Only the icon changes, so the bar is refreshed but no view is rebuilt.
    m_window.catalog().category(static_cast<std::size_t>(index)).icon = *icon;
    m_window.setChanged();
    m_window.refreshBar();
}

} // namespace qb::app
