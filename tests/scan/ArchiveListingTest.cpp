/*
 * Tests the archive listers that turn each archive entry into a line of name, folder and size. ZIP
 * is read from a path; RAR, LHA, CAB and ARJ are read from a ByteSource over bytes in memory. The
 * archives come from libzip, from test helpers that build RAR and LHA bytes, from hand-written
 * headers, or from the zip, gcab and arj tools run through the shell. Each lister is checked for
 * how it splits paths, how it writes sizes as signed 32-bit values, and how it reports input that
 * is unreadable, empty or damaged. Some listers give no lines and others give the single line
 * "Error,Error,Error"; damage after a good entry keeps the entries before it.
 */
#include "ScanTestSupport.h"
#include "scan/ArjListing.h"
#include "scan/ByteSource.h"
#include "scan/EntryLine.h"
#include "scan/LibArchiveListing.h"
#include "scan/ZipListing.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zip.h>

namespace {

using namespace qb::scan;
using qb::scantest::ArchiveFile;
using qb::scantest::Bytes;
using qb::test::TempDir;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Wraps the bytes in a MemorySource so that any listing function taking a ByteSource can run on an
// in-memory archive.
std::vector<std::string> listMemory(std::vector<std::string> (*list)(const ByteSource&), const Bytes& bytes)
{
    MemorySource source(bytes);
    return list(source);
}

// Discards all output and returns the raw std::system status, so callers compare it with 0 to
// require a clean exit.
int run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str());
}

TEST(EntryLineTest, FormatsNameFolderAndSignedSize)
{
    struct Case
    {
        std::string path;
        std::uint64_t size;
        std::string line;
    };
    // The size field is the low 32 bits printed as signed: 3000000000 - 4294967296 gives
    // -1294967296, and 0x100000005 keeps only 5. A path with no folder gets a single space in the
    // folder field.
    const Case cases[] = {
        {"docs\\readme.txt", 1234, "readme.txt,docs,1234"},
        {"setup.exe", 5120, "setup.exe, ,5120"},
        {"a\\b\\c.dat", 1, "c.dat,a\\b,1"},
        {"big.iso", 3000000000u, "big.iso, ,-1294967296"},
        {"huge.img", 0x100000005ull, "huge.img, ,5"}, // low 32 bits
        {"one,two.txt", 7, "one,two.txt, ,7"},        // commas are not escaped
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryLine::fromPath(c.path, "\\", c.size), c.line) << c.path;
    // With "\\" as the separator, a forward slash is an ordinary character, so the whole path
    // stays the name.
    EXPECT_EQ(EntryLine::fromPath("src/main.c", "\\", 12), "src/main.c, ,12");
}

// ZIP archives are written with libzip so that names can hold backslashes.
void writeZip(const std::filesystem::path& path, const std::vector<ArchiveFile>& files)
{
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the file exists, and ZIP_FL_ENC_RAW stores
    // names byte for byte.
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    for (const auto& f : files) {
        if (f.folder) {
            zip_dir_add(z, f.name.c_str(), ZIP_FL_ENC_RAW);
            continue;
        }
        // A freep of 0 means libzip does not own the buffer. f.data must stay alive until
        // zip_close reads it, and it does because files outlives this call.
        zip_source_t* s = zip_source_buffer(z, f.data.data(), f.data.size(), 0);
        ASSERT_GE(zip_file_add(z, f.name.c_str(), s, ZIP_FL_ENC_RAW), 0);
    }
    // zip_close is where libzip actually writes the archive, so its result tells whether the file
    // is complete.
    ASSERT_EQ(zip_close(z), 0);
}

TEST(ZipListingTest, ListsFilesWithBothSeparatorsAndSkipsFolders)
{
    TempDir dir;
    writeZip(dir / "a.zip", {{"docs\\readme.txt", std::string(1234, 'r')},
                             {"setup.exe", std::string(5120, 's')},
                             {"empty/", "", true},
                             {"sub/deeper/a.txt", "abc"}});
    // The backslash path and the slash path both split into name and folder, the folder is written
    // with backslashes, and the "empty/" folder entry gives no line.
    EXPECT_THAT(ZipListing::list(dir / "a.zip"),
                ElementsAre("readme.txt,docs,1234", "setup.exe, ,5120", "a.txt,sub\\deeper,3"));
}

