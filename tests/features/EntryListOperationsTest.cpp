/*
 * Tests the catalog functions that edit entry lists in the "Other" category. These add and change
 * entries, growing three-column lists by Comments and Status columns only when needed; copy and
 * move rows with their lent value; and delete, sort, hide columns and find lists by name. Moves
 * and renames also rewrite the list names and titles held by debtors, while deletes leave debtors
 * alone. An operation given a list or row that does not exist throws Error.
 */
#include "features/lists/EntryListOperations.h"

#include "model/Error.h"

#include <gtest/gtest.h>

namespace qb::features {
namespace {

using model::Catalog;
using model::DebtorRecord;
using model::EntryList;

// A catalog with an "Other" category and lists of three, four and five columns.
class EntryListOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        catalog.addOther("Other");
        // Both lists get the default headers and a Comments width of 200, as the first test reads
        // back.
        books = addEntryList(catalog, "Books", headers, 200);
        films = addEntryList(catalog, "Films", headers, 200);
    }

    // Builds a list with only title, language and genre columns, to test how operations widen it.
    std::size_t addThreeColumnList(const std::string& name)
    {
        EntryList list(name);
        list.insertColumn(0, {0, 140, "Title", false});
        list.insertColumn(1, {0, 90, "Language", false});
        list.insertColumn(2, {0, 80, "Genre", false});
        catalog.other().lists.push_back(list);
        return catalog.other().lists.size() - 1;
    }

    std::vector<std::string> headersOf(std::size_t list) const
    {
        std::vector<std::string> out;
        for (const auto& c : entryList(catalog, list).columns())
            out.push_back(c.header);
        return out;
    }

    std::vector<std::string> titles(std::size_t list) const
    {
        std::vector<std::string> out;
        for (const auto& row : entryList(catalog, list).rows())
            out.push_back(row.texts[0]);
        return out;
    }

    // Each call adds a new debtor with one item, so debtors[i] holds the item of the i-th call.
    void lend(const std::string& title, const std::string& listName)
    {
        DebtorRecord debtor;
        debtor.name = "Ann";
        debtor.items.push_back({title, listName});
        catalog.debtors.push_back(debtor);
    }

    Catalog catalog;
    EntryHeaders headers;
    std::size_t books = 0;
    std::size_t films = 0;
};

TEST_F(EntryListOperationsTest, NewListHasFourColumnsAndGainsStatusWithItsFirstEntry)
{
    const std::vector<std::string> four = {"Title", "Language", "Genre", "Comments"};
    EXPECT_EQ(headersOf(books), four);
    EXPECT_EQ(entryList(catalog, books).columns()[3].width, 200);

    // The first entry adds a Status column 50 wide, and the new row gets an empty status text and
    // value 0.
    appendEntry(catalog, books, {"Dune", "ENG", "novel", ""}, headers);
    const std::vector<std::string> five = {"Title", "Language", "Genre", "Comments", "Status"};
    EXPECT_EQ(headersOf(books), five);
    EXPECT_EQ(entryList(catalog, books).columns()[4].width, 50);
    const auto& row = entryList(catalog, books).rows()[0];
    EXPECT_EQ(row.texts, (std::vector<std::string>{"Dune", "ENG", "novel", "", ""}));
    EXPECT_EQ(row.value, 0);
}

TEST_F(EntryListOperationsTest, ThreeColumnListGainsCommentsAndStatusOnlyForAComment)
{
    const std::size_t old = addThreeColumnList("Old");
    // An entry without a comment leaves the three columns as they are.
    appendEntry(catalog, old, {"A", "", "", ""}, headers);
    EXPECT_EQ(entryList(catalog, old).columns().size(), 3u);
    EXPECT_EQ(entryList(catalog, old).rows()[0].texts.size(), 3u);

    // A comment adds Comments, 80 wide, and Status, and pads the earlier row to five texts.
    appendEntry(catalog, old, {"B", "", "", "note"}, headers);
    EXPECT_EQ(headersOf(old), (std::vector<std::string>{"Title", "Language", "Genre", "Comments", "Status"}));
    EXPECT_EQ(entryList(catalog, old).columns()[3].width, 80);
    EXPECT_EQ(entryList(catalog, old).rows()[0].texts, (std::vector<std::string>{"A", "", "", "", ""}));
    EXPECT_EQ(entryTexts(entryList(catalog, old), 1).comments, "note");
}

TEST_F(EntryListOperationsTest, ModifyInsertsCommentsIntoThreeColumnListsAndRenamesLentTitles)
{
    const std::size_t old = addThreeColumnList("Old");
    appendEntry(catalog, old, {"Dune", "", "", ""}, headers);
    lend("DUNE", "Old");
    lend("Dune Messiah", "Old");
    // Modify adds only Comments, not Status. It renames debtors' items whose whole title matches
    // the old one without regard to case; "Dune Messiah" only starts with it and keeps its title.
    modifyEntry(catalog, old, 0, {"Dune I", "ENG", "sf", "first"}, headers);

    EXPECT_EQ(headersOf(old), (std::vector<std::string>{"Title", "Language", "Genre", "Comments"}));
    EXPECT_EQ(entryTexts(entryList(catalog, old), 0), (EntryTexts{"Dune I", "ENG", "sf", "first"}));
    EXPECT_EQ(catalog.debtors[0].items[0].title, "Dune I");
    EXPECT_EQ(catalog.debtors[1].items[0].title, "Dune Messiah");
}

