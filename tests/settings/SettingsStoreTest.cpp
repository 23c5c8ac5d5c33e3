/*
 * Tests SettingsStore, which keeps settings in an INI file: where the default file lives, how
 * binary values turn into letter strings and integer lists into comma text, and the program's
 * named keys with their defaults and fallbacks. Each test works in a temporary folder. Reading an
 * unset key does not create the file, and writes produce bracketed sections with CRLF-ended lines.
 * Two stores on one path see each other's writes, and a write that fails returns false with a
 * reason.
 */
#include "settings/SettingsStore.h"

#include "TestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using qb::settings::Rgb;
using qb::settings::SettingsStore;
namespace keys = qb::settings::keys;
using qb::test::TempDir;

// Reads the file as raw text so the checks see its exact line endings.
std::string readText(const std::filesystem::path& path)
{
    const auto bytes = qb::test::readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

using qb::test::ScopedEnv;

// The inner block restores XDG_CONFIG_HOME before HOME is set for the fallback cases below.
TEST(SettingsStoreTest, DefaultPathFollowsXdgConfigHome)
{
    {
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/cfg");
        EXPECT_EQ(qb::settings::defaultSettingsPath(), "/tmp/cfg/quillerbrooke/quillerbrooke.ini");
    }
    ScopedEnv home("HOME", "/home/someone");
    // A null, empty or relative XDG_CONFIG_HOME is not used; the path is then built from HOME and
    // .config.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv config("XDG_CONFIG_HOME", unusable);
        EXPECT_EQ(qb::settings::defaultSettingsPath(),
                  "/home/someone/.config/quillerbrooke/quillerbrooke.ini");
    }
}

TEST(SettingsStoreTest, BinaryValuesAreLetterPairsLowNibbleFirst)
{
    // Each byte becomes two letters counted from A, low nibble first: 0xFF gives PP, and 0x10
    // gives A for its low nibble 0 and B for its high nibble 1.
    EXPECT_EQ(qb::settings::encodeLetters(std::vector<std::uint8_t>{0xFF, 0x10}), "PPAB");
    EXPECT_EQ(qb::settings::encodeLetters(std::vector<std::uint8_t>{1, 0, 0, 0}), "BAAAAAAA");
    EXPECT_EQ(qb::settings::encodeLetters(std::vector<std::uint8_t>{32, 0, 0, 0}), "ACAAAAAA");
    EXPECT_EQ(qb::settings::decodeLetters("PPAB"), (std::vector<std::uint8_t>{0xFF, 0x10}));
    // An odd last letter is ignored; letters beyond P wrap modulo 256.
    EXPECT_EQ(qb::settings::decodeLetters("PPABC"), (std::vector<std::uint8_t>{0xFF, 0x10}));
    // Z counts as 25, so ZZ gives 25 + 16 * 25 = 425, which wraps to 169 in a byte.
    EXPECT_EQ(qb::settings::decodeLetters("ZZ"),
              (std::vector<std::uint8_t>{static_cast<std::uint8_t>(25 + 16 * 25)}));

    TempDir dir;
    SettingsStore store(dir / "s.ini");
    ASSERT_TRUE(store.writeBinary("Main", "Blob", std::vector<std::uint8_t>{0xFF, 0x10}));
    // The file only comes into being with this first write, and it gets its section header then.
    EXPECT_EQ(readText(dir / "s.ini"), "[Main]\r\nBlob=PPAB\r\n");
    // Section and key names match without regard to case.
    EXPECT_EQ(store.getBinary("main", "blob"), (std::vector<std::uint8_t>{0xFF, 0x10}));
    // A missing key reads as an empty vector, the same as an empty value.
    EXPECT_TRUE(store.getBinary("Main", "Absent").empty());
}

