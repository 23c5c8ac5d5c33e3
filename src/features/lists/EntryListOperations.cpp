/*
 * Edits the entry lists of the catalog's "Other" collection: adding, renaming and removing lists;
 * appending, changing, deleting, copying, moving and sorting rows; and hiding, showing and sizing
 * columns. Each public operation first resolves its list through entryList, which throws
 * EntryListMissing, so a bad list index fails before anything changes. Operations that rename a
 * list or a title carry the change to the debtors' lent items, matched without regard to case.
 * Rows gain the Comments and Status columns only when an append or an edit needs them.
 */
#include "features/lists/EntryListOperations.h"

#include "model/Error.h"
#include "model/Text.h"

#include <algorithm>
#include <numeric>

namespace qb::features {

using model::Catalog;
using model::EntryColumn;
using model::EntryList;
using model::EntryRow;

namespace {

// Carries the list index as the error's argument; addEntryList passes 0 when the catalog has no
// "Other" collection.
[[noreturn]] void listMissing(std::size_t list)
{
    throw Error(ErrorCode::EntryListMissing, {std::to_string(list)});
}

void requireRow(const EntryList& list, std::size_t index, std::size_t row)
{
    // Throws EntryRowMissing with the list and row index; callers check before writing, so a bad
    // row changes nothing.
    if (row >= list.rows().size())
        throw Error(ErrorCode::EntryRowMissing, {std::to_string(index), std::to_string(row)});
}

// Sorted, unique and all present: deleting from the back keeps the indices valid.
std::vector<std::size_t> checkedRows(const EntryList& list, std::size_t index, std::vector<std::size_t> rows)
{
    // Example: {5, 2, 5, 9} becomes {2, 5, 9}, and every row is checked before any caller changes
    // the list, so one bad index leaves it untouched.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (std::size_t row : rows)
        requireRow(list, index, row);
    return rows;
}

const std::string& textAt(const EntryRow& row, std::size_t column)
{
    // A row shorter than the column yields this shared empty string, so the returned reference
    // stays valid after the call.
    static const std::string none;
    return column < row.texts.size() ? row.texts[column] : none;
}

void setText(EntryRow& row, std::size_t column, std::string text)
{
    // A row without that column keeps no text, so a column has to be inserted before its text is
    // written.
    if (column < row.texts.size())
        row.texts[column] = std::move(text);
}

// Columns a row needs before it is appended.
void addColumnsForAppend(EntryList& list, const EntryTexts& texts, const EntryHeaders& headers)
{
    using namespace entry_column;
    // A three-column list with an empty comment gets no column, and lists of five or more columns
    // are left as they are.
    if (list.columns().size() == 3 && !texts.comments.empty()) {
        list.insertColumn(Comments, {0, AddedCommentsWidth, headers.comments, false});
        list.insertColumn(Status, {0, StatusWidth, headers.status, false});
    } else if (list.columns().size() == 4) {
        list.insertColumn(Status, {0, StatusWidth, headers.status, false});
    }
}

void writeTexts(EntryRow& row, const EntryTexts& texts)
{
    using namespace entry_column;
    setText(row, Title, texts.title);
    setText(row, Language, texts.language);
    setText(row, Genre, texts.genre);
    setText(row, Comments, texts.comments);
}

void renameLentTitle(Catalog& catalog, std::string_view oldTitle, const std::string& newTitle)
{
    // Matches by title alone in every debtor's items, whatever list name the item carries.
    for (auto& debtor : catalog.debtors)
        for (auto& item : debtor.items)
            if (model::text::equalsNoCase(item.title, oldTitle))
                item.title = newTitle;
}

std::int32_t usualWidth(std::size_t column)
{
    using namespace entry_column;
    switch (column) {
    case Language:
        return LanguageWidth;
    case Genre:
        return GenreWidth;
    case Comments:
        return ShownCommentsWidth;
    default:
        // Status, and any position past it.
        return StatusWidth;
    }
}

EntryColumn& columnOf(EntryList& list, std::size_t index, std::size_t column)
{
    // Throws InvalidArgument with the list and column index for the commands that change one
    // column.
    if (column >= list.columns().size())
        throw Error(ErrorCode::InvalidArgument, {std::to_string(index), std::to_string(column)},
                    "no such column");
    return list.column(column);
}

} // namespace

std::size_t entryListCount(const Catalog& catalog)
{
    return catalog.hasOther() ? catalog.other().lists.size() : 0;
}

EntryList& entryList(Catalog& catalog, std::size_t list)
{
    if (list >= entryListCount(catalog))
        listMissing(list);
    return catalog.other().lists[list];
}

const EntryList& entryList(const Catalog& catalog, std::size_t list)
{
    if (list >= entryListCount(catalog))
        listMissing(list);
    return catalog.other().lists[list];
}

bool sameListName(std::string_view a, std::string_view b)
{
    const auto cut = [](std::string_view s) {
        // Both names are cut to the stored length first, so names that differ only after
        // MaxNameLength bytes compare equal.
        return model::truncateStoredName(std::string(s), EntryList::MaxNameLength);
    };
    return model::text::equalsNoCase(cut(a), cut(b));
}

std::optional<std::size_t> findEntryList(const Catalog& catalog, std::string_view name)
{
    // Returns the lowest index when several lists share a name.
    for (std::size_t i = 0; i < entryListCount(catalog); ++i)
        if (sameListName(catalog.other().lists[i].name(), name))
            return i;
    return std::nullopt;
}

std::size_t addEntryList(Catalog& catalog, std::string name, const EntryHeaders& headers,
                         std::int32_t commentsWidth)
{
    using namespace entry_column;
    if (!catalog.hasOther())
        listMissing(0);
    EntryList list(std::move(name));
    list.insertColumn(Title, {0, TitleWidth, headers.title, false});
    list.insertColumn(Language, {0, LanguageWidth, headers.language, false});
    list.insertColumn(Genre, {0, GenreWidth, headers.genre, false});
    // A negative width becomes 0, which isColumnHidden treats as hidden; no Status column is made
    // here, appendEntry adds it when needed.
    list.insertColumn(Comments, {0, std::max(commentsWidth, 0), headers.comments, false});
    auto& lists = catalog.other().lists;
    lists.push_back(std::move(list));
    return lists.size() - 1;
}

void removeEntryList(Catalog& catalog, std::size_t list)
{
    // Called only for its check, so an out-of-range index throws before the erase.
    entryList(catalog, list);
    auto& lists = catalog.other().lists;
    lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(list));
}

