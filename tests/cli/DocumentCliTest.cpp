/*
 * Tests the commands that write a catalog, mostly scan, together with the commands that only read
 * it. The catalog is c.sav with its companion c_ext.zip in a fresh folder. Each test gets its own
 * config and data folders through XDG variables, plus a small disc folder holding two files. The
 * tests cover the lock held by the window, the refusal to write an incomplete catalog, a failed
 * save keeping the old catalog and container pair, how scan reads its words, and readers never
 * writing anything.
 */
#include "TestSupport.h"
#include "document/CatalogDocument.h"
#include "document/CatalogLock.h"
#include "document/DefaultCatalog.h"
#include "storage/CatalogFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qb::test::CliRun;
using qb::test::quoted;
using qb::test::runCli;

class DocumentCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "disc" / "sub");
        qb::test::writeFileText(dir / "disc" / "a.txt", "hello\n");
        qb::test::writeFileText(dir / "disc" / "sub" / "b.nfo", "nfo\n");
    }

    // The catalog is always scan's first argument; the rest is passed on as shell words, which the
    // caller must quote.
    CliRun scan(const std::string& rest) { return runCli("scan " + quoted(sav) + " " + rest); }

    qb::test::TempDir dir;
    // Members are built in declaration order, so dir exists before these variables take paths
    // inside it. Pointing XDG_CONFIG_HOME and XDG_DATA_HOME there keeps every run away from the
    // user's own folders.
    qb::test::ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").c_str()};
    qb::test::ScopedEnv data{"XDG_DATA_HOME", (dir / "data").c_str()};
    // No file exists at sav until the first scan writes it.
    fs::path sav = dir / "c.sav";
};

TEST_F(DocumentCli, EveryCommandHasHelpAndUsageErrorsExitWith2)
{
    // For every listed command, --help must print "Usage:" and exit 0, and an unknown option must
    // exit 2.
    for (const char* command : {"info", "dump", "build", "container", "details", "scan", "tree"}) {
        const CliRun help = runCli(std::string(command) + " --help");
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_NE(help.out.find("Usage:"), std::string::npos) << help.out;
        EXPECT_EQ(runCli(std::string(command) + " --no-such-option x").status, 2) << command;
    }
    EXPECT_EQ(runCli("").status, 2);
    EXPECT_EQ(runCli("frobnicate").status, 2);
    EXPECT_NE(runCli("--version").out.find("quillerbrooke-cli "), std::string::npos);
}

TEST_F(DocumentCli, AWriterIsRefusedWhileTheWindowHoldsTheCatalog)
{
    // The first scan creates both c.sav and c_ext.zip; their bytes are kept to compare after the
    // refused writes.
    ASSERT_EQ(scan("Music " + quoted(dir / "disc")).status, 0);
    const auto before = qb::test::readFileBytes(sav);
    const auto container = qb::test::readFileBytes(dir / "c_ext.zip");
    {
        // This CatalogLock stands for the desktop window holding the catalog. While it lives, scan
        // and build must fail with status 2 and change neither file, but info must still work.
        qb::document::CatalogLock window(sav);
        const CliRun refused = scan("Music " + quoted(dir / "disc"));
        EXPECT_EQ(refused.status, 2);
        EXPECT_NE(refused.out.find("is in use by another program"), std::string::npos) << refused.out;
        // A dump of the catalog itself serves as build input, so only the lock can be the reason
        // build fails.
        qb::test::writeFileText(dir / "c.json", runCli("dump " + quoted(sav)).out);
        EXPECT_EQ(runCli("build " + quoted(dir / "c.json") + " " + quoted(sav)).status, 2);
        EXPECT_EQ(runCli("info " + quoted(sav)).status, 0); // readers need no lock
        EXPECT_EQ(qb::test::readFileBytes(sav), before);
        EXPECT_EQ(qb::test::readFileBytes(dir / "c_ext.zip"), container);
    }
    // Once the lock is released, the same scan succeeds and Music gets its second disc.
    EXPECT_EQ(scan("Music " + quoted(dir / "disc")).status, 0);
    EXPECT_EQ(qb::storage::CatalogFile::load(sav).collection(1).discs.size(), 2u);
}