TEST(SettingsStoreTest, IntegerListsFollowTheirTextForm)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    const int three[] = {205, 138, 109};
    ASSERT_TRUE(store.writeIntList("Main", "List", three));
    EXPECT_EQ(store.getString("Main", "List"), "205,138,109");
    // The count is an upper limit: three values are accepted with a limit of 3 or 8, but with a
    // limit of 2 the whole list is refused, not cut short.
    EXPECT_EQ(store.getIntList("Main", "List", 3), (std::vector<int>{205, 138, 109}));
    EXPECT_EQ(store.getIntList("Main", "List", 8), (std::vector<int>{205, 138, 109}));
    EXPECT_EQ(store.getIntList("Main", "List", 2), std::nullopt);

    const struct
    {
        const char* text;
        std::optional<std::vector<int>> expected;
    } cases[] = {
        {"205, 138,109", std::vector<int>{205, 138, 109}},
        {"1,,x3,-4", std::vector<int>{1, 0, 0, -4}},
        {"7", std::vector<int>{7}},
        {"1,2,", std::vector<int>{1, 2, 0}},
        {"", std::nullopt},
    };
    // Spaces around numbers are allowed; an empty field or one such as x3 that doesn't start with
    // a number reads as 0, a trailing comma adds a 0, and empty text gives no list.
    for (const auto& c : cases) {
        ASSERT_TRUE(store.writeString("Main", "Text", c.text));
        EXPECT_EQ(store.getIntList("Main", "Text", 4), c.expected) << c.text;
    }
    EXPECT_EQ(store.getIntList("Main", "Absent", 4), std::nullopt);
}

TEST(SettingsStoreTest, IntegerListLongerThan512CharactersIsNotWritten)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    // 128 four-character numbers with commas: 128 * 5 - 1 = 639 characters.
    const std::vector<int> tooLong(128, 1000);
    EXPECT_FALSE(store.writeIntList("Main", "List", tooLong));
    EXPECT_FALSE(store.lastError().empty());
    // A refused list never reaches the file, so the file is not even created.
    EXPECT_FALSE(std::filesystem::exists(dir / "s.ini"));

    // 512 characters exactly still fit: 256 one-digit numbers and 255 commas is 511, plus one digit.
    std::vector<int> fits(256, 1);
    // One two-digit number brings the 511 characters to exactly 512.
    fits[0] = 10;
    ASSERT_TRUE(store.writeIntList("Main", "List", fits));
    EXPECT_EQ(store.getString("Main", "List").size(), 512u);
    EXPECT_EQ(store.getIntList("Main", "List", 256), fits);
}

TEST(SettingsStoreTest, KeysOfTheProgramHaveTheirDefaults)
{
    TempDir dir;
    // A const store is enough here, since reading defaults never writes.
    const SettingsStore store(dir / "s.ini");
    EXPECT_EQ(store.language(), -1);
    EXPECT_EQ(store.openAtStart(), "");
    EXPECT_EQ(store.recentFileCount(), 0);
    EXPECT_TRUE(store.recentFiles().empty());
    EXPECT_EQ(store.addedGenres(0), "");
    EXPECT_EQ(store.compareColor(1), (Rgb{205, 138, 109}));
    EXPECT_EQ(store.compareColor(2), (Rgb{0, 0, 128}));
    EXPECT_EQ(store.tipsStartUp(), 0);
    EXPECT_EQ(store.tipsFilePos(), 0);
    EXPECT_EQ(store.tipsTimeStamp(), "");
    // None of these reads created the file.
    EXPECT_FALSE(std::filesystem::exists(dir / "s.ini"));
}