void renameEntryList(Catalog& catalog, std::size_t list, std::string name)
{
    EntryList& target = entryList(catalog, list);
    // Copied because setName replaces the name the items are compared with; the items then get
    // target.name(), the form the list stores.
    const std::string oldName = target.name();
    target.setName(std::move(name));
    for (auto& debtor : catalog.debtors)
        for (auto& item : debtor.items)
            if (sameListName(item.listName, oldName))
                item.listName = target.name();
}

EntryTexts entryTexts(const EntryList& list, std::size_t row)
{
    using namespace entry_column;
    // at throws std::out_of_range for a row past the end, not the EntryRowMissing the other
    // operations throw.
    const EntryRow& r = list.rows().at(row);
    EntryTexts texts{textAt(r, Title), textAt(r, Language), textAt(r, Genre), {}};
    // A list without a Comments column leaves comments empty.
    if (list.columns().size() > Comments)
        texts.comments = textAt(r, Comments);
    return texts;
}

std::size_t appendEntry(Catalog& catalog, std::size_t list, const EntryTexts& texts,
                        const EntryHeaders& headers, std::optional<std::int32_t> value)
{
    EntryList& target = entryList(catalog, list);
    addColumnsForAppend(target, texts, headers);
    EntryRow& row = target.appendRow();
    writeTexts(row, texts);
    // A value of -1 counts as no value; 0 clears the Status text and any other value sets
    // LentStatus.
    if (value && *value != -1) {
        row.value = *value;
        setText(row, entry_column::Status, *value != 0 ? LentStatus : "");
    }
    return target.rows().size() - 1;
}

void modifyEntry(Catalog& catalog, std::size_t list, std::size_t row, const EntryTexts& texts,
                 const EntryHeaders& headers)
{
    EntryList& target = entryList(catalog, list);
    requireRow(target, list, row);
    // Only Comments is inserted here, not Status as an append would add.
    if (target.columns().size() == 3 && !texts.comments.empty())
        target.insertColumn(entry_column::Comments,
                            {0, entry_column::AddedCommentsWidth, headers.comments, false});
    EntryRow& r = target.rows()[row];
    // Copied before writeTexts overwrites it; debtors' items with the old title get the new one
    // even when the title is unchanged.
    const std::string oldTitle = textAt(r, entry_column::Title);
    writeTexts(r, texts);
    renameLentTitle(catalog, oldTitle, texts.title);
}

void deleteEntries(Catalog& catalog, std::size_t list, std::vector<std::size_t> rows)
{
    EntryList& target = entryList(catalog, list);
    rows = checkedRows(target, list, std::move(rows));
    auto& stored = target.rows();
    // Erasing from the highest index down keeps the smaller indices pointing at the same rows.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        stored.erase(stored.begin() + static_cast<std::ptrdiff_t>(*it));
}