TEST_F(DocumentCli, DiscsAreFoundByNameAndNamesArePrintedEscaped)
{
    // The shell's printf makes a --name value that contains an escape character, a colour code and
    // a newline.
    ASSERT_EQ(scan(quoted(dir / "disc") + " --name \"$(printf 'Red\\033[31m\\nforged line')\"").status, 0);
    ASSERT_EQ(scan("Music " + quoted(dir / "disc") + " 'Second'").status, 0);

    const CliRun info = runCli("info " + quoted(sav));
    // The control characters show as backslash escapes on a single info line, and no raw escape
    // byte appears anywhere in the output.
    EXPECT_NE(info.out.find("Red\\x1b[31m\\nforged line: 3 items\n"), std::string::npos) << info.out;
    EXPECT_EQ(info.out.find('\x1b'), std::string::npos);

    // Collection and disc names are matched regardless of case, so "music second" finds Music and
    // Second.
    const CliRun tree = runCli("tree " + quoted(sav) + " music second");
    EXPECT_EQ(tree.status, 0) << tree.out;
    // Each line carries the [x,y] pair that details takes. a.txt is [0,2], so "details ... 0 2"
    // below shows its text.
    EXPECT_EQ(tree.out, "[0,0] sub/\n  [1,1] b.nfo\n[0,2] a.txt\n");
    const CliRun details = runCli("details " + quoted(sav) + " Music Second 0 2");
    EXPECT_EQ(details.status, 0) << details.out;
    EXPECT_NE(details.out.find("hello"), std::string::npos);

    // An item that does not exist, or a disc that does not exist, gives status 1. A disc that is
    // not found also makes the command list the discs that do exist.
    const CliRun noItem = runCli("details " + quoted(sav) + " Music Second 4 40");
    EXPECT_EQ(noItem.status, 1);
    EXPECT_NE(noItem.out.find("has no item [4,40]"), std::string::npos) << noItem.out;
    const CliRun noDisc = runCli("tree " + quoted(sav) + " Music Third");
    EXPECT_EQ(noDisc.status, 1);
    EXPECT_NE(noDisc.out.find("\"Second\""), std::string::npos) << noDisc.out;
    const CliRun badNumber = runCli("details " + quoted(sav) + " 0 0 1x 0");
    EXPECT_EQ(badNumber.status, 2);
    EXPECT_NE(badNumber.out.find("\"1x\" is not a number"), std::string::npos) << badNumber.out;
}

TEST_F(DocumentCli, ANewCatalogGetsTheWindowsCategoryPictures)
{
    ASSERT_EQ(scan(quoted(dir / "disc")).status, 0);
    const auto loaded = qb::storage::CatalogFile::load(sav);
    // A catalog created by scan must carry the same category icons as makeDefaultCatalog, and none
    // of them may be blank.
    const auto expected = qb::document::makeDefaultCatalog();
    ASSERT_EQ(loaded.categories().size(), expected.categories().size());
    for (std::size_t i = 0; i < loaded.categories().size(); ++i) {
        EXPECT_EQ(loaded.categories()[i].icon, expected.categories()[i].icon) << i;
        EXPECT_NE(loaded.categories()[i].icon, qb::model::Icon::blank()) << i;
    }
}

TEST_F(DocumentCli, OpenErrorsSayWhichFileAndWhyInPlainWords)
{
    ASSERT_EQ(scan(quoted(dir / "disc")).status, 0);
    auto bytes = qb::test::readFileBytes(sav);
    // Half of a valid catalog, a plain text file and a missing path each give status 2.
    bytes.resize(bytes.size() / 2);
    qb::test::writeFileBytes(dir / "cut.sav", bytes);
    qb::test::writeFileText(dir / "text.sav", "hello, not a catalog\n");
    const struct
    {
        const char* file;
        const char* words;
    } cases[] = {{"cut.sav", ": the file ends early (damaged"},
                 {"text.sav", " is not a catalog file"},
                 {"none.sav", " does not exist"}};
    for (const auto& c : cases) {
        // Each message must contain the full path followed directly by the expected words.
        const CliRun run = runCli("tree " + quoted(dir / c.file) + " 0 0");
        EXPECT_EQ(run.status, 2) << c.file;
        EXPECT_NE(run.out.find((dir / c.file).string() + c.words), std::string::npos) << run.out;
    }
}

} // namespace

