#pragma once

#include "model/Catalog.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// The four texts a user types for one entry of an "Other" list.
struct EntryTexts
{
    std::string title;
    std::string language;
    std::string genre;
    std::string comments;

    bool operator==(const EntryTexts&) const = default;
};

// Header texts of the columns this program adds, in the interface language
// of the moment (a list keeps the texts it was made with).
struct EntryHeaders
{
    std::string title = "Title";
    std::string language = "Language";
    std::string genre = "Genre";
    std::string comments = "Comments";
    std::string status = "Status";
};

// Column positions and the widths the column commands use.
namespace entry_column {
inline constexpr std::size_t Title = 0;
inline constexpr std::size_t Language = 1;
inline constexpr std::size_t Genre = 2;
inline constexpr std::size_t Comments = 3;
inline constexpr std::size_t Status = 4;

inline constexpr std::int32_t TitleWidth = 140;
inline constexpr std::int32_t LanguageWidth = 90;
inline constexpr std::int32_t GenreWidth = 80;
inline constexpr std::int32_t AddedCommentsWidth = 80; // inserted into three-column lists
inline constexpr std::int32_t StatusWidth = 50;
inline constexpr std::int32_t ShownCommentsWidth = 70; // "Show all columns" and showing Comments
} // namespace entry_column

// The Status text of a lent row, and the check of the row value.
inline constexpr const char* LentStatus = " ";
inline bool isLent(const model::EntryRow& row)
{
    return (row.value & model::EntryList::LentValue) != 0;
}

// The "Other" collection's lists; throws EntryListMissing when the catalog has
// no "Other" category or the list is gone.
model::EntryList& entryList(model::Catalog& catalog, std::size_t list);
const model::EntryList& entryList(const model::Catalog& catalog, std::size_t list);
std::size_t entryListCount(const model::Catalog& catalog);

// List names compare without regard to case on their first 63 bytes.
bool sameListName(std::string_view a, std::string_view b);
// The first list of that name.
std::optional<std::size_t> findEntryList(const model::Catalog& catalog, std::string_view name);

// A new list at the end with "Title", "Language", "Genre" and "Comments" of
// commentsWidth pixels; returns its index.
std::size_t addEntryList(model::Catalog& catalog, std::string name, const EntryHeaders& headers,
                         std::int32_t commentsWidth);
// Removes the list; debtors keep what they hold.
void removeEntryList(model::Catalog& catalog, std::size_t list);
// Renames the list and the list name of every lent item that named it.
void renameEntryList(model::Catalog& catalog, std::size_t list, std::string name);

// The four texts of a row (empty where the list has no such column).
EntryTexts entryTexts(const model::EntryList& list, std::size_t row);

// Appends a row after adding the columns it needs: a three-column list gets
// "Comments" and "Status" for a non-empty comment, a four-column list gets
// "Status". With a value the row keeps it and shows " " in Status when it is
// non-zero. Returns the row's index.
std::size_t appendEntry(model::Catalog& catalog, std::size_t list, const EntryTexts& texts,
                        const EntryHeaders& headers, std::optional<std::int32_t> value = std::nullopt);
// Replaces the row's texts; a lent item with the old title gets the new one.
void modifyEntry(model::Catalog& catalog, std::size_t list, std::size_t row, const EntryTexts& texts,
                 const EntryHeaders& headers);
// Deletes the rows (any order, duplicates ignored); debtors are not touched.
void deleteEntries(model::Catalog& catalog, std::size_t list, std::vector<std::size_t> rows);
void clearEntryList(model::Catalog& catalog, std::size_t list);
// Appends the rows (taken in list order) of one list to another, keeping
// comment and lent mark.
void copyEntries(model::Catalog& catalog, std::size_t from, const std::vector<std::size_t>& rows,
                 std::size_t to, const EntryHeaders& headers);
// Copies, points the debtors' items of those titles at the target list, and
// deletes the rows from the source. Moving within one list changes nothing.
void moveEntries(model::Catalog& catalog, std::size_t from, const std::vector<std::size_t>& rows,
                 std::size_t to, const EntryHeaders& headers);

// Sorts the rows by one column's text, letter case ignored; equal texts keep
// their order. The sorted order is the stored order.
void sortEntries(model::Catalog& catalog, std::size_t list, std::size_t column, bool ascending);

// Hides a column (width 0) or shows it again with its usual width; the
// title column always stays.
void setColumnHidden(model::Catalog& catalog, std::size_t list, std::size_t column, bool hidden);
void showAllColumns(model::Catalog& catalog, std::size_t list);
void renameColumn(model::Catalog& catalog, std::size_t list, std::size_t column, std::string header);
// The width the user gave a shown column; false when it had that width.
bool setColumnWidth(model::EntryList& list, std::size_t column, std::int32_t width);
bool isColumnHidden(const model::EntryList& list, std::size_t column);

} // namespace qb::features