TEST_F(EntryListOperationsTest, CopyAndMoveKeepCommentAndLentMark)
{
    // A value of 100 is the lent mark, and it shows as a single space in the status text.
    appendEntry(catalog, books, {"Dune", "ENG", "sf", "signed"}, headers, 100);
    appendEntry(catalog, books, {"Emma", "ENG", "novel", ""}, headers);
    EXPECT_EQ(entryList(catalog, books).rows()[0].texts[4], " ");

    copyEntries(catalog, books, {0}, films, headers);
    const auto& copied = entryList(catalog, films).rows()[0];
    EXPECT_EQ(copied.texts, (std::vector<std::string>{"Dune", "ENG", "sf", "signed", " "}));
    EXPECT_EQ(copied.value, 100);
    EXPECT_EQ(titles(books).size(), 2u);

    // Rows given as {1, 0} arrive in source order, Dune before Emma, after the copy already in
    // Films.
    moveEntries(catalog, books, {1, 0}, films, headers);
    EXPECT_TRUE(titles(books).empty());
    EXPECT_EQ(titles(films), (std::vector<std::string>{"Dune", "Dune", "Emma"}));
    EXPECT_TRUE(isLent(entryList(catalog, films).rows()[1]));
    EXPECT_FALSE(isLent(entryList(catalog, films).rows()[2]));
}

TEST_F(EntryListOperationsTest, CopyWithinOneListAppendsCopies)
{
    appendEntry(catalog, books, {"A", "", "", ""}, headers);
    appendEntry(catalog, books, {"B", "", "", ""}, headers);
    // Copies within one list are appended after the originals; a move within the same list still
    // leaves four rows.
    copyEntries(catalog, books, {0, 1}, books, headers);
    EXPECT_EQ(titles(books), (std::vector<std::string>{"A", "B", "A", "B"}));
    moveEntries(catalog, books, {0}, books, headers);
    EXPECT_EQ(titles(books).size(), 4u);
}

TEST_F(EntryListOperationsTest, DebtorsFollowMovesAndRenamesButNotDeletes)
{
    appendEntry(catalog, books, {"Dune", "", "", ""}, headers, 100);
    appendEntry(catalog, books, {"Emma", "", "", ""}, headers, 100);
    // The list name is matched without regard to case, so "books" follows the move of Dune to
    // Films.
    lend("dune", "books");
    lend("Emma", "Books");

    moveEntries(catalog, books, {0}, films, headers);
    EXPECT_EQ(catalog.debtors[0].items[0], (model::LentItem{"dune", "Films"}));
    EXPECT_EQ(catalog.debtors[1].items[0].listName, "Books");

    // Renaming rewrites the list name of items still pointing at Books; the moved item keeps
    // Films.
    renameEntryList(catalog, books, "Novels");
    EXPECT_EQ(entryList(catalog, books).name(), "Novels");
    EXPECT_EQ(catalog.debtors[1].items[0].listName, "Novels");
    EXPECT_EQ(catalog.debtors[0].items[0].listName, "Films");

    const auto before = catalog.debtors;
    // Deleting rows and whole lists leaves debtor items untouched, even when they name the removed
    // list.
    deleteEntries(catalog, books, {0});
    removeEntryList(catalog, films);
    EXPECT_EQ(catalog.debtors, before);
    EXPECT_EQ(entryListCount(catalog), 1u);
}

TEST_F(EntryListOperationsTest, DeleteTakesRowsInAnyOrderOnce)
{
    for (const char* t : {"A", "B", "C", "D"})
        appendEntry(catalog, books, {t, "", "", ""}, headers);
    // Duplicates and order do not matter: rows 3 and 1 go, leaving A and C.
    deleteEntries(catalog, books, {3, 1, 3});
    EXPECT_EQ(titles(books), (std::vector<std::string>{"A", "C"}));
    EXPECT_THROW(deleteEntries(catalog, books, {0, 2}), Error);
    EXPECT_EQ(titles(books).size(), 2u) << "a bad row leaves the list as it was";
    clearEntryList(catalog, books);
    EXPECT_TRUE(titles(books).empty());
}

