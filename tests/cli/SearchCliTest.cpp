/*
 * Runs the search command of the command-line tool against a fixed test catalog and checks the
 * exact output and the exit status. The SearchCli fixture saves the catalog and puts one
 * scanned-disc member into a working folder. It then stores that member in the catalog's companion
 * container as disc 0 of collection 0, so descriptions can be searched. Hits print as
 * tab-separated disc or entry lines, and exit statuses follow grep: 0 with hits, 1 without, 2 for
 * usage errors and damaged files. Later tests damage the container or redirect the cache folder
 * and check what search reports.
 */
#include "TestSupport.h"
#include "features/SearchCatalog.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::test::quoted;
using qb::test::runCli;

class SearchCli : public ::testing::Test
{
protected:
    qb::test::TempDir dir;
    // Members are initialized in declaration order, so dir must come before sav for sav to lie
    // inside it.
    fs::path sav = dir / "search.sav";

    void SetUp() override
    {
        auto catalog = qb::test::makeSearchCatalog();
        qb::storage::CatalogFile::save(catalog, sav);
        const auto working = dir / "work";
        fs::create_directories(working);
        // The member is written as 0_0.obj and then stored for collection 0, disc 0, in the
        // container whose path is derived from the catalog path.
        qb::test::writeFileBytes(working / "0_0.obj", qb::test::searchCatalogMember());
        qb::storage::CompanionContainer(qb::storage::CompanionContainer::pathForCatalog(sav), working)
            .storeScannedDisc(0, 0);
    }
    // The args are appended as given, so cases that need a pattern with spaces quote it
    // themselves.
    qb::test::CliRun search(const std::string& args) { return runCli("search " + quoted(sav) + " " + args); }
};

// One search: its arguments, the expected exit status and the exact expected output.
struct CliCase
{
    std::string args;
    int status;
    std::string out;
};

TEST_F(SearchCli, PrintsOneLinePerHitAndExitsAsGrepDoes)
{
    // Spaces around the pattern do not take part in matching, and case is ignored: '  KEY ' finds
    // Monkey Island. Key Largo is listed twice, once for each matching entry. Categories may be
    // named in any case or given by number. A glob must match a whole name: K*S finds KeyNotes and
    // keys. --count prints the number even when it is 0, and then exits 1.
    const CliCase cases[] = {
        {"'  KEY '", 0,
         "disc\tSoftware\tDisc A\t1\t1\tDocs\\KeyNotes\\\tKeyNotes\n"
         "disc\tSoftware\tDisc A\t1\t3\tDocs\\\tkeys\n"
         "disc\tSoftware\tDisc A\t1\t4\tDocs\\\tmykey.txt\n"
         "disc\tSoftware\tDisc A\t0\t7\t\t\xC3\x84rger key.doc\n"
         "disc\tSoftware\tDisc B\t0\t0\t\tANOTHER KEY\n"
         "disc\tMusic\tTunes\t0\t0\t\tKeyboard.wav\n"
         "entry\tBooks\t0\tKey Largo\n"
         "entry\tBooks\t0\tKey Largo\n"
         "entry\tGames\t0\tMonkey Island\n"},
        {"key --category mUSIC", 0, "disc\tMusic\tTunes\t0\t0\t\tKeyboard.wav\n"},
        {"book --category 2 --comments", 0, "entry\tBooks\t1\tDune\n"},
        {"keymaker --mp3 --category Software", 0, "disc\tSoftware\tDisc A\t1\t5\tDocs\\\tsong.mp3\n"},
        {"keymaker --category Software", 1, ""},
        {"zzz", 1, ""},
        {"'K*S' --glob", 0,
         "disc\tSoftware\tDisc A\t1\t1\tDocs\\KeyNotes\\\tKeyNotes\n"
         "disc\tSoftware\tDisc A\t1\t3\tDocs\\\tkeys\n"},
        {"'^key' --regex --count", 0, "5\n"},
        {"'^key' --regex --category Music", 0, "disc\tMusic\tTunes\t0\t0\t\tKeyboard.wav\n"},
        {"zzz --count", 1, "0\n"},
    };
    for (const auto& c : cases) {
        const auto run = search(c.args);
        EXPECT_EQ(run.status, c.status) << c.args;
        EXPECT_EQ(run.out, c.out) << c.args;
    }
}

