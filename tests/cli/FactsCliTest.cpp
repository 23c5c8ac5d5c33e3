/*
 * Tests the file-level facts the command-line tool keeps about scanned discs: sizes, times,
 * checksums, duplicates, verification against a folder, search filters, and the dump and build
 * round trip. Before each test, the fixture writes two folders and scans them into one catalog,
 * the first with checksums and the second without. The files are chosen so that the two movie.bin
 * files have equal sizes and the text files differ in size and date.
 */
#include "TestSupport.h"
#include "storage/Container.h"
#include "storage/ZipArchive.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::test::quoted;
using qb::test::runCli;

// A catalog of two discs: "one" (sub/movie.bin, note.txt) scanned with
// checksums, "two" (movie.bin, other.txt) without.
class FactsCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "one" / "sub");
        fs::create_directories(dir / "two");
        qb::test::writeFileText(dir / "one" / "sub" / "movie.bin", std::string(3000, 'm'));
        qb::test::writeFileText(dir / "one" / "note.txt", "note\n");
        qb::test::writeFileText(dir / "two" / "movie.bin", std::string(3000, 'm'));
        qb::test::writeFileText(dir / "two" / "other.txt", "other\n");
        // Gives note.txt a fixed time that the long tree output must show as 2020-01-02T00:00:00Z.
        // other.txt keeps the time it was written during the test.
        fs::last_write_time(
            dir / "one" / "note.txt",
            fs::file_time_type::clock::from_sys(std::chrono::sys_seconds{std::chrono::seconds{1577923200}}));
        // A failed ASSERT in SetUp stops the fixture, and Google Test then skips the test body.
        ASSERT_EQ(cli("scan " + quoted(sav) + " " + quoted(dir / "one") + " one --checksums").status, 0);
        ASSERT_EQ(cli("scan " + quoted(sav) + " " + quoted(dir / "two") + " two").status, 0);
    }
    qb::test::CliRun cli(const std::string& args) { return runCli(args); }

    // Members are initialised in declaration order, so dir must come first because the members
    // after it are built from it. They are destroyed in reverse order, so the environment is
    // restored before the folder goes.
    qb::test::TempDir dir;
    qb::test::ScopedEnv config{"XDG_CONFIG_HOME", (dir / "config").c_str()};
    qb::test::ScopedEnv data{"XDG_DATA_HOME", (dir / "data").c_str()};
    fs::path sav = dir / "c.sav";
};

TEST_F(FactsCli, TreeLongShowsSizeTimeAndChecksum)
{
    const auto run = cli("tree " + quoted(sav) + " 0 one --long");
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = run.out;
    // The sizes are right-aligned: 3000 for movie.bin, and 5 for note.txt with its fixed time.
    EXPECT_NE(lines.find("           3000  "), std::string::npos) << lines;
    EXPECT_NE(lines.find("              5  2020-01-02T00:00:00Z  "), std::string::npos) << lines;
    EXPECT_NE(lines.find("[1,1] movie.bin"), std::string::npos);
    // The time appears only with --long.
    EXPECT_EQ(cli("tree " + quoted(sav) + " 0 one").out.find("2020-"), std::string::npos);
}

TEST_F(FactsCli, DuplicatesAcrossDiscsAndTheirExitStatus)
{
    const auto run = cli("duplicates " + quoted(sav));
    EXPECT_EQ(run.status, 0);
    // Only the two movie.bin files share a size. Each match is listed by collection, disc and a
    // backslash-separated path.
    EXPECT_EQ(run.out, "3000 bytes, 2 files\n  Software\tone\tsub\\movie.bin\n  Software\ttwo\tmovie.bin\n");
    // Only disc one has checksums, so no pair matches and the status is 1; "size" is not an
    // accepted key and gives 2.
    EXPECT_EQ(cli("duplicates " + quoted(sav) + " --by checksum").status, 1) << "only one has a checksum";
    EXPECT_EQ(cli("duplicates " + quoted(sav) + " --by size").status, 2);
}

TEST_F(FactsCli, VerifyComparesAFolderWithADisc)
{
    const auto verify = [&] { return cli("verify " + quoted(sav) + " 0 one " + quoted(dir / "one")); };
    EXPECT_EQ(verify().status, 0);
    qb::test::writeFileText(dir / "one" / "added", "a");
    fs::remove(dir / "one" / "note.txt");
    const auto run = verify();
    EXPECT_EQ(run.status, 1);
    // "+" marks a file in the folder that the disc lacks, and "-" marks a catalogued file the
    // folder no longer has. Any difference gives status 1, and a missing folder gives 2.
    EXPECT_EQ(run.out, "+ added\n- note.txt\n");
    EXPECT_EQ(cli("verify " + quoted(sav) + " 0 one " + quoted(dir / "nowhere")).status, 2);
}

TEST_F(FactsCli, SearchIsLimitedBySizeAndDate)
{
    const auto search = [&](const std::string& args) {
        return cli("search " + quoted(sav) + " .txt " + args);
    };
    EXPECT_EQ(search("").out,
              "disc\tSoftware\tone\t0\t2\t\tnote.txt\ndisc\tSoftware\ttwo\t0\t1\t\tother.txt\n");
    // note.txt is dated 2020, so it is older; other.txt carries the time of the test run.
    EXPECT_EQ(search("--older 2021-01-01").out, "disc\tSoftware\tone\t0\t2\t\tnote.txt\n");
    // The 5-byte note.txt falls below the 6-byte minimum, and --newer also accepts a time of day.
    EXPECT_EQ(search("--min-size 6 --newer 2021-01-01T00:00").out,
              "disc\tSoftware\ttwo\t0\t1\t\tother.txt\n");
    // 1K exceeds every file, so nothing is found and the status is 1; unparseable sizes or dates
    // give 2.
    EXPECT_EQ(search("--min-size 1K").status, 1);
    EXPECT_EQ(search("--max-size 1X").status, 2);
    EXPECT_EQ(search("--newer yesterday").status, 2);
}

TEST_F(FactsCli, DumpAndBuildCarryTheFacts)
{
    const auto dump = cli("dump " + quoted(sav));
    ASSERT_EQ(dump.status, 0);
    qb::test::writeFileText(dir / "c.json", dump.out);
    const auto copy = dir / "copy.sav";
    ASSERT_EQ(cli("build " + quoted(dir / "c.json") + " " + quoted(copy)).status, 0);
    // Building from the dump reproduces the catalog byte for byte.
    EXPECT_EQ(qb::test::readFileBytes(copy), qb::test::readFileBytes(sav));
    EXPECT_EQ(cli("tree " + quoted(copy) + " 0 one --long").out,
              cli("tree " + quoted(sav) + " 0 one --long").out);
    EXPECT_EQ(cli("dump " + quoted(copy)).out, dump.out);
}

} // namespace
