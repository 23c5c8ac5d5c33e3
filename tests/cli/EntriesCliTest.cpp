/*
 * Runs the command-line "entries" command against a catalog saved with two lists and checks its
 * output and exit status. The first test checks the full printout of every list, the second checks
 * picking one list by name or index, and the third checks the failures. Failures give status 2,
 * and the error text starts with the program name.
 */
#include "TestSupport.h"
#include "features/lists/EntryListOperations.h"
#include "storage/CatalogFile.h"

#include <gtest/gtest.h>

namespace {

using qb::test::quoted;
using qb::test::runCli;

// Two lists written as another writer would: "Old" with three columns and a
// row of value 100, "Films" with five columns, a lent row and a stray value.
std::filesystem::path writeCatalog(const qb::test::TempDir& dir)
{
    qb::model::Catalog catalog;
    catalog.addOther("Other");
    qb::model::EntryList old("Old");
    for (const char* header : {"Title", "Language", "Genre"})
        old.insertColumn(9, {0, 80, header, false});
    auto& a = old.appendRow();
    a.texts = {"Dune", "ENG", "sf"};
    // The expected printout shows this value of 100 as 1 in the last field.
    a.value = 100;
    catalog.other().lists.push_back(old);
    const auto films = qb::features::addEntryList(catalog, "Films", {}, 100);
    // The C++ literal holds a real backslash before "n", which the expected output prints doubled.
    qb::features::appendEntry(catalog, films, {"Alien", "ENG", "horror", "director's cut\\nboxed"}, {}, 100);
    // This text holds a real tab, which the expected output prints as backslash-t so it cannot
    // split the field.
    qb::features::appendEntry(catalog, films, {"Heat", "", "", "tab\there"}, {});
    // Row 1 of Films is Heat; the stray value 7 is printed as 0.
    catalog.other().lists[films].rows()[1].value = 7;
    const auto path = dir / "lists.sav";
    qb::storage::CatalogFile::save(catalog, path);
    return path;
}

} // namespace

TEST(EntriesCli, PrintsEveryListAsTheWindowShowsIt)
{
    qb::test::TempDir dir;
    const auto run = runCli("entries " + quoted(writeCatalog(dir)));
    EXPECT_EQ(run.status, 0) << run.out;
    // Each list prints its name on a line of its own, then one tab-separated line per row. Old has
    // no fourth column, so that field is empty.
    EXPECT_EQ(run.out, "Old\n"
                       "Dune\tENG\tsf\t\t1\n"
                       "Films\n"
                       "Alien\tENG\thorror\tdirector's cut\\\\nboxed\t1\n"
                       "Heat\t\t\ttab\\there\t0\n");
}

TEST(EntriesCli, PicksOneListByNameOrNumber)
{
    qb::test::TempDir dir;
    const auto sav = quoted(writeCatalog(dir));
    struct Case
    {
        std::string list;
        int status;
        std::string firstLine;
    };
    // "films" finds "Films" regardless of case, and numbers are zero-based list indexes. Index 2,
    // an unknown name and -1 each give status 2.
    for (const Case& c : {Case{"films", 0, "Films"}, Case{"0", 0, "Old"}, Case{"1", 0, "Films"},
                          Case{"2", 2, "quillerbrooke-cli: "}, Case{"Music", 2, "quillerbrooke-cli: "},
                          Case{"-1", 2, "quillerbrooke-cli: "}}) {
        const auto run = runCli("entries " + sav + " '" + c.list + "'");
        EXPECT_EQ(run.status, c.status) << c.list;
        // Only the start of the output is compared, so an error's wording after the program-name
        // prefix is free.
        EXPECT_EQ(run.out.substr(0, c.firstLine.size()), c.firstLine) << c.list;
    }
}

TEST(EntriesCli, MissingOrDamagedFileIsAFailure)
{
    qb::test::TempDir dir;
    qb::test::writeFileText(dir / "bad.sav", "not a catalog");
    // A damaged file, a missing file and a missing argument each give status 2.
    EXPECT_EQ(runCli("entries " + quoted(dir / "bad.sav")).status, 2);
    EXPECT_EQ(runCli("entries " + quoted(dir / "none.sav")).status, 2);
    EXPECT_EQ(runCli("entries").status, 2);
}
