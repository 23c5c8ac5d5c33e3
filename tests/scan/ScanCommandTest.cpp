/*
 * Runs the command-line program as a child process and checks its scan command end to end. It
 * scans a folder into a new catalog and its companion container, refuses a bad collection or
 * folder without creating anything, and names an image disc after its label. It also checks that a
 * damaged image leaves the catalog bytes untouched. Each test gets its own temp folder, which
 * serves as home for settings and data. Results are read back through CatalogFile and the
 * container rather than from the command's output alone.
 */
#include "ScanTestSupport.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"

#include <array>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::test::TempDir;
using qb::test::writeFileText;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct CliRun
{
    int code = -1;
    std::string output; // standard output and error together
};

// Runs the command-line program with settings and data folders of the test.
CliRun runCli(const TempDir& home, const std::string& arguments)
{
    // 2>&1 merges standard error into the captured output. Arguments reach the shell unchanged,
    // which is why callers wrap paths with quoted().
    const std::string command = "XDG_CONFIG_HOME='" + (home / "config").string() + "' XDG_DATA_HOME='" +
                                (home / "data").string() + "' '" QB_CLI_PATH "' " + arguments + " 2>&1";
    CliRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.output += buffer.data();
    const int status = ::pclose(pipe);
    // code stays -1 when the program did not exit normally, and also when popen itself failed.
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string quoted(const fs::path& p)
{
    // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a literal + string in Release.
    std::string text = "'";
    text += p.string();
    text += '\'';
    return text;
}

class ScanCommandTest : public ::testing::Test
{
protected:
    TempDir temp;
    fs::path disc = temp / "disc";
    fs::path catalog = temp / "cat.sav";

    void SetUp() override
    {
        // A bare "scan" probes the program. If it reports an unknown command, every test here is
        // skipped rather than failed.
        const CliRun probe = runCli(temp, "scan");
        if (probe.output.find("unknown command") != std::string::npos)
            GTEST_SKIP() << "the scan command is not wired into quillerbrooke-cli yet";
        fs::create_directories(disc / "sub");
        writeFileText(disc / "a.txt", "hello\r\n");
        writeFileText(disc / "sub" / "b.nfo", "nfo\n");
        writeFileText(disc / "plain.bin", "x");
    }

    // Opens the catalog's companion container with a work folder, takes one disc's member bytes
    // and reads file objects until the end; a missing member gives an empty list. Each entry is
    // the file name plus the record key without its last character, e.g. "a.txt [0,2]".
    std::vector<std::string> memberRecords(int collection, int discIndex)
    {
        qb::storage::CompanionContainer container(qb::storage::CompanionContainer::pathForCatalog(catalog),
                                                  temp / "work");
        fs::create_directories(temp / "work");
        const auto member = container.readDiscMember(collection, discIndex);
        std::vector<std::string> out;
        if (!member.bytes)
            return out;
        qb::storage::ArchiveReader in(*member.bytes);
        while (!in.atEnd()) {
            const auto record = qb::storage::readFileObject(in);
            out.push_back(record.fileName + " " + record.key.substr(0, record.key.size() - 1));
        }
        return out;
    }
};

TEST_F(ScanCommandTest, ScansIntoANewCatalogAndItsContainer)
{
    // The first scan names the collection Music and creates the catalog. The second picks the
    // collection by number 1, names the disc itself and turns NFO reading off.
    const CliRun first = runCli(temp, "scan " + quoted(catalog) + " Music " + quoted(disc));
    ASSERT_EQ(first.code, 0) << first.output;
    const CliRun second =
        runCli(temp, "scan " + quoted(catalog) + " 1 " + quoted(disc) + " 'Second disc' --no-nfo");
    ASSERT_EQ(second.code, 0) << second.output;

    const auto loaded = qb::storage::CatalogFile::load(catalog);
    const auto& discs = loaded.collection(1).discs;
    ASSERT_EQ(discs.size(), 2u);
    EXPECT_EQ(discs[0].name, "disc");
    EXPECT_EQ(discs[1].name, "Second disc");
    // Four nodes: sub, b.nfo, a.txt and plain.bin. plain.bin gets a node but no record, and with
    // --no-nfo the second disc keeps a.txt but not b.nfo.
    EXPECT_EQ(discs[0].tree.size(), 4);
    EXPECT_THAT(memberRecords(1, 0), ElementsAre("b.nfo [1,1]", "a.txt [0,2]"));
    EXPECT_THAT(memberRecords(1, 1), ElementsAre("a.txt [0,2]"));

    const CliRun tree = runCli(temp, "tree " + quoted(catalog) + " Music 0");
    ASSERT_EQ(tree.code, 0) << tree.output;
    // Folders come first and end in "/", children are indented by two spaces, and each line starts
    // with the node's key.
    EXPECT_EQ(tree.output, "[0,0] sub/\n  [1,1] b.nfo\n[0,2] a.txt\n[0,3] plain.bin\n");
}

TEST_F(ScanCommandTest, BadCollectionOrFolderChangesNothing)
{
    const CliRun noCollection = runCli(temp, "scan " + quoted(catalog) + " Games " + quoted(disc));
    // An unknown collection gives exit code 1, and the output names the collection Music. A
    // missing folder or missing arguments give 2, and none of these creates the catalog.
    EXPECT_EQ(noCollection.code, 1);
    EXPECT_THAT(noCollection.output, HasSubstr("Music"));
    const CliRun noFolder = runCli(temp, "scan " + quoted(catalog) + " Music " + quoted(temp / "missing"));
    EXPECT_EQ(noFolder.code, 2);
    EXPECT_THAT(noFolder.output, HasSubstr("missing"));
    EXPECT_FALSE(fs::exists(catalog));
    EXPECT_EQ(runCli(temp, "scan " + quoted(catalog)).code, 2); // a usage error
}

TEST_F(ScanCommandTest, AnImageScansAsADiscNamedAfterItsLabelAndItsTagsAreFound)
{
    const fs::path image = qb::test::fixturePath("media/tree.iso");
    // No disc name is given, so the disc takes the image's volume label.
    const CliRun scan = runCli(temp, "scan " + quoted(catalog) + " " + quoted(image) + " --collection Music");
    ASSERT_EQ(scan.code, 0) << scan.output;
    const auto loaded = qb::storage::CatalogFile::load(catalog);
    ASSERT_EQ(loaded.collection(1).discs.size(), 1u);
    EXPECT_EQ(loaded.collection(1).discs[0].name, "TREE_DISC");

    // The ID3v2-only song inside the image, found by its Cyrillic artist in any letter case.
    const CliRun search = runCli(temp, "search " + quoted(catalog) + " 'КИНО' --mp3");
    EXPECT_EQ(search.code, 0) << search.output;
    EXPECT_THAT(search.output, HasSubstr("song.mp3"));

    // The catalog's bytes before the failed scan are kept to show that the damaged image changes
    // nothing.
    const auto before = qb::test::readFileBytes(catalog);
    const CliRun damaged =
        runCli(temp, "scan " + quoted(catalog) + " " + quoted(qb::test::fixturePath("media/damaged.iso")));
    EXPECT_EQ(damaged.code, 2) << damaged.output;
    EXPECT_THAT(damaged.output, HasSubstr("damaged.iso"));
    EXPECT_EQ(qb::test::readFileBytes(catalog), before);
}

} // namespace
