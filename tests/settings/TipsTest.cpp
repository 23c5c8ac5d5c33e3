/*
 * Checks how tips are read from a text file, written back, and walked through across sessions
 * whose position is kept in a settings file. The fixture gives each test a fresh temporary folder
 * holding a tips file and an ini file. readTips writes raw text, then pulls a number of tips from
 * one TipReader, so wrapping and skipping can be seen in order. Session tests open TipsSession
 * objects one after another on the same two files, and each reads what the previous one stored
 * through SettingsStore, so the order of the scopes in a test matters.
 */
#include "TestSupport.h"
#include "settings/SettingsStore.h"
#include "settings/TipReader.h"
#include "settings/TipsFile.h"
#include "settings/TipsSession.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using qb::settings::SettingsStore;
using qb::settings::TipReader;
using qb::settings::TipsSession;
using qb::test::TempDir;

class TipsTest : public ::testing::Test
{
protected:
    std::filesystem::path tips() const { return m_dir.path() / "tips.txt"; }
    std::filesystem::path ini() const { return m_dir.path() / "quillerbrooke.ini"; }

    void writeRaw(const std::string& text) const
    {
        std::ofstream out(tips(), std::ios::binary | std::ios::trunc);
        out << text;
    }

    // Writes text as the whole tips file, then calls next() count times on one reader. A call that
    // yields no value shows up as "<failed>", so an empty tip and a failed read stay
    // distinguishable.
    std::vector<std::string> readTips(const std::string& text, int count) const
    {
        writeRaw(text);
        TipReader reader(tips());
        std::vector<std::string> read;
        for (int i = 0; i < count; ++i)
            read.push_back(reader.next().value_or("<failed>"));
        return read;
    }

    TempDir m_dir;
};

TEST_F(TipsTest, CommentBlankAndEmptyLinesAreSkippedAndReadingWraps)
{
    using Tips = std::vector<std::string>;
    // The comment line and the empty line are skipped, and with only one tip left, the second call
    // wraps back to it.
    EXPECT_EQ(readTips(";comment\n\nHello\n", 2), (Tips{"Hello", "Hello"}));
    // Lines that start with a space or a tab are skipped like comments, and the \r\n ending is
    // stripped. A final comment without a line break still counts as a comment, so the third read
    // wraps to One.
    EXPECT_EQ(readTips("One\n indented\n\ttabbed\r\nTwo\n;last", 3), (Tips{"One", "Two", "One"}));
    EXPECT_EQ(readTips("No line break at the end", 2),
              (Tips{"No line break at the end", "No line break at the end"}));
    EXPECT_EQ(readTips("Windows\r\n", 1), (Tips{"Windows"}));
}

TEST_F(TipsTest, FileWithoutTipsGivesAnEmptyTipInsteadOfLooping)
{
    using Tips = std::vector<std::string>;
    // When nothing but comments and blank lines is left, next() gives an empty tip each time
    // rather than searching forever for one.
    EXPECT_EQ(readTips(";only\n\n  \n", 2), (Tips{"", ""}));
    EXPECT_EQ(readTips("", 1), (Tips{""}));
}

TEST_F(TipsTest, LongLineIsShownInPartsOf999Characters)
{
    const std::string head(999, 'a');
    // After the 999 a's, the rest of the same line comes out as its own tip, before Next.
    EXPECT_EQ(readTips(head + "rest\nNext\n", 3), (std::vector<std::string>{head, "rest", "Next"}));
    // A remainder that begins like a comment is skipped as one.
    EXPECT_EQ(readTips(head + ";rest\nNext\n", 2), (std::vector<std::string>{head, "Next"}));
    // A line break right after the 999th character does not produce an extra empty tip.
    EXPECT_EQ(readTips(head + "\nNext\n", 2), (std::vector<std::string>{head, "Next"}));
}

TEST_F(TipsTest, WritingKeepsAnUnchangedFileAndReplacesAChangedOne)
{
    // The empty entry ends the list, so "never" is not written.
    ASSERT_TRUE(qb::settings::writeTipsFile(tips(), {"First", "Second", "", "never"}));
    std::ifstream in(tips());
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "First\nSecond\n");

    const auto before = std::filesystem::last_write_time(tips());
    // The time is set back an hour so that any rewrite, even within the same second, would show up
    // as a changed time.
    std::filesystem::last_write_time(tips(), before - std::chrono::hours(1));
    const auto aged = std::filesystem::last_write_time(tips());
    ASSERT_TRUE(qb::settings::writeTipsFile(tips(), {"First", "Second"}));
    EXPECT_EQ(std::filesystem::last_write_time(tips()), aged);
    ASSERT_TRUE(qb::settings::writeTipsFile(tips(), {"Erste"}));
    EXPECT_NE(std::filesystem::last_write_time(tips()), aged);
}