TEST(ZipListingTest, ArchiveMadeByZipTool)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "in" / "docs");
    qb::test::writeFileText(dir / "in" / "docs" / "readme.txt", std::string(1234, 'x'));
    // zip -r also stores a folder entry for docs/, yet only the file is expected, because folder
    // entries are skipped.
    ASSERT_EQ(run("cd '" + (dir / "in").string() + "' && zip -r ../t.zip docs"), 0);
    EXPECT_THAT(ZipListing::list(dir / "t.zip"), ElementsAre("readme.txt,docs,1234"));
}

TEST(ZipListingTest, EmptyArchiveHasNoLinesAndBrokenOneTheFailureLine)
{
    TempDir dir;
    // A bare 22-byte end-of-central-directory record is the smallest valid ZIP and holds no
    // entries.
    Bytes empty{'P', 'K', 5, 6};
    empty.resize(22, 0);
    qb::test::writeFileBytes(dir / "empty.zip", empty);
    EXPECT_THAT(ZipListing::list(dir / "empty.zip"), IsEmpty());

    qb::test::writeFileText(dir / "bad.zip", "this is not a zip archive at all, just text");
    EXPECT_THAT(ZipListing::list(dir / "bad.zip"), ElementsAre("Error,Error,Error"));

    writeZip(dir / "cut.zip", {{"a.txt", std::string(5000, 'a')}});
    auto bytes = qb::test::readFileBytes(dir / "cut.zip");
    // Dropping the last 30 bytes removes the 22-byte end record and part of what precedes it. The
    // archive then no longer opens, and the single failure line comes back.
    bytes.resize(bytes.size() - 30);
    qb::test::writeFileBytes(dir / "cut.zip", bytes);
    EXPECT_THAT(ZipListing::list(dir / "cut.zip"), ElementsAre("Error,Error,Error"));
}

TEST(RarListingTest, Rar4AndRar5StoredEntriesWithFolders)
{
    const std::vector<ArchiveFile> rar4Files = {
        {"docs", "", true}, {"docs\\readme.txt", "hello"}, {"setup.exe", std::string(300, 's')}};
    // Unlike ZIP, RAR folder entries are listed, with size 0.
    EXPECT_THAT(listMemory(&LibArchiveListing::listRar, qb::scantest::rar4(rar4Files)),
                ElementsAre("docs, ,0", "readme.txt,docs,5", "setup.exe, ,300"));

    const std::vector<ArchiveFile> rar5Files = {
        {"docs", "", true}, {"docs/sub/readme.txt", "hello"}, {"setup.exe", std::string(300, 's')}};
    // rar5 is given a forward-slash path, and the folder still comes out with backslashes as
    // "docs\\sub".
    EXPECT_THAT(listMemory(&LibArchiveListing::listRar, qb::scantest::rar5(rar5Files)),
                ElementsAre("docs, ,0", "readme.txt,docs\\sub,5", "setup.exe, ,300"));
}

TEST(RarListingTest, SizesOf2GBAndMoreAreNegative)
{
    // The size 3000000000 wraps to -1294967296 in the signed 32-bit field, as it does in
    // EntryLine.
    ArchiveFile big{"big.iso", "", false, 3000000000u};
    EXPECT_THAT(listMemory(&LibArchiveListing::listRar, qb::scantest::rar5({big})),
                ElementsAre("big.iso, ,-1294967296"));
}

TEST(RarListingTest, UnopenableGivesNoLinesAndDamageEndsTheListing)
{
    // For RAR, input that cannot be opened, even zero bytes, gives no lines at all rather than the
    // failure line.
    EXPECT_THAT(listMemory(&LibArchiveListing::listRar, Bytes{'n', 'o', 't', ' ', 'r', 'a', 'r'}), IsEmpty());
    EXPECT_THAT(listMemory(&LibArchiveListing::listRar, Bytes{}), IsEmpty());

    for (const bool five : {false, true}) {
        const std::vector<ArchiveFile> files = {{"one.txt", "first"}, {"two.txt", "second"}};
        Bytes bytes = five ? qb::scantest::rar5(files) : qb::scantest::rar4(files);
        // Damage the header of the second entry: it is found after "first".
        const std::string first = "first";
        // at is the offset of the first entry's five data bytes. The second entry's header follows
        // them, so at + 5 + 6 lands inside that header.
        const auto at = std::search(bytes.begin(), bytes.end(), first.begin(), first.end()) - bytes.begin();
        bytes[static_cast<std::size_t>(at) + first.size() + 6] ^= 0x55;
        // Damage after a complete entry ends the listing but keeps that entry.
        EXPECT_THAT(listMemory(&LibArchiveListing::listRar, bytes), ElementsAre("one.txt, ,5")) << five;
        // Cut inside the data of the first entry.
        Bytes cut = five ? qb::scantest::rar5(files) : qb::scantest::rar4(files);
        // Only two bytes of the first entry's data remain. The test does not pin down whether that
        // entry is still listed, only that nothing beyond it appears.
        cut.resize(static_cast<std::size_t>(at) + 2);
        const auto lines = listMemory(&LibArchiveListing::listRar, cut);
        EXPECT_LE(lines.size(), 1u) << five;
    }
}

