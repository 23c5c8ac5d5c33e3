/*
 * Checks the INI-style profile reader and writer against real files in a temporary folder. Each
 * test writes or prepares a file, drives one ProfileFile through reads, writes and deletes, then
 * compares the exact bytes on disk. Section and key lookups ignore case, whitespace is trimmed,
 * and lines the class does not understand are kept. Refused or failing writes must leave the old
 * file and no temporary files behind. Concurrent writers within one process must lose no key.
 */
#include "storage/ProfileFile.h"

#include "TestSupport.h"
#include "storage/StorageError.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace {

using qb::storage::ProfileFile;
using qb::storage::WriteError;
using qb::test::TempDir;

// Returns the file's bytes unchanged as a string, so expectations can spell out every CR and LF.
std::string readText(const std::filesystem::path& path)
{
    const auto bytes = qb::test::readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

// Lists the file names in whatever order the directory iterator yields them; the tests compare the
// result only where a single entry is expected.
std::vector<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(ProfileFileTest, WritesSectionsAndKeysWithCrLf)
{
    TempDir dir;
    ProfileFile file(dir / "data.ini");
    // Sections are written in the order they are first used, and every line ends in CRLF; writeInt
    // stores -3 as the plain decimal text "-3".
    file.writeString("Category0", "Disk_Count", "2");
    file.writeString("Category0", "Disk_0", "0_0.obj");
    file.writeInt("Category1", "Disk_Count", -3);
    EXPECT_EQ(readText(dir / "data.ini"), "[Category0]\r\nDisk_Count=2\r\nDisk_0=0_0.obj\r\n"
                                          "[Category1]\r\nDisk_Count=-3\r\n");
}

TEST(ProfileFileTest, MatchesSectionsAndKeysWithoutRegardToCase)
{
    TempDir dir;
    qb::test::writeFileText(dir / "a.ini", "[Main]\r\nLanguage=1\r\n");
    ProfileFile file(dir / "a.ini");
    EXPECT_EQ(file.readString("MAIN", "language"), "1");
    EXPECT_TRUE(file.hasKey("main", "LANGUAGE"));

    // The existing spelling stays; no second section or key appears.
    file.writeString("mAiN", "LANGUAGE", "2");
    EXPECT_EQ(readText(dir / "a.ini"), "[Main]\r\nLanguage=2\r\n");
    EXPECT_EQ(file.sections(), std::vector<std::string>{"Main"});
}

TEST(ProfileFileTest, ReadsForeignLayoutsLikeTheProfileFunctions)
{
    TempDir dir;
    // Mixes LF and CRLF endings and adds a key before any section, a comment, padding around
    // brackets and around "=", an empty value, a line without "=", a duplicate key in another
    // case, and a last line without an ending.
    qb::test::writeFileText(dir / "a.ini", "Stray=before any section\n"
                                           "; a comment line\n"
                                           "  [ Main ]  \n"
                                           "  Path =  /home/a b/c.sav  \r\n"
                                           "Empty=\n"
                                           "NoEquals\n"
                                           "path=second\n"
                                           "\n"
                                           "[Other]\n"
                                           "Path=other");
    ProfileFile file(dir / "a.ini");
    // Padding around the section name, the key and the value is trimmed, but the inner space in "a
    // b" is kept.
    EXPECT_EQ(file.readString("Main", "Path"), "/home/a b/c.sav");
    // A key that is present with an empty value gives "" and not the fallback.
    EXPECT_EQ(file.readString("Main", "Empty", "fallback"), "");
    // A key before the first section header belongs to no section, so lookups never find it.
    EXPECT_EQ(file.readString("Main", "Stray", "none"), "none");
    EXPECT_EQ(file.readString("Other", "Path"), "other");
    EXPECT_EQ(file.readString("Main", "Missing", "def"), "def");
    EXPECT_EQ(file.readString("Nowhere", "Path", "def"), "def");
    EXPECT_EQ(file.sections(), (std::vector<std::string>{"Main", "Other"}));
    // Keys come once each in file order: the later "path=second" only repeats "Path", and
    // "NoEquals" is not a key.
    EXPECT_EQ(file.keys("main"), (std::vector<std::string>{"Path", "Empty"}));
    EXPECT_TRUE(file.keys("Nowhere").empty());
}

TEST(ProfileFileTest, WritingKeepsUnknownLinesAndAddsKeysAtTheEndOfTheirSection)
{
    TempDir dir;
    qb::test::writeFileText(dir / "a.ini", "Stray=1\n; note\n[Main]\nA=1\n\n[Other]\nB=2\n");
    ProfileFile file(dir / "a.ini");
    file.writeString("Main", "C", "  padded  ");
    // The new key goes straight after the section's last key and before the blank line, and its
    // value is stored trimmed.
    EXPECT_EQ(readText(dir / "a.ini"),
              "Stray=1\r\n; note\r\n[Main]\r\nA=1\r\nC=padded\r\n\r\n[Other]\r\nB=2\r\n");
    EXPECT_EQ(file.readString("Main", "C"), "padded");
}

TEST(ProfileFileTest, ReadsLeadingIntegers)
{
    TempDir dir;
    qb::test::writeFileText(dir / "a.ini", "[S]\nplain=42\ntrailing=12abc\nletters=abc\nnegative=-7\n"
                                           "plus=+5\nempty=\nhuge=99999999999\ntiny=-99999999999\n");
    ProfileFile file(dir / "a.ini");
    const struct
    {
        const char* key;
        int expected;
    } cases[] = {{"plain", 42}, {"trailing", 12}, {"letters", 0},    {"negative", -7}, {"plus", 5},
                 {"empty", 99}, {"absent", 99},   {"huge", INT_MAX}, {"tiny", INT_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(file.readInt("s", c.key, 99), c.expected) << c.key;
}

TEST(ProfileFileTest, DeletesKeysAndSections)
{
    TempDir dir;
    qb::test::writeFileText(dir / "a.ini",
                            "[Main]\r\nA=1\r\nOpenAtStart=x\r\na=dup\r\n[Other]\r\nB=2\r\n[Last]\r\nC=3\r\n");
    ProfileFile file(dir / "a.ini");
    // Both "A=1" and "a=dup" match "a" without regard to case and both go; "OpenAtStart" only
    // starts with "a" and stays.
    file.deleteKey("MAIN", "a");
    EXPECT_EQ(readText(dir / "a.ini"), "[Main]\r\nOpenAtStart=x\r\n[Other]\r\nB=2\r\n[Last]\r\nC=3\r\n");
    EXPECT_EQ(file.readString("Main", "A", "gone"), "gone");

    // The header and every line of the section go, up to the next header.
    file.deleteSection("other");
    EXPECT_EQ(readText(dir / "a.ini"), "[Main]\r\nOpenAtStart=x\r\n[Last]\r\nC=3\r\n");
    EXPECT_EQ(file.readString("Other", "B", "gone"), "gone");
}

TEST(ProfileFileTest, MissingFileGivesDefaultsAndDeletesDoNotCreateIt)
{
    TempDir dir;
    ProfileFile file(dir / "none.ini");
    EXPECT_EQ(file.readString("Main", "Key", "def"), "def");
    EXPECT_EQ(file.readInt("Main", "Key", 7), 7);
    EXPECT_FALSE(file.hasKey("Main", "Key"));
    EXPECT_TRUE(file.sections().empty());
    // Deleting from a file that does not exist does nothing, so no empty file is created.
    file.deleteKey("Main", "Key");
    file.deleteSection("Main");
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

TEST(ProfileFileTest, CreatesMissingFoldersAndLeavesNoTemporaryFiles)
{
    TempDir dir;
    ProfileFile file(dir / "sub" / "deeper" / "a.ini");
    // With i % 4, the keys Key0 to Key3 are each written five times, so twenty replacements run
    // before the check for leftover temporary files.
    for (int i = 0; i < 20; ++i)
        file.writeInt("Main", "Key" + std::to_string(i % 4), i);
    file.deleteKey("Main", "Key0");
    EXPECT_EQ(folderEntries(dir / "sub" / "deeper"), std::vector<std::string>{"a.ini"});
    // Key0 is gone, and the rest keep the order in which they were first written.
    EXPECT_EQ(file.keys("Main"), (std::vector<std::string>{"Key1", "Key2", "Key3"}));
}

TEST(ProfileFileTest, RefusedWritesLeaveTheFileAsItWas)
{
    TempDir dir;
    const std::string original = "[Main]\r\nA=1\r\n";
    qb::test::writeFileText(dir / "a.ini", original);
    ProfileFile file(dir / "a.ini");
    // Each write here is refused: a value with a line break, a key containing "=", an empty key, a
    // section containing "]", and a section with a newline that would start a new header.
    EXPECT_THROW(file.writeString("Main", "A", "two\r\nlines"), WriteError);
    EXPECT_THROW(file.writeString("Main", "B=C", "x"), WriteError);
    EXPECT_THROW(file.writeString("Main", "", "x"), WriteError);
    EXPECT_THROW(file.writeString("Ma]in", "A", "x"), WriteError);
    EXPECT_THROW(file.writeString("Main\n[X", "A", "x"), WriteError);
    EXPECT_EQ(readText(dir / "a.ini"), original);
    // The refused writes leave no temporary file next to the original.
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"a.ini"});
}

TEST(ProfileFileTest, UnwritableLocationsThrowWriteError)
{
    TempDir dir;
    qb::test::writeFileText(dir / "plain", "not a folder");
    // The folder path runs through a regular file, so the missing folders cannot be created.
    EXPECT_THROW(ProfileFile(dir / "plain" / "a.ini").writeString("S", "K", "V"), WriteError);

    // A folder in the file's place can be neither read nor replaced.
    std::filesystem::create_directory(dir / "folder.ini");
    // A path that names a folder reads as a missing file, so defaults come back.
    ProfileFile folder(dir / "folder.ini");
    EXPECT_EQ(folder.readString("S", "K", "def"), "def");
    EXPECT_THROW(folder.writeString("S", "K", "V"), WriteError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder.ini"));
    EXPECT_EQ(readText(dir / "plain"), "not a folder");
}

TEST(ProfileFileTest, ConcurrentWritersInOneProcessLoseNoKey)
{
    TempDir dir;
    std::vector<std::thread> writers;
    // Four threads each use their own ProfileFile on the same path and write ten distinct keys to
    // one section.
    for (int t = 0; t < 4; ++t) {
        writers.emplace_back([&dir, t] {
            ProfileFile file(dir / "a.ini");
            for (int i = 0; i < 10; ++i) {
                // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a literal + string in
                // Release.
                std::string key = "T";
                key += std::to_string(t);
                key += '_';
                key += std::to_string(i);
                file.writeInt("S", key, i);
            }
        });
    }
    for (auto& writer : writers)
        writer.join();
    // 4 threads times 10 keys gives 40; fewer would mean one writer's update overwrote another's.
    EXPECT_EQ(ProfileFile(dir / "a.ini").keys("S").size(), 40u);
}

} // namespace