namespace {

TEST_F(DocumentCli, TwoScansAtOnceLoseNoDisc)
{
    const std::string cli = QB_CLI_PATH;
    const std::string one = cli + " scan " + quoted(sav) + " Music " + quoted(dir / "disc");
    int succeeded = 0;
    for (int round = 0; round < 5; ++round) {
        // Starts two identical scans in the background at the same time and waits for both. Each
        // one writes its exit status to its own file.
        const std::string script = "(" + one + " >/dev/null 2>&1; echo $? > " + quoted(dir / "s1") + ") & (" +
                                   one + " >/dev/null 2>&1; echo $? > " + quoted(dir / "s2") + ") & wait";
        ASSERT_EQ(std::system(script.c_str()), 0);
        for (const char* file : {"s1", "s2"}) {
            const auto status = qb::test::readFileBytes(dir / file);
            ASSERT_FALSE(status.empty());
            // Each run must either succeed (0) or be refused because the other holds the lock (2);
            // any other status fails the test.
            EXPECT_TRUE(status[0] == '0' || status[0] == '2') << static_cast<char>(status[0]);
            succeeded += status[0] == '0' ? 1 : 0;
        }
    }
    // At least five of the ten runs must succeed.
    EXPECT_GE(succeeded, 5);
    const auto loaded = qb::storage::CatalogFile::load(sav);
    // Every success must appear as one disc in both the catalog and the container index, so
    // neither run overwrote the other's disc.
    EXPECT_EQ(loaded.collection(1).discs.size(), static_cast<std::size_t>(succeeded));
    const CliRun container = runCli("container " + quoted(sav));
    EXPECT_NE(container.out.find("Disk_Count=" + std::to_string(succeeded)), std::string::npos)
        << container.out;
}

} // namespace

namespace {

TEST_F(DocumentCli, ACatalogCutShortIsReportedAndNotWrittenOver)
{
    ASSERT_EQ(scan("Music " + quoted(dir / "disc")).status, 0);
    ASSERT_EQ(scan("Music " + quoted(dir / "disc")).status, 0);
    const auto full = qb::test::readFileBytes(sav);
    std::vector<std::uint8_t> cutBytes;
    // Cuts one byte at a time from the end until parse accepts the bytes but marks the report
    // incomplete. Lengths at which parse throws are skipped.
    for (std::size_t size = full.size() - 1; size > 0 && cutBytes.empty(); --size) {
        const std::vector<std::uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        qb::storage::LoadReport report;
        try {
            qb::storage::CatalogFile::parse(bytes, {}, &report);
        } catch (const std::exception&) {
            continue;
        }
        if (report.incomplete)
            cutBytes = bytes;
    }
    ASSERT_FALSE(cutBytes.empty());
    qb::test::writeFileBytes(sav, cutBytes);
    const auto container = qb::test::readFileBytes(dir / "c_ext.zip");

    const CliRun info = runCli("info " + quoted(sav));
    // An incomplete catalog gives status 4, which is distinct from the status 2 given for a file
    // that cannot be read at all.
    EXPECT_EQ(info.status, 4);
    EXPECT_NE(info.out.find(" is incomplete: "), std::string::npos) << info.out;
    const CliRun refused = scan("Music " + quoted(dir / "disc"));
    // scan refuses to write over the incomplete catalog, and neither the catalog nor the container
    // changes.
    EXPECT_EQ(refused.status, 4) << refused.out;
    EXPECT_EQ(qb::test::readFileBytes(sav), cutBytes);
    EXPECT_EQ(qb::test::readFileBytes(dir / "c_ext.zip"), container);

    // Every command that reads it says so as info does, and none writes it.
    auto whole = qb::model::Catalog::createDefault();
    qb::storage::CatalogFile::save(whole, dir / "whole.sav");
    // This CSV is only input for import-list, which must refuse as well.
    qb::test::writeFileText(dir / "in.csv", "Title,Language,Genre,Comments\r\nDune,,,\r\n");
    for (const std::string& command :
         {"entries " + quoted(sav), "search " + quoted(sav) + " sub", "debtors " + quoted(sav),
          "export-html " + quoted(sav) + " " + quoted(dir / "site"),
          "compare " + quoted(dir / "whole.sav") + " " + quoted(sav),
          "export-list " + quoted(sav) + " Books " + quoted(dir / "out.csv"),
          "import-list " + quoted(sav) + " Books " + quoted(dir / "in.csv")}) {
        const CliRun run = runCli(command);
        EXPECT_EQ(run.status, 4) << command << "\n" << run.out;
        EXPECT_NE(run.out.find(sav.string() + " is incomplete: "), std::string::npos) << run.out;
    }
    EXPECT_EQ(qb::test::readFileBytes(sav), cutBytes);
    EXPECT_EQ(qb::test::readFileBytes(dir / "c_ext.zip"), container);
}

} // namespace