TEST_F(EntryListOperationsTest, SortFoldsCaseOfEveryScriptAndKeepsRowValues)
{
    // Cyrillic "Я" and "а" fold to lower case and sort after the Latin letters.
    for (const char* t : {"b", "\xD0\xAF", "A", "\xD0\xB0", "C"})
        appendEntry(catalog, books, {t, "", "", ""}, headers, t[0] == 'A' ? 100 : 0);
    // The value 100 given to "A" travels with its row: first after the ascending sort, last after
    // the descending one.
    sortEntries(catalog, books, 0, true);
    EXPECT_EQ(titles(books), (std::vector<std::string>{"A", "b", "C", "\xD0\xB0", "\xD0\xAF"}));
    EXPECT_TRUE(isLent(entryList(catalog, books).rows()[0]));
    sortEntries(catalog, books, 0, false);
    EXPECT_EQ(titles(books), (std::vector<std::string>{"\xD0\xAF", "\xD0\xB0", "C", "b", "A"}));
    EXPECT_TRUE(isLent(entryList(catalog, books).rows()[4]));
}

TEST_F(EntryListOperationsTest, EqualTitlesInOtherCaseKeepTheirOrder)
{
    for (const char* t : {"dune", "DUNE", "Dune"})
        appendEntry(catalog, books, {t, "", "", ""}, headers);
    // The three titles fold to one key, so even a descending sort keeps them in insertion order.
    sortEntries(catalog, books, 0, false);
    EXPECT_EQ(titles(books), (std::vector<std::string>{"dune", "DUNE", "Dune"}));
}

TEST_F(EntryListOperationsTest, ColumnsHideShowAndRename)
{
    appendEntry(catalog, books, {"A", "", "", ""}, headers);
    setColumnHidden(catalog, books, 0, true);
    EXPECT_FALSE(isColumnHidden(entryList(catalog, books), 0)) << "the title always stays";
    struct Case
    {
        std::size_t column;
        std::int32_t shownWidth;
    };
    // Hiding sets the width to 0, and showing sets the width listed here. For Comments that is 70,
    // not the 200 the list was made with.
    for (const Case c : {Case{1, 90}, Case{2, 80}, Case{3, 70}}) {
        setColumnHidden(catalog, books, c.column, true);
        EXPECT_TRUE(isColumnHidden(entryList(catalog, books), c.column));
        EXPECT_EQ(entryList(catalog, books).columns()[c.column].width, 0);
        setColumnHidden(catalog, books, c.column, false);
        EXPECT_EQ(entryList(catalog, books).columns()[c.column].width, c.shownWidth);
    }
    setColumnHidden(catalog, books, 1, true);
    setColumnHidden(catalog, books, 3, true);
    showAllColumns(catalog, books);
    for (std::size_t c = 0; c < 5; ++c)
        EXPECT_FALSE(isColumnHidden(entryList(catalog, books), c)) << c;

    renameColumn(catalog, books, 2, "Kind");
    EXPECT_EQ(headersOf(books)[2], "Kind");
    // Column 9 does not exist in a five-column list, so renaming it throws.
    EXPECT_THROW(renameColumn(catalog, books, 9, "x"), Error);
}

TEST_F(EntryListOperationsTest, ListNamesCompareWithoutCaseOnTheirFirst63Bytes)
{
    EXPECT_EQ(findEntryList(catalog, "FILMS"), films);
    EXPECT_EQ(findEntryList(catalog, "Music"), std::nullopt);
    // Case folding covers two-byte letters as well.
    EXPECT_TRUE(sameListName("\xC3\x84pfel", "\xC3\xA4PFEL"));
    // Only the first 63 bytes count, so two names that differ only in byte 64 are the same.
    EXPECT_TRUE(sameListName(std::string(63, 'a') + "b", std::string(63, 'A') + "c"));
    renameEntryList(catalog, films, "Books");
    EXPECT_EQ(findEntryList(catalog, "books"), books) << "the first of two lists of one name";
}

TEST_F(EntryListOperationsTest, OperationsOnAListThatHasGoneThrow)
{
    // Accepts either error code, since a call can fail on its list or on its row.
    const auto expectMissing = [](auto operation) {
        try {
            operation();
            FAIL() << "no error";
        } catch (const Error& e) {
            EXPECT_TRUE(e.code() == ErrorCode::EntryListMissing || e.code() == ErrorCode::EntryRowMissing);
        }
    };
    expectMissing([&] { appendEntry(catalog, 7, {"A", "", "", ""}, headers); });
    // Books is still empty, so row 0 is missing.
    expectMissing([&] { modifyEntry(catalog, books, 0, {"A", "", "", ""}, headers); });
    expectMissing([&] { moveEntries(catalog, books, {0}, films, headers); });
    // List 5 does not exist, and the call throws even though no rows are given.
    expectMissing([&] { copyEntries(catalog, books, {}, 5, headers); });
    expectMissing([&] { sortEntries(catalog, 2, 0, true); });
    Catalog plain;
    // A catalog without the "Other" category cannot take a list, and the failed call adds none.
    expectMissing([&] { addEntryList(plain, "x", headers, 10); });
    EXPECT_EQ(entryListCount(plain), 0u);
}

} // namespace
} // namespace qb::features