TEST_F(TipsTest, TimeTextHasTheFixedLayout)
{
    writeRaw("x\n");
    const std::string stamp = qb::settings::fileTimeText(tips());
    // 24 characters is the length of the stamp text stored in ChangedFileStartsAtTheFirstTip. A
    // missing file gives an empty text.
    EXPECT_EQ(stamp.size(), 24U) << stamp;
    EXPECT_EQ(qb::settings::fileTimeText(m_dir.path() / "missing"), "");
}

TEST_F(TipsTest, SessionContinuesWhereTheLastOneStopped)
{
    writeRaw("One\nTwo\nThree\n");
    {
        TipsSession session(tips(), ini());
        EXPECT_EQ(session.tip(), "One");
        EXPECT_TRUE(session.showAtStartUp());
        session.nextTip();
        EXPECT_EQ(session.tip(), "Two");
    } // leaving without the close button still stores the position
    // "One\n" and "Two\n" are four bytes each, so 8 is the offset where Three starts. The position
    // stored is that of the next tip to show, together with the file's time text that ties it to
    // this file.
    EXPECT_EQ(SettingsStore(ini()).tipsFilePos(), 8);
    EXPECT_EQ(SettingsStore(ini()).tipsTimeStamp(), qb::settings::fileTimeText(tips()));
    {
        TipsSession session(tips(), ini());
        EXPECT_EQ(session.tip(), "Three");
        session.nextTip();
        EXPECT_EQ(session.tip(), "One"); // wrapped to the first tip
        // Passing false stores the start-up flag as 1, which the next session reads as not showing
        // at start-up.
        session.close(false);
    }
    EXPECT_EQ(SettingsStore(ini()).tipsStartUp(), 1);
    EXPECT_FALSE(TipsSession(tips(), ini()).showAtStartUp());
}

TEST_F(TipsTest, ChangedFileStartsAtTheFirstTip)
{
    writeRaw("One\nTwo\n");
    // Position 4 would be Two, but the stored time does not match the file's time, so the session
    // ignores the position.
    SettingsStore(ini()).setTipsFilePos(4);
    SettingsStore(ini()).setTipsTimeStamp("Wed Mar 17 14:05:09 2004");
    TipsSession session(tips(), ini());
    EXPECT_EQ(session.tip(), "One");
}

// A folder where the tips file goes is neither deleted nor read: the
// session has no file, as when it is missing.
TEST_F(TipsTest, FolderInPlaceOfTheTipsFileCountsAsNoFile)
{
    std::filesystem::create_directories(tips());
    EXPECT_FALSE(qb::settings::writeTipsFile(tips(), {"One", "Two"}));
    EXPECT_TRUE(std::filesystem::is_directory(tips()));
    EXPECT_FALSE(TipReader(tips()).isOpen());
    TipsSession session(tips(), ini());
    EXPECT_EQ(session.state(), TipsSession::State::NoFile);
    EXPECT_FALSE(session.nextTip());
}

TEST_F(TipsTest, MissingFileAndUnreachablePosition)
{
    {
        TipsSession session(tips(), ini());
        EXPECT_EQ(session.state(), TipsSession::State::NoFile);
        EXPECT_FALSE(session.nextTip());
    }
    // A session that had no file writes no position at all.
    EXPECT_EQ(SettingsStore(ini()).getString("Other", "Tips_FilePos"), ""); // nothing stored

    writeRaw("One\n");
    SettingsStore(ini()).setTipsTimeStamp(qb::settings::fileTimeText(tips()));
    // The time matches, so the position is used, but 500 lies past the four-byte file. The failed
    // read leaves an empty tip, and nextTip starts over from the first one.
    SettingsStore(ini()).setTipsFilePos(500);
    TipsSession session(tips(), ini());
    EXPECT_EQ(session.state(), TipsSession::State::ReadFailed);
    EXPECT_EQ(session.tip(), "");
    EXPECT_TRUE(session.nextTip());
    EXPECT_EQ(session.tip(), "One");
}

} // namespace