TEST(SettingsStoreTest, KeysOfTheProgramAreWrittenUnderTheirNames)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    ASSERT_TRUE(store.setLanguage(2));
    ASSERT_TRUE(store.setOpenAtStart("/home/u/disks.sav"));
    ASSERT_TRUE(store.setRecentFileCount(1));
    ASSERT_TRUE(store.setRecentFile(1, "/home/u/a.sav"));
    ASSERT_TRUE(store.setAddedGenres(1, "x,y"));
    ASSERT_TRUE(store.setAddedGenres(7, "z"));
    ASSERT_TRUE(store.setCompareColor(2, {1, 2, 3}));
    ASSERT_TRUE(store.setTipsStartUp(1));
    ASSERT_TRUE(store.setTipsFilePos(1234));
    ASSERT_TRUE(store.setTipsTimeStamp("Wed Mar  7 14:05:09 2004"));
    // Lines appear in the order they were written within each section, and the timestamp keeps its
    // double space as written.
    EXPECT_EQ(readText(dir / "s.ini"),
              "[Main]\r\nLanguage=2\r\nOpenAtStart=/home/u/disks.sav\r\nRecentFiles=1\r\n"
              "RecentFile1=/home/u/a.sav\r\nGenreRUS=x,y\r\nGenreGER=z\r\n"
              "CompareColor2=1,2,3\r\n"
              "[Other]\r\nTips_StartUp=1\r\nTips_FilePos=1234\r\n"
              "Tips_TimeStamp=Wed Mar  7 14:05:09 2004\r\n");
    EXPECT_EQ(store.tipsTimeStamp(), "Wed Mar  7 14:05:09 2004");
}

TEST(SettingsStoreTest, RecentFilesSkipEmptyEntriesAndStopAtFive)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    store.setRecentFileCount(9);
    for (int i = 1; i <= 9; ++i)
        store.setRecentFile(i, i == 2 ? "" : "/f" + std::to_string(i));
    EXPECT_EQ(store.recentFiles(), (std::vector<std::string>{"/f1", "/f3", "/f4", "/f5"}));
}

TEST(SettingsStoreTest, CompareColourOutOfRangeOrIncompleteFallsBackToDefault)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    // A part above 255 or below 0, and two or four parts instead of three, all count as no stored
    // colour, and the default is used.
    for (const char* text : {"300,0,0", "1,2", "1,2,3,4", "-1,0,0"}) {
        store.writeString(keys::Main, keys::CompareColor1, text);
        EXPECT_EQ(store.storedCompareColor(1), std::nullopt) << text;
        EXPECT_EQ(store.compareColor(1), (Rgb{205, 138, 109})) << text;
    }
    // Spaces after commas are allowed in a colour.
    store.writeString(keys::Main, keys::CompareColor1, "0, 255,7");
    EXPECT_EQ(store.compareColor(1), (Rgb{0, 255, 7}));
}

TEST(SettingsStoreTest, DeletingOpenAtStartRemovesTheLine)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    store.setLanguage(0);
    store.setOpenAtStart("/x.sav");
    ASSERT_TRUE(store.clearOpenAtStart());
    // Clearing removes the OpenAtStart line altogether instead of leaving it with an empty value.
    EXPECT_EQ(readText(dir / "s.ini"), "[Main]\r\nLanguage=0\r\n");
    EXPECT_EQ(store.openAtStart(), "");
}

TEST(SettingsStoreTest, TwoStoresSeeEachOthersWrites)
{
    TempDir dir;
    SettingsStore first(dir / "s.ini");
    SettingsStore second(dir / "s.ini");
    first.setLanguage(1);
    EXPECT_EQ(second.language(), 1);
    second.setLanguage(2);
    EXPECT_EQ(first.language(), 2);
    // Deleting the section removes Language for both stores, so the first reads its default -1
    // again.
    second.deleteSection(keys::Main);
    EXPECT_EQ(first.language(), -1);
}

TEST(SettingsStoreTest, FailedWriteReportsFalseWithAReason)
{
    TempDir dir;
    qb::test::writeFileText(dir / "plain", "x");
    // The path goes through a regular file, so the settings file cannot be created there.
    SettingsStore store(dir / "plain" / "s.ini");
    EXPECT_FALSE(store.setLanguage(1));
    EXPECT_FALSE(store.lastError().empty());
    // After the failed write the value reads as its default, so nothing was held back in memory.
    EXPECT_EQ(store.language(), -1);
}

} // namespace