namespace {

TEST_F(DocumentCli, AScanWhoseCatalogCannotBeWrittenLeavesTheOldPair)
{
    ASSERT_EQ(scan("Music " + quoted(dir / "disc")).status, 0);
    const auto catalogBefore = qb::test::readFileBytes(sav);
    ASSERT_GT(catalogBefore.size(), 60u * 1024); // the category pictures alone
    // A file size limit that the small container stays under and the
    // catalog does not.
    const std::string script = "ulimit -f 100; " + std::string(QB_CLI_PATH) + " scan " + quoted(sav) +
                               " Music " + quoted(dir / "disc") + " > /dev/null 2>&1";
    qb::test::writeFileText(dir / "limited.sh", script + "\n");
    // The write fails under the size limit, so scan exits with a nonzero status. The catalog keeps
    // its old bytes, and no staged c_ext.zip.new is left behind.
    EXPECT_NE(std::system(("sh " + quoted(dir / "limited.sh")).c_str()), 0);
    EXPECT_EQ(qb::test::readFileBytes(sav), catalogBefore);
    EXPECT_FALSE(fs::exists(dir / "c_ext.zip.new"));
    const CliRun container = runCli("container " + quoted(sav));
    EXPECT_NE(container.out.find("Disk_Count=1"), std::string::npos) << container.out;
    // The container still holds only the first disc: Disk_Count=1 and no 1_1.obj member.
    EXPECT_EQ(container.out.find("1_1.obj"), std::string::npos) << container.out;
}

} // namespace

namespace {

TEST_F(DocumentCli, UnreadableFoldersAreNamedAtTheEndOfAScan)
{
    // Only an unprivileged user is kept out of a folder with no permissions.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any folder";
    fs::create_directories(dir / "disc" / "closed");
    fs::permissions(dir / "disc" / "closed", fs::perms::none);
    const CliRun run = scan(quoted(dir / "disc"));
    // Permissions are restored right after the scan so that TempDir can remove the folder.
    fs::permissions(dir / "disc" / "closed", fs::perms::owner_all);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("1 folders could not be read and are listed without contents: \"closed\""),
              std::string::npos)
        << run.out;
}

} // namespace

