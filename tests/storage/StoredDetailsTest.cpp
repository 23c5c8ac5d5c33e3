/*
 * Tests the lookup and editing of per-file description records kept in disc members of a companion
 * container. Helpers build records and encode them with the same writer the storage code reads, so
 * expected bytes come from the codec; only the findRecord test spells the layout out by hand. The
 * pure functions are checked first: choosing a viewer by file ending, scanning a member for a
 * record key, splitting and joining the tilde-separated MP3 line, labelling it, replacing a
 * record's first line and splitting archive listing lines. The fixture then stores one scanned
 * disc in a real container and checks the outcomes of finding, reading and rewriting descriptions,
 * and that the working folder ends up empty.
 */
#include "storage/StoredDetails.h"

#include "TestSupport.h"
#include "storage/ArchiveWriter.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"
#include "storage/ZipArchive.h"

#include <gtest/gtest.h>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;
using model::CFileObject;
using model::ItemKey;
using test::Bytes;

// Sets the stored line count from the number of lines given, so a test record can never disagree
// with itself.
CFileObject record(const std::string& key, const std::string& name, std::vector<std::string> lines)
{
    const auto count = static_cast<std::int32_t>(lines.size());
    return {key, name, count, std::move(lines)};
}

// Encodes the records back to back in one writer, which is the layout of one disc member, and
// returns the bytes written.
std::vector<std::uint8_t> encode(const std::vector<CFileObject>& records)
{
    ArchiveWriter out;
    for (const auto& r : records)
        writeFileObject(out, r);
    return out.take();
}

// Ten fields with a trailing separator; fields seven and nine are single spaces, which splitting
// keeps as fields.
const std::string kSongLine = "song.mp3~128~44100~Joint-stereo~Old title~Artist~ ~1999~ ~Rock~";

TEST(StoredDetailsTest, ViewerFollowsTheLowerCasedEnding)
{
    // Only the lower-cased text after the last dot decides: mp3 picks Mp3, the six archive endings
    // listed pick ArchiveListing, and anything else, including a name with no dot or an empty
    // name, picks Text.
    const std::vector<std::pair<std::string, DetailsViewer>> cases = {
        {"SONG.MP3", DetailsViewer::Mp3},
        {"a.mp3", DetailsViewer::Mp3},
        {"setup.cab", DetailsViewer::ArchiveListing},
        {"X.ZIP", DetailsViewer::ArchiveListing},
        {"a.rar", DetailsViewer::ArchiveListing},
        {"a.lha", DetailsViewer::ArchiveListing},
        {"a.lzh", DetailsViewer::ArchiveListing},
        {"a.arj", DetailsViewer::ArchiveListing},
        {"readme.txt", DetailsViewer::Text},
        {"file_id.diz", DetailsViewer::Text},
        {"mp3", DetailsViewer::Text},
        {"", DetailsViewer::Text},
        {"song.mp3.txt", DetailsViewer::Text},
        {"tar.gz", DetailsViewer::Text},
    };
    for (const auto& [name, viewer] : cases)
        EXPECT_EQ(viewerFor(name), viewer) << name;
}