TEST(LhaListingTest, Level0AndLevel2HeadersSplitAtSlash)
{
    const std::vector<ArchiveFile> files = {{"src/main.c", "int main;"}, {"readme.txt", "hi"}};
    // Level 0 and level 2 headers both split "src/main.c" at the slash, giving the folder "src".
    EXPECT_THAT(listMemory(&LibArchiveListing::listLha, qb::scantest::lhaLevel2(files)),
                ElementsAre("main.c,src,9", "readme.txt, ,2"));
    EXPECT_THAT(listMemory(&LibArchiveListing::listLha, qb::scantest::lhaLevel0(files)),
                ElementsAre("main.c,src,9", "readme.txt, ,2"));
}

TEST(LhaListingTest, UnreadableOrEmptyGivesTheFailureLine)
{
    // For LHA, unlike RAR, a single byte or 100 bytes of noise give the failure line.
    EXPECT_THAT(listMemory(&LibArchiveListing::listLha, Bytes{0}), ElementsAre("Error,Error,Error"));
    EXPECT_THAT(listMemory(&LibArchiveListing::listLha, Bytes(100, 0x41)), ElementsAre("Error,Error,Error"));
    // A damaged second header keeps the first entry.
    Bytes bytes = qb::scantest::lhaLevel0({{"a.txt", "aaaa"}, {"b.txt", "bbbb"}});
    bytes[bytes.size() - 10] ^= 0x77;
    EXPECT_THAT(listMemory(&LibArchiveListing::listLha, bytes), ElementsAre("a.txt, ,4"));
}

TEST(CabListingTest, ArchiveMadeByGcab)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "in" / "docs");
    qb::test::writeFileText(dir / "in" / "docs" / "readme.txt", std::string(1234, 'x'));
    qb::test::writeFileText(dir / "in" / "setup.exe", std::string(5120, 'y'));
    // The entries come back in the order given on the gcab command line, with their original
    // sizes.
    ASSERT_EQ(run("cd '" + (dir / "in").string() + "' && gcab -c -z ../t.cab setup.exe docs/readme.txt"), 0);
    const auto bytes = qb::test::readFileBytes(dir / "t.cab");
    EXPECT_THAT(listMemory(&LibArchiveListing::listCab, bytes),
                ElementsAre("setup.exe, ,5120", "readme.txt,docs,1234"));

    auto cut = bytes;
    // Twenty bytes hold only part of the cabinet header, and that must give the failure line.
    cut.resize(20);
    EXPECT_THAT(listMemory(&LibArchiveListing::listCab, cut), ElementsAre("Error,Error,Error"));
}

TEST(CabListingTest, EmptyCabinetGivesTheFailureLine)
{
    // A cabinet header with one empty folder and no files.
    Bytes cab{'M', 'S', 'C', 'F'};
    // Every field is little-endian. The cabinet size and the first file entry offset are both 44,
    // the full length of these bytes, so the header points at a file table that holds nothing.
    qb::scantest::le32(cab, 0);  // reserved
    qb::scantest::le32(cab, 44); // cabinet size
    qb::scantest::le32(cab, 0);  // reserved
    qb::scantest::le32(cab, 44); // first file entry
    qb::scantest::le32(cab, 0);  // reserved
    cab.push_back(3);            // minor version
    cab.push_back(1);            // major version
    qb::scantest::le16(cab, 1);  // folders
    qb::scantest::le16(cab, 0);  // files
    qb::scantest::le16(cab, 0);  // flags
    qb::scantest::le16(cab, 0);  // set id
    qb::scantest::le16(cab, 0);  // cabinet number
    qb::scantest::le32(cab, 44); // folder: first data block
    qb::scantest::le16(cab, 0);  // folder: data blocks
    qb::scantest::le16(cab, 0);  // folder: stored
    // Unlike the empty ZIP, a cabinet without files gives the failure line instead of no lines.
    EXPECT_THAT(listMemory(&LibArchiveListing::listCab, cab), ElementsAre("Error,Error,Error"));
}

