/*
 * Tests moving lists in and out of a catalog through the command-line list import and export. A
 * CSV import creates the list, and export to xlsx, ods and csv followed by a fresh import must
 * reproduce the same rows. Refused imports must leave the catalog file byte-identical, and export
 * to a .xls name is refused with a hint.
 */
#include "TestSupport.h"
#include "model/Catalog.h"
#include "storage/CatalogFile.h"

#include <gtest/gtest.h>

namespace {

using qb::test::quoted;
using qb::test::runCli;

// Throwing makes a missing list fail the test instead of returning a dangling reference.
const qb::model::EntryList& listNamed(const qb::model::Catalog& catalog, const std::string& name)
{
    for (const auto& list : catalog.other().lists)
        if (list.name() == name)
            return list;
    throw std::runtime_error("no list " + name);
}

TEST(ListExchangeCli, ImportCreatesTheListAndExportGivesItBack)
{
    qb::test::TempDir dir;
    const auto sav = dir / "books.sav";
    auto catalog = qb::model::Catalog::createDefault();
    qb::storage::CatalogFile::save(catalog, sav);
    // The CSV uses CRLF line ends, a quoted field holding a comma, and empty trailing fields.
    qb::test::writeFileText(dir / "in.csv",
                            "Title,Language,Genre,Comments\r\nZed,ENG,Book,\"a, b\"\r\nalpha,RUS,,\r\n");

    const auto imported = runCli("import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv"));
    ASSERT_EQ(imported.status, 0) << imported.out;
    EXPECT_NE(imported.out.find("Imported 2 entries"), std::string::npos) << imported.out;
    const auto loaded = qb::storage::CatalogFile::load(sav);
    const auto& books = listNamed(loaded, "Books");
    ASSERT_EQ(books.rows().size(), 2u);
    // "alpha" ends up ahead of "Zed", which a plain byte comparison would not do, so the import
    // reorders the rows.
    EXPECT_EQ(books.rows()[0].texts[0], "alpha");
    EXPECT_EQ(books.rows()[1].texts[3], "a, b");

    for (const char* name : {"out.xlsx", "out.ods", "out.csv"}) {
        SCOPED_TRACE(name);
        // The lower-case "books" names the list "Books".
        ASSERT_EQ(runCli("export-list " + quoted(sav) + " books " + quoted(dir / name)).status, 0);
        const std::string copy = std::string("Copy ") + name;
        // "Copy out.xlsx" contains a space, so it is passed quoted as a single argument.
        ASSERT_EQ(runCli("import-list " + quoted(sav) + " " + qb::test::quoted(std::filesystem::path(copy)) +
                         " " + quoted(dir / name))
                      .status,
                  0);
        const auto again = qb::storage::CatalogFile::load(sav);
        EXPECT_EQ(listNamed(again, copy).rows(), listNamed(again, "Books").rows());
    }
}

TEST(ListExchangeCli, RefusedImportLeavesTheCatalogAsItWas)
{
    qb::test::TempDir dir;
    const auto sav = dir / "books.sav";
    auto catalog = qb::model::Catalog::createDefault();
    qb::storage::CatalogFile::save(catalog, sav);
    const auto before = qb::test::readFileBytes(sav);
    // The second row opens a quote that is never closed, which refuses the whole file even though
    // the first row is valid.
    qb::test::writeFileText(dir / "in.csv", "Title,Language,Genre,Comments\nfirst,,,\nsecond,\"open\n");
    const auto run = runCli("import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("Database error: the file is damaged"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("nothing was imported"), std::string::npos) << run.out;
    EXPECT_EQ(qb::test::readFileBytes(sav), before);

    const auto missing = runCli("export-list " + quoted(sav) + " Nothing " + quoted(dir / "x.csv"));
    // An unknown list gives status 1, while a missing input file gives 2.
    EXPECT_EQ(missing.status, 1);
    const auto noSheet = runCli("import-list " + quoted(sav) + " Books " + quoted(dir / "none.xlsx"));
    EXPECT_EQ(noSheet.status, 2);
    EXPECT_EQ(qb::test::readFileBytes(sav), before);
}

TEST(ListExchangeCli, ExportToAnXlsNameSaysXlsIsOnlyReadAndOffersXlsx)
{
    qb::test::TempDir dir;
    const auto sav = dir / "books.sav";
    auto catalog = qb::model::Catalog::createDefault();
    qb::storage::CatalogFile::save(catalog, sav);
    qb::test::writeFileText(dir / "in.csv", "Title,Language,Genre,Comments\nfirst,,,\n");
    ASSERT_EQ(runCli("import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv")).status, 0);
    const auto run = runCli("export-list " + quoted(sav) + " Books " + quoted(dir / "out.xls"));
    EXPECT_EQ(run.status, 2);
    // The message names the .xlsx path to use instead, and no .xls file is created.
    EXPECT_NE(
        run.out.find(".xls workbooks are read but not written; export to " + (dir / "out.xlsx").string()),
        std::string::npos)
        << run.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.xls"));
}

} // namespace