TEST(StoredDetailsTest, FindRecordReadsUntilTheEndOfTheMember)
{
    // Written out from the record layout: key, name, uint32 count, uint16
    // count, lines.
    const auto member = Bytes()
                            .text("[0,0]\n")
                            .text("a.txt")
                            .u32(1)
                            .u16(1)
                            .text("line\n")
                            .text("[1,3]\n")
                            .text("b.zip")
                            .u32(0)
                            .u16(0)
                            .data();
    // The second record starts at byte 25: the first takes 6, 5 and 5 characters of text plus one
    // extra byte for each of those three pieces, then 4 for the uint32 count and 2 for the uint16
    // count.
    const auto found = findRecord(member, "[1,3]\n");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->record, record("[1,3]\n", "b.zip", {}));
    EXPECT_EQ(found->begin, 25u);
    EXPECT_EQ(found->end, member.size());
    EXPECT_FALSE(findRecord(member, "[1,4]\n"));
    // An empty member has no records, so any key is absent.
    EXPECT_FALSE(findRecord({}, "[0,0]\n"));

    // A damaged tail ends the search; the records before it are found.
    auto damaged = member;
    // Cutting three bytes leaves the second record incomplete.
    damaged.resize(member.size() - 3);
    EXPECT_TRUE(findRecord(damaged, "[0,0]\n"));
    EXPECT_FALSE(findRecord(damaged, "[1,3]\n"));
    // Appends a record whose declared sizes claim far more data than follows; the lookup must
    // report it missing rather than read past the end.
    auto hostile = Bytes().raw(member).text("[2,2]\n").text("c").u32(0).u16(0xFFFF).u32(0xFFFFFFFF).data();
    EXPECT_FALSE(findRecord(hostile, "[2,2]\n"));
}

