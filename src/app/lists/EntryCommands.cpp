/*
 * Carries out the list and entry commands of an "Other" category view. attach() connects each
 * request signal of the view to a method here. Each method checks its list and row numbers against
 * the view and the catalog, asks the user through the current EntryQuestions, and makes its
 * catalog change through apply(). When apply() succeeds, the method refreshes the pages involved
 * and, where titles may have changed, the lent marks; when it fails, the view has already been
 * reloaded. A view must be attached before any command runs, because every method reads m_view.
 */
#include "app/lists/EntryCommands.h"

#include "app/CommandContext.h"
#include "app/lists/WidgetEntryQuestions.h"
#include "document/CatalogDocument.h"
#include "features/lending/DebtorDocument.h"
#include "features/lending/LentMarks.h"
#include "model/Error.h"
#include "toolkit/StoredText.h"
#include "views/COtherCategoryView.h"
#include "views/COtherListPage.h"

#include <QTableView>
#include <algorithm>

namespace qb::app {

namespace {

// Turns view row numbers into catalog indices, dropping negative ones and keeping order and
// duplicates; for {2, -1, 0} the result is {2, 0}.
std::vector<std::size_t> toRows(const QList<int>& rows)
{
    std::vector<std::size_t> out;
    for (int row : rows)
        if (row >= 0)
            out.push_back(static_cast<std::size_t>(row));
    return out;
}

} // namespace

EntryCommands::EntryCommands(CommandContext& context) : m_context(context) {}

void EntryCommands::attach(views::COtherCategoryView& view, int language)
{
    // A questions object that is set but is not the owned one came from setQuestions(), so it is
    // kept across the reset below. Otherwise m_questions pointed at the owned object, which the
    // reset destroys, so it must be pointed at the new one.
    const bool scripted = m_questions != nullptr && m_questions != m_ownQuestions.get();
    // The view's language number is one higher than the one the widget questions take, so 1 is
    // passed on as 0.
    m_ownQuestions = std::make_unique<WidgetEntryQuestions>(&m_context.window, m_context.catalog(),
                                                            m_context.environment.settingsPath, language - 1);
    if (!scripted)
        m_questions = m_ownQuestions.get();
    m_view = &view;
    using V = views::COtherCategoryView;
    connect(&view, &V::newListRequested, this, [this] { newList(); });
    connect(&view, &V::removeListRequested, this, &EntryCommands::removeList);
    connect(&view, &V::renameListRequested, this, &EntryCommands::renameList);
    connect(&view, &V::addEntryRequested, this, &EntryCommands::addEntry);
    connect(&view, &V::modifyEntryRequested, this, &EntryCommands::modifyEntry);
    connect(&view, &V::deleteEntriesRequested, this, &EntryCommands::deleteEntries);
    connect(&view, &V::clearListRequested, this, &EntryCommands::clearList);
    connect(&view, &V::moveEntriesRequested, this, &EntryCommands::moveEntries);
    connect(&view, &V::copyEntriesRequested, this, &EntryCommands::copyEntries);
    connect(&view, &V::sortRequested, this, &EntryCommands::sort);
    connect(&view, &V::columnHiddenRequested, this, &EntryCommands::setColumnHidden);
    connect(&view, &V::showAllColumnsRequested, this, &EntryCommands::showAllColumns);
    connect(&view, &V::renameColumnRequested, this, &EntryCommands::renameColumn);
    connect(&view, &V::columnResizeRequested, this, &EntryCommands::resizeColumn);
}

EntryCommands::~EntryCommands() = default;

void EntryCommands::setQuestions(EntryQuestions* questions)
{
    m_questions = questions != nullptr ? questions : m_ownQuestions.get();
}

EntryQuestions& EntryCommands::questions() const
{
    return *m_questions;
}

features::EntryHeaders EntryCommands::headers() const
{
    // Translated on each call, so lists and entries get headers in the translation that is
    // installed when they are made.
    return {toolkit::toStored(tr("Title")), toolkit::toStored(tr("Language")), toolkit::toStored(tr("Genre")),
            toolkit::toStored(tr("Comments")), toolkit::toStored(tr("Status"))};
}

bool EntryCommands::apply(const std::function<void(model::Catalog&)>& change)
{
    try {
        // Every catalog change made by these commands passes through here. An Error from any
        // entry-list operation is therefore caught in one place, and the caller sees false and
        // skips its own refresh.
        m_context.document.changeEntryListsAndDebtors(change);
        return true;
    } catch (const Error&) {
        // The list or row went away while a question was open: nothing to do.
        m_view->reload();
        return false;
    }
}

std::optional<QString> EntryCommands::askUniqueName()
{
    // The first prompt has no title. The loop then asks again with "Name exists" and the rejected
    // name filled in, until the name is new, empty or cancelled. For example, typing an existing
    // "Books" shows the prompt again holding "Books".
    std::optional<QString> name =
        questions().askListName({{}, tr("Enter a new name"), {}, MaxListNameLength});
    while (name && !name->isEmpty() &&
           features::findEntryList(m_context.catalog(), toolkit::toStored(*name)).has_value())
        name =
            questions().askListName({tr("Name exists"), tr("Select another name"), *name, MaxListNameLength});
    // Cancel and an empty name both count as no name, so callers never get an empty string.
    if (!name || name->isEmpty())
        return std::nullopt;
    return name;
}

bool EntryCommands::newList()
{
    const std::optional<QString> name = askUniqueName();
    if (!name)
        return false;
    // addEntryList reports the index of the new list, and the view reloads with that tab current.
    std::size_t added = 0;
    const int width = m_view->newListCommentsWidth();
    if (!apply([&](model::Catalog& c) {
            added = features::addEntryList(c, toolkit::toStored(*name), headers(), width);
        }))
        return false;
    m_view->reload(static_cast<int>(added));
    return true;
}

void EntryCommands::removeList(int list)
{
    if (list < 0 || list >= m_view->tabCount())
        return;
    // The name is read before the question so that the confirmation can quote it.
    const QString name = toolkit::fromStored(features::entryList(m_context.catalog(), list).name());
    if (!questions().confirm(tr("Remove '%1' ?").arg(name)))
        return;
    // The tab before the removed one stays current; for the first, the next.
    const int current = std::max(list - 1, 0);
    // The step is made only after the user agreed, so a cancelled removal leaves none. It lives
    // until the method returns, which covers the change made in apply().
    const document::CatalogDocument::UndoStep step(m_context.document, document::UndoKind::DeleteList);
    if (apply([list](model::Catalog& c) { features::removeEntryList(c, static_cast<std::size_t>(list)); }))
        m_view->reload(current);
}

void EntryCommands::renameList(int list)
{
    if (list < 0 || list >= m_view->tabCount())
        return;
    const QString old = toolkit::fromStored(features::entryList(m_context.catalog(), list).name());
    const auto name = questions().askListName({{}, tr("Enter a new name"), old, MaxListNameLength});
    if (!name || name->isEmpty())
        return;
    if (apply([&](model::Catalog& c) {
            features::renameEntryList(c, static_cast<std::size_t>(list), toolkit::toStored(*name));
        }))
        m_view->refreshList(list);
}

void EntryCommands::addEntry(int list)
{
    if (list < 0 || list >= m_view->tabCount())
        return;
    // An empty EntryEditing opens the editor with blank texts, not in modify mode, and with no
    // entry of its own.
    const auto texts = questions().editEntry({});
    if (!texts)
        return;
    std::size_t row = 0;
    if (!apply([&](model::Catalog& c) {
            // appendEntry returns the new row, which is selected after the refresh.
            row = features::appendEntry(c, static_cast<std::size_t>(list), *texts, headers());
        }))
        return;
    // Lent marks are redone across all lists first; then this page is refreshed and the new row
    // selected.
    refreshLentMarks();
    m_view->refreshList(list);
    m_view->page(list)->selectRow(static_cast<int>(row));
}

void EntryCommands::modifyEntry(int list, int row)
{
    if (list < 0 || list >= m_view->tabCount() || row < 0)
        return;
    const auto& entries = features::entryList(m_context.catalog(), static_cast<std::size_t>(list));
    // The row is checked against the stored list before the editor opens, because entryTexts reads
    // that row.
    if (static_cast<std::size_t>(row) >= entries.rows().size())
        return;
    // Handed to the editor as the entry being changed, together with its current texts and modify
    // mode.
    const features::DuplicateHit entry{static_cast<std::size_t>(list), static_cast<std::size_t>(row)};
    const auto texts = questions().editEntry({features::entryTexts(entries, entry.row), true, entry});
    if (!texts)
        return;
    // list and row are used again after the dialog. If either has gone in the meantime, apply()
    // reloads the view and nothing is selected.
    if (apply([&](model::Catalog& c) {
            features::modifyEntry(c, static_cast<std::size_t>(list), static_cast<std::size_t>(row), *texts,
                                  headers());
        })) {
        refreshLentMarks();
        m_view->refreshList(list);
        m_view->page(list)->selectRow(row);
    }
}

void EntryCommands::deleteEntries(int list, const QList<int>& rows)
{
    if (list < 0 || list >= m_view->tabCount() || rows.isEmpty())
        return;
    const auto& entries = features::entryList(m_context.catalog(), static_cast<std::size_t>(list));
    // The question gets one line per row that exists. For example, rows {0, 2} with titles A and C
    // give "Delete", then "A" and "C" each in quotes on its own line, then " ?". Rows past the end
    // add no line.
    QString question = tr("Delete \n");
    for (std::size_t row : toRows(rows))
        if (row < entries.rows().size())
            question += QLatin1Char('"') + toolkit::fromStored(features::entryTexts(entries, row).title) +
                        QStringLiteral("\"\n");
    question += tr(" ?");
    if (!questions().confirm(question))
        return;
    // Made after the confirmation, so a refused delete leaves no undo step.
    const document::CatalogDocument::UndoStep step(m_context.document, document::UndoKind::DeleteEntries);
    if (apply([&](model::Catalog& c) {
            features::deleteEntries(c, static_cast<std::size_t>(list), toRows(rows));
        })) {
        refreshLentMarks();
        m_view->refreshList(list);
    }
}

void EntryCommands::clearList(int list)
{
    // An empty list returns at once, without asking.
    if (list < 0 || list >= m_view->tabCount() ||
        features::entryList(m_context.catalog(), static_cast<std::size_t>(list)).rows().empty())
        return;
    if (!questions().askYesNo(tr("Delete all ?")))
        return;
    const document::CatalogDocument::UndoStep step(m_context.document, document::UndoKind::DeleteEntries);
    if (apply([list](model::Catalog& c) { features::clearEntryList(c, static_cast<std::size_t>(list)); }))
        m_view->refreshList(list);
}

void EntryCommands::copyOrMove(int list, const QList<int>& rows, int target, bool move)
{
    if (list < 0 || list >= m_view->tabCount() || rows.isEmpty())
        return;
    // NewTarget first makes a list through the name prompt. If that is cancelled, nothing is
    // copied or moved; otherwise the last tab is taken as the target.
    if (target == views::COtherListPage::NewTarget) {
        if (!newList())
            return;
        target = m_view->tabCount() - 1;
    }
    if (target < 0 || target >= m_view->tabCount())
        return;
    // Only a move opens an undo step, of kind MoveEntries; a copy makes none. The optional keeps
    // the step alive to the end of the method.
    std::optional<document::CatalogDocument::UndoStep> step;
    if (move)
        step.emplace(m_context.document, document::UndoKind::MoveEntries);
    const bool done = apply([&](model::Catalog& c) {
        const auto from = static_cast<std::size_t>(list);
        const auto to = static_cast<std::size_t>(target);
        if (move)
            features::moveEntries(c, from, toRows(rows), to, headers());
        else
            features::copyEntries(c, from, toRows(rows), to, headers());
    });
    if (!done)
        return;
    refreshLentMarks();
    // Both pages are refreshed, since a move changes the source as well as the target.
    m_view->refreshList(target);
    m_view->refreshList(list);
}

void EntryCommands::refreshLentMarks()
{
    // Marks are worked out for the whole document from the catalog's debtors, so every page's
    // viewport is repainted, not only the current one.
    features::showLentMarks(m_context.document, m_context.catalog().debtors);
    for (int i = 0; i < m_view->tabCount(); ++i)
        m_view->page(i)->table()->viewport()->update();
}

void EntryCommands::moveEntries(int list, const QList<int>& rows, int target)
{
    copyOrMove(list, rows, target, true);
}

void EntryCommands::copyEntries(int list, const QList<int>& rows, int target)
{
    copyOrMove(list, rows, target, false);
}

void EntryCommands::sort(int list, int column, bool ascending)
{
    // Only negative list and column numbers are turned back here; everything else is left to
    // sortEntries inside apply().
    if (list < 0 || column < 0)
        return;
    if (apply([&](model::Catalog& c) {
            features::sortEntries(c, static_cast<std::size_t>(list), static_cast<std::size_t>(column),
                                  ascending);
        }))
        m_view->refreshList(list);
}

void EntryCommands::setColumnHidden(int list, int column, bool hidden)
{
    if (list < 0 || column < 0)
        return;
    if (apply([&](model::Catalog& c) {
            features::setColumnHidden(c, static_cast<std::size_t>(list), static_cast<std::size_t>(column),
                                      hidden);
        }))
        m_view->refreshList(list);
}

void EntryCommands::showAllColumns(int list)
{
    if (list >= 0 &&
        apply([list](model::Catalog& c) { features::showAllColumns(c, static_cast<std::size_t>(list)); }))
        m_view->refreshList(list);
}

void EntryCommands::renameColumn(int list, int column)
{
    if (list < 0 || column < 0 || list >= m_view->tabCount())
        return;
    // A reference into the catalog, read before the prompt so that the current header can serve as
    // its starting text.
    const auto& columns = features::entryList(m_context.catalog(), static_cast<std::size_t>(list)).columns();
    if (static_cast<std::size_t>(column) >= columns.size())
        return;
    const auto name =
        questions().askListName({{},
                                 tr("Enter a new name"),
                                 toolkit::fromStored(columns[static_cast<std::size_t>(column)].header),
                                 259});
    if (!name || name->isEmpty())
        return;
    if (apply([&](model::Catalog& c) {
            features::renameColumn(c, static_cast<std::size_t>(list), static_cast<std::size_t>(column),
                                   toolkit::toStored(*name));
        }))
        m_view->refreshList(list);
}

void EntryCommands::resizeColumn(int list, int column, int width)
{
    // Checked against the catalog's list count, not the view's tab count.
    if (list < 0 || column < 0 ||
        static_cast<std::size_t>(list) >= features::entryListCount(m_context.catalog()))
        return;
    const auto& stored = features::entryList(m_context.catalog(), static_cast<std::size_t>(list));
    const auto at = static_cast<std::size_t>(column);
    // Nothing is stored for a zero or negative width, a column outside the list, a hidden column,
    // or a width equal to the stored one. A drag that ends where it began therefore changes
    // nothing.
    if (width <= 0 || at >= stored.columns().size() || features::isColumnHidden(stored, at) ||
        stored.columns()[at].width == width)
        return;
    // Reported for no list in particular: the page is not laid out again
    // under the user's drag.
    m_context.document.changeEntryLists([&](model::OtherCollection& other) {
        // Goes to changeEntryLists directly, not through apply(), and sets only this one column's
        // width in this one list.
        features::setColumnWidth(other.lists[static_cast<std::size_t>(list)], at, width);
    });
}

} // namespace qb::app