void clearEntryList(Catalog& catalog, std::size_t list)
{
    entryList(catalog, list).rows().clear();
}

void copyEntries(Catalog& catalog, std::size_t from, const std::vector<std::size_t>& rows, std::size_t to,
                 const EntryHeaders& headers)
{
    const EntryList& source = entryList(catalog, from);
    // Checks the target before anything is appended.
    entryList(catalog, to);
    // Read first: copying into the same list would move the rows under us.
    std::vector<std::pair<EntryTexts, std::int32_t>> copies;
    for (std::size_t row : checkedRows(source, from, rows)) {
        // The row value goes through appendEntry, so the copy's Status text is derived again from
        // that value.
        copies.emplace_back(entryTexts(source, row), source.rows()[row].value);
    }
    for (const auto& [texts, value] : copies)
        appendEntry(catalog, to, texts, headers, value);
}

void moveEntries(Catalog& catalog, std::size_t from, const std::vector<std::size_t>& rows, std::size_t to,
                 const EntryHeaders& headers)
{
    // The target is checked even when from equals to, so a bad index throws rather than doing
    // nothing.
    entryList(catalog, to);
    if (from == to)
        return;
    // Checked and sorted before copying, so a bad row throws before the target has changed.
    const std::vector<std::size_t> sorted = checkedRows(entryList(catalog, from), from, rows);
    copyEntries(catalog, from, rows, to, headers);
    const std::string targetName = entryList(catalog, to).name();
    for (std::size_t row : sorted) {
        // The source rows still sit at their old indices, because only the target grew; every
        // debtor item with this title, in any list, is pointed at the target.
        const std::string& title = textAt(entryList(catalog, from).rows()[row], entry_column::Title);
        for (auto& debtor : catalog.debtors)
            for (auto& item : debtor.items)
                if (model::text::equalsNoCase(item.title, title) && !sameListName(item.listName, targetName))
                    item.listName = targetName;
    }
    // Uses the checked, sorted rows, so each moved row is deleted once even if rows held
    // duplicates.
    deleteEntries(catalog, from, sorted);
}

void sortEntries(Catalog& catalog, std::size_t list, std::size_t column, bool ascending)
{
    EntryList& target = entryList(catalog, list);
    auto& rows = target.rows();
    // Fold every text once rather than on each comparison.
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    // A column past a row's texts gives an empty key, which sorts first when ascending.
    for (const EntryRow& row : rows)
        keys.push_back(model::text::fold(textAt(row, column)));
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Descending swaps the arguments instead of negating the test, so equal keys keep their order
    // in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? keys[a] < keys[b] : keys[b] < keys[a];
    });
    std::vector<EntryRow> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

bool isColumnHidden(const EntryList& list, std::size_t column)
{
    // A column that does not exist counts as shown.
    if (column >= list.columns().size())
        return false;
    const EntryColumn& c = list.columns()[column];
    return c.hidden || c.width == 0;
}

void setColumnHidden(Catalog& catalog, std::size_t list, std::size_t column, bool hidden)
{
    EntryList& target = entryList(catalog, list);
    EntryColumn& c = columnOf(target, list, column);
    // columnOf has already thrown for a missing column; the Title column and a column already in
    // the wanted state are left alone.
    if (column == entry_column::Title || isColumnHidden(target, column) == hidden)
        return;
    c.hidden = hidden;
    // Showing gives the usual width of the position, not the width the column had before it was
    // hidden.
    c.width = hidden ? 0 : usualWidth(column);
}

void showAllColumns(Catalog& catalog, std::size_t list)
{
    EntryList& target = entryList(catalog, list);
    // Only Language, Genre and Comments, bounded by the list's column count; Status keeps its
    // state.
    for (std::size_t column = entry_column::Language;
         column <= entry_column::Comments && column < target.columns().size(); ++column) {
        target.column(column).hidden = false;
        target.column(column).width = usualWidth(column);
    }
}

void renameColumn(Catalog& catalog, std::size_t list, std::size_t column, std::string header)
{
    EntryList& target = entryList(catalog, list);
    // The header is cut to MaxHeaderLength before it is stored.
    columnOf(target, list, column).header =
        model::truncateStoredName(std::move(header), EntryList::MaxHeaderLength);
}

bool setColumnWidth(EntryList& list, std::size_t column, std::int32_t width)
{
    // Width 0 hides a column: that is the header menu's to do.
    if (column >= list.columns().size() || width <= 0 || isColumnHidden(list, column) ||
        list.columns()[column].width == width)
        return false;
    list.column(column).width = width;
    return true;
}

} // namespace qb::features