TEST(StoredDetailsTest, SplitMp3LineSkipsEmptyPieces)
{
    // Each tilde ends a piece and empty pieces are dropped; at most ten pieces are kept, as the
    // twelve-piece line shows, and text without a tilde is a single piece.
    const std::vector<std::pair<std::string, Mp3Fields>> cases = {
        {"a~~b~", {"a", "b"}},
        {"", {}},
        {"~~~x", {"x"}},
        {kSongLine,
         {"song.mp3", "128", "44100", "Joint-stereo", "Old title", "Artist", " ", "1999", " ", "Rock"}},
        {"1~2~3~4~5~6~7~8~9~10~11~12~", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {"no separator", {"no separator"}},
    };
    for (const auto& [line, fields] : cases)
        EXPECT_EQ(splitMp3Line(line), fields) << line;
}

TEST(StoredDetailsTest, JoinMp3LineKeepsTenFields)
{
    // Field four contains the separator and fields five and eight are empty.
    const Mp3Fields fields = {"f.mp3", "128", "44100", "Mono", "A~B", "", "Album", "2001", "", "Pop"};
    const auto line = joinMp3Line(fields);
    // A tilde inside a field becomes an underscore and an empty field a single space, so all ten
    // fields survive a split; every field, the last included, is followed by a tilde.
    EXPECT_EQ(line, "f.mp3~128~44100~Mono~A_B~ ~Album~2001~ ~Pop~");
    EXPECT_EQ(splitMp3Line(line)[9], "Pop");
}

TEST(StoredDetailsTest, Mp3InfoTextLabelsEachField)
{
    // Each value is preceded by its label, a space and a colon, and every line ends in CR LF.
    const auto text = mp3InfoText(splitMp3Line(kSongLine));
    EXPECT_EQ(text, "Filename :song.mp3\r\nBitrate :128\r\nFreq :44100\r\nMode :Joint-stereo\r\n"
                    "Title :Old title\r\nArtist :Artist\r\nAlbum : \r\nYear :1999\r\nComment : \r\n"
                    "Genre :Rock\r\n");
}

TEST(StoredDetailsTest, ReplaceFirstLineChangesOnlyThatRecord)
{
    // Three records in one member; only the middle one will be changed.
    const auto before = encode({record("[0,0]\n", "a.txt", {"x\n", "y\n"}),
                                record("[0,1]\n", "song.mp3", {kSongLine, "second"}),
                                record("[0,2]\n", "other.mp3", {"keep~"})});
    // Some damaged bytes after the records stay where they are.
    auto member = before;
    // Two bytes that form no record; the replacement must copy them through unchanged.
    member.push_back(0xFF);
    member.push_back(0x01);

    // Only the first line of the matched record changes; its second line, its neighbours and the
    // trailing bytes come out byte for byte as before, as the comparison with a freshly encoded
    // member shows.
    const auto changed = replaceFirstLine(member, "[0,1]\n", "new~");
    ASSERT_TRUE(changed);
    const auto expected =
        encode({record("[0,0]\n", "a.txt", {"x\n", "y\n"}), record("[0,1]\n", "song.mp3", {"new~", "second"}),
                record("[0,2]\n", "other.mp3", {"keep~"})});
    auto expectedWithTail = expected;
    expectedWithTail.push_back(0xFF);
    expectedWithTail.push_back(0x01);
    EXPECT_EQ(*changed, expectedWithTail);

    // An unknown key yields no result rather than an unchanged copy.
    EXPECT_FALSE(replaceFirstLine(member, "[9,9]\n", "new~"));
    // A record without lines gets the line.
    const auto empty = encode({record("[0,0]\n", "e.mp3", {})});
    // The expected record's line count is one, since record() derives the count from the lines.
    EXPECT_EQ(*replaceFirstLine(empty, "[0,0]\n", "n~"), encode({record("[0,0]\n", "e.mp3", {"n~"})}));
}

TEST(StoredDetailsTest, SplitArchiveLineTakesFirstSecondAndLastFields)
{
    // Commas split the line; file and path come from the first two pieces and size from the last,
    // so extra middle pieces are ignored, one piece leaves path and size empty, and two pieces
    // leave the path empty.
    const std::vector<std::pair<std::string, ArchiveListingRow>> cases = {
        {"readme.txt,docs,1234", {"readme.txt", "docs", "1234"}},
        {"setup.exe, ,5120", {"setup.exe", " ", "5120"}},
        {"a,b,c,d,99", {"a", "b", "99"}},
        {"Error,Error,Error", {"Error", "Error", "Error"}},
        {"plain", {"plain", "", ""}},
        {"x,5", {"x", "", "5"}},
    };
    for (const auto& [line, row] : cases) {
        const auto got = splitArchiveLine(line);
        EXPECT_EQ(got.file, row.file) << line;
        EXPECT_EQ(got.path, row.path) << line;
        EXPECT_EQ(got.size, row.size) << line;
    }
}

class StoredDetailsContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        container.freshIndex({2});
        // Stores category 0, disc 0 with records covering the three viewers and an MP3 record
        // without lines; nothing else is stored, which the not-found cases rely on.
        storeDisc(0, 0,
                  {record("[0,0]\n", "readme.txt", {"hello\n"}), record("[1,1]\n", "SONG.MP3", {kSongLine}),
                   record("[1,2]\n", "pack.cab", {"a.txt, ,1"}), record("[1,3]\n", "silent.mp3", {})});
    }

    // Writes the encoded member into the working folder under the index's member name, then lets
    // the container take it in; the tests expect the working folder empty afterwards.
    void storeDisc(int k, int d, const std::vector<CFileObject>& records)
    {
        fs::create_directories(working());
        test::writeFileBytes(working() / ContainerIndex::memberName(k, d), encode(records));
        container.storeScannedDisc(k, d);
    }

    fs::path working() const { return dir / "Catalogs"; }

    test::TempDir dir;
    // Both the container file and its working folder live in the temporary folder, so each test
    // starts without a container.
    CompanionContainer container{dir / "c_ext.zip", dir / "Catalogs"};
};