namespace {

TEST_F(DocumentCli, ScanReadsTheDocumentedFormsOfItsWords)
{
    const std::string folder = quoted(dir / "disc");
    const struct
    {
        std::string words;
        std::size_t collection;
        const char* name;
    } cases[] = {
        {folder, 0, "disc"},
        {folder + " 'My disc'", 0, "My disc"}, // an existing folder first: FOLDER NAME
        {"Music " + folder, 1, "disc"},
        {"music " + folder + " Named", 1, "Named"},
        {folder + " Other --collection 1", 1, "Other"},
        {"Music " + folder + " --name Given", 1, "Given"},
    };
    // Keeps a disc count per collection, so each case checks that exactly one disc was added, to
    // the expected collection and with the expected name.
    std::size_t discs[2] = {0, 0};
    for (const auto& c : cases) {
        const CliRun run = scan(c.words);
        ASSERT_EQ(run.status, 0) << c.words << "\n" << run.out;
        const auto loaded = qb::storage::CatalogFile::load(sav);
        ASSERT_EQ(loaded.collection(c.collection).discs.size(), ++discs[c.collection]) << c.words;
        EXPECT_EQ(loaded.collection(c.collection).discs.back().name, c.name) << c.words;
    }
    // A first word that is neither a collection nor a folder gives status 1. A word after the
    // folder together with both --collection and --name is a usage error, status 2.
    EXPECT_EQ(scan("Nope " + folder).status, 1);
    EXPECT_EQ(scan(folder + " A B").status, 1); // COLLECTION FOLDER NAME: no collection named so
    EXPECT_EQ(scan(folder + " A --collection 0 --name B").status, 2);

    // A word that is both a collection and a folder beside another folder
    // could be read either way: the command asks to be told.
    fs::create_directories(dir / "Music");
    const std::string inDir = "cd " + quoted(dir.path()) + " && " + QB_CLI_PATH + " scan " + quoted(sav);
    // The command runs inside dir, so "Music" names a folder there as well as a collection. Since
    // "disc" is also a folder, the words can be read two ways and the command fails.
    EXPECT_NE(std::system((inDir + " Music disc > out.txt 2>&1").c_str()), 0);
    const auto out = qb::test::readFileBytes(dir / "out.txt");
    EXPECT_NE(std::string(out.begin(), out.end()).find("is both a disc collection and a folder"),
              std::string::npos);
    // Holiday is not a folder, so Music is read as the FOLDER and Holiday as the NAME, and the
    // disc goes to collection 0.
    ASSERT_EQ(std::system((inDir + " Music Holiday > out.txt 2>&1").c_str()), 0);
    EXPECT_EQ(qb::storage::CatalogFile::load(sav).collection(0).discs.back().name, "Holiday");
}

TEST_F(DocumentCli, ARefusedScanLeavesNothingBesideTheCatalog)
{
    ASSERT_EQ(scan("Music " + quoted(dir / "disc")).status, 0);
    // The container is removed first, so a refused scan that still wrote one would leave a new
    // file behind.
    fs::remove(dir / "c_ext.zip");
    const auto catalog = qb::test::readFileBytes(sav);
    const CliRun refused = scan("NoSuchCollection " + quoted(dir / "disc"));
    EXPECT_NE(refused.status, 0) << refused.out;
    EXPECT_EQ(qb::test::readFileBytes(sav), catalog);
    // Only the catalog itself and folders (disc, config, data) may remain after the refused scan.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_TRUE(entry.path() == sav || fs::is_directory(entry.path())) << entry.path();
}

TEST_F(DocumentCli, DetailsReadTheContainerSavedWithTheCatalog)
{
    for (const std::string name : {"one", "two"}) {
        fs::create_directories(dir / name);
        qb::test::writeFileText(dir / name / (name + ".txt"), name + "\n");
    }
    ASSERT_EQ(scan("Music " + quoted(dir / "one")).status, 0);
    // This copy holds the container as it was before the second disc was added.
    fs::copy_file(dir / "c_ext.zip", dir / "old_ext.zip");
    ASSERT_EQ(scan("Music " + quoted(dir / "two")).status, 0);
    // A save that stopped after writing the catalog: its container is still
    // staged beside the old one.
    fs::rename(dir / "c_ext.zip", dir / "c_ext.zip.new");
    fs::rename(dir / "old_ext.zip", dir / "c_ext.zip");

    // Disc 1 of Music exists only in the staged c_ext.zip.new, so details must read that file
    // rather than the older c_ext.zip.
    const CliRun details = runCli("details " + quoted(sav) + " Music 1 0 0");
    EXPECT_EQ(details.status, 0) << details.out;
    EXPECT_NE(details.out.find("File: two.txt"), std::string::npos) << details.out;
    EXPECT_TRUE(fs::exists(dir / "c_ext.zip.new")) << "a reader writes nothing";

    // The next writer puts it in place.
    ASSERT_EQ(scan("Music " + quoted(dir / "one")).status, 0);
    // After the next scan the staged file is gone, and details still find the second disc's
    // record.
    EXPECT_FALSE(fs::exists(dir / "c_ext.zip.new"));
    const CliRun after = runCli("details " + quoted(sav) + " Music 1 0 0");
    EXPECT_NE(after.out.find("File: two.txt"), std::string::npos) << after.out;
}

} // namespace