TEST_F(SearchCli, UsageErrorsAndDamagedFilesExitWithTwo)
{
    // Each usage error is expected to print exactly one line.
    for (const std::string args : {"' ke '", "key --category Nope", "key --category 9"}) {
        const auto run = search(args);
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
    // An invalid regular expression is quoted back in the message with status 2. Asking for both
    // --glob and --regex is also a usage error.
    const auto bad = search("'(key' --regex");
    EXPECT_EQ(bad.status, 2);
    EXPECT_THAT(bad.out, ::testing::HasSubstr("\"(key\" is not a valid regular expression (a bracket"));
    EXPECT_EQ(search("key --glob --regex").status, 2);
    // Overwriting the catalog itself makes it unreadable, which gives status 2 and not the no-hits
    // status 1.
    qb::test::writeFileText(sav, "not a catalog");
    EXPECT_EQ(search("key").status, 2);
    // No catalog argument at all.
    EXPECT_EQ(runCli("search").status, 2);
}

TEST_F(SearchCli, ADamagedContainerIsNamedNotTakenForNoHits)
{
    const auto container = qb::storage::CompanionContainer::pathForCatalog(sav);
    const std::string mp3 = "keymaker --mp3 --category Software";
    // The mp3 search finds song.mp3 only through the stored descriptions, so its result depends on
    // the container; without one it returns 1 below.
    ASSERT_EQ(search(mp3).status, 0);

    // Records that break off: the hits before the damage, and the damage.
    auto member = qb::test::searchCatalogMember();
    // Cutting three bytes off the member leaves its last record incomplete. The container is then
    // rebuilt from the truncated member.
    member.resize(member.size() - 3);
    fs::remove(container);
    qb::test::writeFileBytes(dir / "work" / "0_0.obj", member);
    qb::storage::CompanionContainer(container, dir / "work").storeScannedDisc(0, 0);
    auto run = search(mp3);
    EXPECT_EQ(run.status, 2) << run.out;
    // The run must name the damaged member and return 2, rather than reporting no hits with 1.
    EXPECT_NE(run.out.find("0_0.obj: damaged from byte"), std::string::npos) << run.out;

    // A container that is not a zip archive must be reported by its path.
    qb::test::writeFileText(container, "not a zip archive");
    run = search(mp3);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("The file of descriptions " + container.string() + " could not be read"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(search("keymaker --category Software").status, 1); // the names need no container

    fs::remove(container); // no container: no descriptions, nothing damaged
    EXPECT_EQ(search(mp3).status, 1);
}

} // namespace

// Points XDG_CACHE_HOME at a folder under dir so the text index is written there. At the end the
// old value is restored, or the variable is unset if it had none.
TEST_F(SearchCli, InTextFindsDescriptionLinesThroughAnIndexInTheCacheFolder)
{
    const auto cache = dir / "cache";
    const char* before = std::getenv("XDG_CACHE_HOME");
    const std::string saved = before != nullptr ? before : "";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    // An in-text hit adds a line number and the matching description line after the file fields.
    // The upper-case pattern still matches Keymaker.
    const std::string line = "line\tSoftware\tDisc A\t1\t4\tDocs\\\tmykey.txt\t1\tKeymaker wrote this\n";
    for (int run = 0; run < 2; ++run) { // the second run reads the index made by the first
        const auto found = search("KEYMAKER --in-text --category Software");
        EXPECT_EQ(found.status, 0);
        EXPECT_EQ(found.out, line);
    }
    EXPECT_EQ(search("wrote --in-text --category Music").status, 1);
    // The index is expected in the program's folder inside the redirected cache.
    EXPECT_FALSE(fs::is_empty(cache / "quillerbrooke"));
    if (before != nullptr)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
}