TEST_F(StoredDetailsContainerTest, OutcomesOfFindingADescription)
{
    auto details = findStoredDetails(container, 0, 0, {1, 1});
    EXPECT_EQ(details.outcome, DetailsOutcome::Found);
    EXPECT_EQ(details.viewer, DetailsViewer::Mp3);
    EXPECT_EQ(details.record.fileName, "SONG.MP3");
    EXPECT_EQ(findStoredDetails(container, 0, 0, {1, 2}).viewer, DetailsViewer::ArchiveListing);
    EXPECT_EQ(findStoredDetails(container, 0, 0, {0, 0}).viewer, DetailsViewer::Text);

    // A stored disc without a record for the key gives NoDescription, while a disc or category
    // with nothing stored gives EntryNotExists.
    EXPECT_EQ(findStoredDetails(container, 0, 0, {2, 9}).outcome, DetailsOutcome::NoDescription);
    EXPECT_EQ(findStoredDetails(container, 0, 1, {0, 0}).outcome, DetailsOutcome::EntryNotExists);
    EXPECT_EQ(findStoredDetails(container, 5, 0, {0, 0}).outcome, DetailsOutcome::EntryNotExists);

    // The index names a member that is gone.
    container.storeScannedDisc(0, 1); // no records file: key, no member
    EXPECT_EQ(findStoredDetails(container, 0, 1, {0, 0}).outcome, DetailsOutcome::NoDescription);

    // A container whose file does not exist reports EntryNotExists, and looking in it leaves
    // nothing in the working folder.
    CompanionContainer missing(dir / "none_ext.zip", working());
    EXPECT_EQ(findStoredDetails(missing, 0, 0, {0, 0}).outcome, DetailsOutcome::EntryNotExists);
    EXPECT_TRUE(fs::is_empty(working()));

    EXPECT_EQ(outcomeMessage(DetailsOutcome::EntryNotExists), "Entry not exists !");
    EXPECT_EQ(outcomeMessage(DetailsOutcome::NoDescription), "No description for selected file available !");
}

TEST_F(StoredDetailsContainerTest, Mp3DataOfASelectedFile)
{
    // The selected name's ending is compared without regard to case, so song.Mp3 counts as MP3;
    // field 4 of the split line is the title.
    const auto fields = selectedMp3Fields(container, 0, 0, "song.Mp3", {1, 1});
    ASSERT_TRUE(fields);
    EXPECT_EQ((*fields)[4], "Old title");
    // Fields come back only when the name ends in mp3, the record exists and has a first line, and
    // the disc is stored.
    EXPECT_FALSE(selectedMp3Fields(container, 0, 0, "readme.txt", {0, 0}));
    EXPECT_FALSE(selectedMp3Fields(container, 0, 0, "track.mp3", {4, 4}));  // no record
    EXPECT_FALSE(selectedMp3Fields(container, 0, 0, "silent.mp3", {1, 3})); // no line
    EXPECT_FALSE(selectedMp3Fields(container, 0, 1, "song.mp3", {1, 1}));   // no key
    EXPECT_TRUE(fs::is_empty(working()));
}

TEST_F(StoredDetailsContainerTest, Mp3UpdateRewritesOnlyLineZeroOfTheRecord)
{
    auto fields = splitMp3Line(kSongLine);
    // The tilde in the title must reach the stored line as an underscore.
    fields[4] = "New~title";
    EXPECT_EQ(updateMp3Record(container, 0, 0, {1, 1}, fields), DetailsOutcome::Found);
    EXPECT_TRUE(fs::is_empty(working()));

    // Reading the member back shows only the first line of the updated record differs; the other
    // three records are unchanged.
    const auto member = container.readDiscMember(0, 0);
    ASSERT_TRUE(member.bytes);
    EXPECT_EQ(*member.bytes,
              encode({record("[0,0]\n", "readme.txt", {"hello\n"}),
                      record("[1,1]\n", "SONG.MP3",
                             {"song.mp3~128~44100~Joint-stereo~New_title~Artist~ ~1999~ ~Rock~"}),
                      record("[1,2]\n", "pack.cab", {"a.txt, ,1"}), record("[1,3]\n", "silent.mp3", {})}));

    // A missing key and a missing disc give the same outcomes as findStoredDetails gives for them.
    EXPECT_EQ(updateMp3Record(container, 0, 0, {7, 7}, fields), DetailsOutcome::NoDescription);
    EXPECT_EQ(updateMp3Record(container, 0, 1, {1, 1}, fields), DetailsOutcome::EntryNotExists);
    EXPECT_TRUE(fs::is_empty(working()));
}

} // namespace
} // namespace qb::storage