TEST(ArjListingTest, ArchiveMadeByArjKeepsSlashesInNames)
{
    TempDir dir;
    std::filesystem::create_directories(dir / "in" / "src");
    qb::test::writeFileText(dir / "in" / "src" / "main.c", "hello world\n");
    qb::test::writeFileText(dir / "in" / "top.txt", std::string(300, 'x'));
    ASSERT_EQ(run("cd '" + (dir / "in").string() + "' && arj a -y ../t.arj top.txt src/main.c"), 0);
    const auto bytes = qb::test::readFileBytes(dir / "t.arj");
    // Names are kept as arj stored them, slash included, with no folder split, and the entries
    // follow the order of the arj command.
    EXPECT_THAT(listMemory(&ArjListing::list, bytes), ElementsAre("top.txt, ,300", "src/main.c, ,12"));

    // Behind a self-extractor stub the main header is still found.
    Bytes withStub(5000, 0x90);
    withStub.insert(withStub.end(), bytes.begin(), bytes.end());
    EXPECT_THAT(listMemory(&ArjListing::list, withStub), ElementsAre("top.txt, ,300", "src/main.c, ,12"));

    // Cutting the archive inside the second entry keeps the first.
    auto cut = bytes;
    cut.resize(bytes.size() - 30);
    EXPECT_THAT(listMemory(&ArjListing::list, cut), ElementsAre("top.txt, ,300"));
}

// An ARJ header written by hand: id, size, basic header, CRC, no extended
// headers.
Bytes arjHeader(std::uint8_t fileType, const std::string& name, std::uint32_t compressed,
                std::uint32_t original)
{
    // fileType goes at offset 6. After the time, the two size fields and the file CRC, resize pads
    // the fixed part to 30 bytes, the same value as h[0], before the name and the comment string.
    Bytes h{30, 11, 1, 0, 0x10, 0, fileType, 0};
    qb::scantest::le32(h, 0);          // time
    qb::scantest::le32(h, compressed); // compressed size
    qb::scantest::le32(h, original);   // original size
    qb::scantest::le32(h, 0);          // CRC of the file
    h.resize(30, 0);
    qb::scantest::appendText(h, name);
    h.push_back(0);
    h.push_back(0); // empty comment
    // The CRC written after the header covers only h, not the id pair or the length in front of
    // it.
    Bytes out{0x60, 0xEA};
    qb::scantest::le16(out, static_cast<std::uint32_t>(h.size()));
    qb::scantest::append(out, h);
    qb::scantest::le32(out, qb::scantest::crcOf(h));
    qb::scantest::le16(out, 0);
    return out;
}

TEST(ArjListingTest, BackslashSeparatesAndBadArchivesGiveTheFailureLine)
{
    // The archive holds a main header, then one file header whose 3 compressed bytes follow as
    // "abc", then an id with length zero that closes the archive.
    Bytes arj = arjHeader(2, "t.arj", 0, 0);
    qb::scantest::append(arj, arjHeader(0, "docs\\readme.txt", 3, 3000000000u));
    qb::scantest::appendText(arj, "abc");
    qb::scantest::append(arj, Bytes{0x60, 0xEA, 0, 0});
    // The backslash splits the name, and the original size 3000000000 wraps to -1294967296.
    EXPECT_THAT(listMemory(&ArjListing::list, arj), ElementsAre("readme.txt,docs,-1294967296"));

    EXPECT_THAT(listMemory(&ArjListing::list, Bytes{}), ElementsAre("Error,Error,Error"));
    Bytes onlyMain = arjHeader(2, "t.arj", 0, 0);
    qb::scantest::append(onlyMain, Bytes{0x60, 0xEA, 0, 0});
    // A main header with no file entries counts as a failure, not as an empty listing.
    EXPECT_THAT(listMemory(&ArjListing::list, onlyMain), ElementsAre("Error,Error,Error"));
    Bytes badCrc = arj;
    // Byte 10 lies inside the main header's basic header, after the id and the length. Flipping it
    // makes the stored CRC wrong, so the whole listing fails.
    badCrc[10] ^= 1;
    EXPECT_THAT(listMemory(&ArjListing::list, badCrc), ElementsAre("Error,Error,Error"));
}

} // namespace
