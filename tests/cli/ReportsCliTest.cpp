/*
 * Runs the command-line tool against catalogs saved in a temporary folder and checks its exit
 * status, printed text and written files for the export-html and compare commands. saveTitles
 * builds small catalogs whose other-category holds one list of titles for compare to match.
 * readText turns file bytes into a string for substring checks. The tests expect 0 for success or
 * equal catalogs, 1 when compare finds a difference, and 2 for refused or failed runs. The last
 * test expects the --report file to equal, byte for byte, the report built through the library's
 * compare functions.
 */
#include "SampleCatalog.h"
#include "TestSupport.h"
#include "features/reports/CompareReport.h"
#include "features/reports/CompareSource.h"
#include "storage/CatalogFile.h"

#include <gtest/gtest.h>

namespace {

using qb::test::quoted;
using qb::test::runCli;
namespace fs = std::filesystem;

// Saves a default catalog with one extra list named Books, holding a single column and one row per
// title, and returns the path so calls can be used inline. Titles keep their case, order and
// duplicates; the compare tests depend on all three.
fs::path saveTitles(const fs::path& path, const std::vector<std::string>& titles)
{
    qb::model::Catalog catalog = qb::model::Catalog::createDefault();
    qb::model::EntryList list("Books");
    list.insertColumn(0, {0, 100, "Title", false});
    for (const auto& title : titles)
        list.appendRow().texts = {title};
    // The list goes into the catalog's other-category, where readOtherTitles is later used to find
    // the titles.
    catalog.other().lists.push_back(std::move(list));
    qb::storage::CatalogFile::save(catalog, path);
    return path;
}

std::string readText(const fs::path& path)
{
    const auto bytes = qb::test::readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

} // namespace

TEST(ReportsCli, ExportHtmlWritesTheSiteWithIconsAndColours)
{
    qb::test::TempDir dir;
    auto catalog = qb::test::makeSampleCatalog();
    qb::storage::CatalogFile::save(catalog, dir / "sample.sav");
    // The colours are given in mixed case. The index check below expects the text colour
    // uppercased, so #fFeEdD becomes #FFEEDD.
    const auto run = runCli("export-html " + quoted(dir / "sample.sav") + " " + quoted(dir / "site") +
                            " --background '#102030' --text '#fFeEdD' --root-only");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("HTML Export successful !"), std::string::npos);
    // Found from the build tree.
    EXPECT_EQ(readText(dir / "site/images/file.gif").substr(0, 6), "GIF89a");
    EXPECT_EQ(readText(dir / "site/images/folder.gif").substr(0, 6), "GIF89a");
    // The body tag of the root page carries both colours, and link takes the text colour.
    const std::string index = readText(dir / "site/index.html");
    EXPECT_NE(index.find("<body bgcolor =#102030 text = #FFEEDD link=#FFEEDD"), std::string::npos);
    // With --root-only the disc page is expected to show the disc root as one folder line, with
    // the icon path going up one level out of the category folder Software.
    const std::string disc = readText(dir / "site/Software/Disc_one.html");
    EXPECT_NE(disc.find("<div align=left><img src=../images/folder.gif width=16 height=16>CD_ROOT<br></div>"),
              std::string::npos);
    // The legacy code-page byte of the second disc's name is decoded.
    EXPECT_TRUE(fs::is_regular_file(dir / "site/Software/Disc_Ä_two.html"));
}

TEST(ReportsCli, ExportHtmlRefusesBadColoursAndReportsUnwritablePages)
{
    qb::test::TempDir dir;
    auto catalog = qb::test::makeSampleCatalog();
    qb::storage::CatalogFile::save(catalog, dir / "sample.sav");
    // A colour name such as red is refused with status 2 before anything is written, so the site
    // folder must not exist.
    EXPECT_EQ(runCli("export-html " + quoted(dir / "sample.sav") + " " + quoted(dir / "site") + " --text red")
                  .status,
              2);
    EXPECT_FALSE(fs::exists(dir / "site"));

    // A plain file where the output folder should go makes the write fail. The run must report
    // that with status 2 and must not print the success message.
    qb::test::writeFileText(dir / "blocked", "a file where the folder goes");
    const auto run = runCli("export-html " + quoted(dir / "sample.sav") + " " + quoted(dir / "blocked"));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("could not write"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("successful"), std::string::npos);
    // A catalog that does not exist also ends with status 2.
    EXPECT_EQ(runCli("export-html " + quoted(dir / "missing.sav") + " " + quoted(dir / "x")).status, 2);
}

TEST(ReportsCli, CompareExitStatusesAndReport)
{
    qb::test::TempDir dir;
    // a and b hold the same titles in a different case and order, and they are expected to compare
    // equal. c has Solaris where a has Ubik.
    const auto a = saveTitles(dir / "a.sav", {"Dune", "Ubik"});
    const auto b = saveTitles(dir / "b.sav", {"UBIK", "dune"});
    const auto c = saveTitles(dir / "c.sav", {"Dune", "Solaris"});
    // Three bytes are too short to be a catalog, so compare must refuse the file rather than
    // report a difference.
    qb::test::writeFileBytes(dir / "short.sav", {1, 2, 3});

    EXPECT_EQ(runCli("compare " + quoted(a) + " " + quoted(b)).status, 0);
    const auto differ = runCli("compare " + quoted(a) + " " + quoted(c));
    EXPECT_EQ(differ.status, 1);
    // The expected text names the first catalog and lists Solaris, the title c has and a lacks.
    EXPECT_NE(differ.out.find("Catalog1: " + a.string() +
                              "\n\nThe following entries are not present :\n\nSolaris\n"),
              std::string::npos)
        << differ.out;

    // The same file reached through a dot segment is still one file, even though the path strings
    // differ, so compare refuses it with status 2.
    const auto same = runCli("compare " + quoted(a) + " " + quoted(dir.path() / "." / "a.sav"));
    EXPECT_EQ(same.status, 2);
    EXPECT_NE(same.out.find("Cannot compare one file !"), std::string::npos);
    const auto old = runCli("compare " + quoted(a) + " " + quoted(dir / "short.sav"));
    EXPECT_EQ(old.status, 2);
    EXPECT_NE(old.out.find("Compare cannot be done!"), std::string::npos);
    const auto missing = runCli("compare " + quoted(dir / "none.sav") + " " + quoted(a));
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("Enter the valid name"), std::string::npos);
}

TEST(ReportsCli, CompareReportFileIsTheWizardsReport)
{
    qb::test::TempDir dir;
    // Dune appears twice in a. The report is expected to keep both copies in order, with CRLF line
    // ends.
    const auto a = saveTitles(dir / "a.sav", {"Dune", "Ubik", "Dune"});
    const auto b = saveTitles(dir / "b.sav", {"Solaris"});
    const auto run = runCli("compare " + quoted(a) + " " + quoted(b) + " --report " + quoted(dir / "r.txt"));
    EXPECT_EQ(run.status, 1) << run.out;

    // Builds the same report through the library: read both catalogs' titles, compare them, format
    // the text and write it. The two files must then be equal.
    const auto first = qb::features::readOtherTitles(a);
    const auto second = qb::features::readOtherTitles(b);
    const auto comparison = qb::features::compareTitles(first.titles, second.titles);
    qb::features::writeCompareReport(
        dir / "wizard.txt",
        qb::features::compareReportText(a.string(), b.string(), first.titles, second.titles, comparison));
    EXPECT_EQ(readText(dir / "r.txt"), readText(dir / "wizard.txt"));
    EXPECT_NE(readText(dir / "r.txt").find("Dune\r\nUbik\r\nDune\r\n"), std::string::npos);
}
