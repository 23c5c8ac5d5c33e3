/*
 * Checks that tar variants, 7z and ISO files list their members in the same comma-separated form
 * that ZIP listings use. It also checks that scanning an ISO image gives the same tree, records
 * and counts as scanning the folder the image was built from. The expected lines are built from
 * the fixture folder "tree" on disk, so the tests follow that folder's contents and not fixed
 * text. Every listing is sorted before it is compared, so member order does not matter. Damaged or
 * mismatched input must give the single line "Error,Error,Error", or throw ScanError and leave the
 * work folder empty.
 */
#include "ScanTestSupport.h"
#include "scan/DiscScanner.h"
#include "scan/LibArchiveListing.h"
#include "scan/ScanError.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::model::CFileObject;
using qb::model::DiscTree;
using qb::scan::DiscScanner;
using qb::scan::LibArchiveListing;
using qb::scan::MemorySource;
using qb::scan::ScanOptions;
using qb::scan::ScanResult;
using qb::test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

fs::path media(const std::string& name)
{
    return qb::test::fixturePath("media/" + name);
}

// The entry lines the fixture folder "tree" should give: every file with
// its size, split at the last backslash.
std::vector<std::string> treeLines()
{
    std::vector<std::string> lines;
    const fs::path root = media("tree");
    // Directory iteration order is unspecified, which is why the lines are sorted at the end. Only
    // regular files give lines, so folders appear only in the folder column.
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), root);
        std::string folder = relative.parent_path().string();
        std::replace(folder.begin(), folder.end(), '/', '\\');
        // The folder column is "tree" plus the sub-path with backslashes. For example, a 12-byte
        // tree/sub/x.txt gives "x.txt,tree\sub,12" and a 5-byte tree/a.txt gives "a.txt,tree,5".
        lines.push_back(relative.filename().string() + ",tree" + (folder.empty() ? "" : "\\" + folder) + "," +
                        std::to_string(entry.file_size()));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads bytes held in memory as the given archive kind, then sorts the lines so the comparison
// does not depend on the order the archive stores its members in.
std::vector<std::string> listed(LibArchiveListing::Kind kind, const std::vector<std::uint8_t>& bytes)
{
    MemorySource source(bytes);
    auto lines = LibArchiveListing::listLikeZip(kind, source);
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(MediaScanTest, TarSevenZipAndIsoListExactlyTheirMembers)
{
    using Kind = LibArchiveListing::Kind;
    const auto expected = treeLines();
    // Guards the fixture: the truncated-tar check below also counts on there being eight files.
    ASSERT_EQ(expected.size(), 8u);
    // Every tar flavour stores the folder itself, so its listing must equal treeLines() exactly.
    for (const auto& [name, kind] : {std::pair{"tree.tar", Kind::Tar},
                                     {"tree.tar.gz", Kind::TarGz},
                                     {"tree.tar.bz2", Kind::TarBz2},
                                     {"tree.tar.xz", Kind::TarXz},
                                     {"tree.tar.zst", Kind::TarZst}}) {
        EXPECT_EQ(listed(kind, qb::test::readFileBytes(media(name))), expected) << name;
    }
    // The 7z archive and the image hold the folder's contents, not the folder.
    std::vector<std::string> inside;
    for (std::string line : expected) {
        // Turns tree lines into the 7z/ISO form. "x.txt,tree\sub,12" becomes "x.txt,sub,12", and
        // "a.txt,tree,5" becomes "a.txt, ,5", so a root member gets a single space as its folder.
        line.replace(line.find(",tree"), 5, ",");
        if (line.find(",\\") != std::string::npos)
            line.erase(line.find(",\\") + 1, 1);
        else
            line.insert(line.find(",,") + 1, " ");
        inside.push_back(line);
    }
    // Sorted again because listed() returns sorted lines and the edits may reorder lines that
    // share a file name.
    std::sort(inside.begin(), inside.end());
    EXPECT_EQ(listed(Kind::SevenZip, qb::test::readFileBytes(media("tree.7z"))), inside);
    EXPECT_EQ(listed(Kind::Iso, qb::test::readFileBytes(media("tree.iso"))), inside);
}

TEST(MediaScanTest, EachKindIsReadOnlyAsItselfAndDamageGivesTheFailureLine)
{
    using Kind = LibArchiveListing::Kind;
    const auto gz = qb::test::readFileBytes(media("tree.tar.gz"));
    // Gzip data read as xz or as 7z is refused rather than guessed, and empty input fails too;
    // each case gives exactly one error line.
    EXPECT_THAT(listed(Kind::TarXz, gz), ElementsAre("Error,Error,Error"));
    EXPECT_THAT(listed(Kind::SevenZip, gz), ElementsAre("Error,Error,Error"));
    EXPECT_THAT(listed(Kind::Tar, {}), ElementsAre("Error,Error,Error"));
    // An empty tar (two zero blocks) lists nothing, as an empty ZIP does.
    EXPECT_TRUE(listed(Kind::Tar, std::vector<std::uint8_t>(1024, 0)).empty());
    // Cut short: the entries before the damage stay.
    const auto tar = qb::test::readFileBytes(media("tree.tar"));
    // 3000 bytes keep the first tar headers and cut off the rest, so some of the eight entries
    // survive but not all of them.
    const auto lines = listed(Kind::Tar, std::vector<std::uint8_t>(tar.begin(), tar.begin() + 3000));
    EXPECT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 8u);
}

// Scans either a folder or an image into a named work sub-folder of temp with the shared options,
// so one test can run two scans under the same settings side by side.
class ImageScanTest : public ::testing::Test
{
protected:
    TempDir temp;
    ScanOptions options;

    ScanResult scan(const fs::path& path, const std::string& work)
    {
        fs::create_directories(temp / work);
        qb::scantest::RecordingProgress progress;
        return DiscScanner(options).scan(path, 0, 0, temp / work, progress);
    }
};

// One string per tree node in index order: record key, name and the node's image field. Two trees
// compare equal only if order, names and keys all match.
std::vector<std::string> nodes(const DiscTree& tree)
{
    std::vector<std::string> out;
    for (DiscTree::Index i = 0; i < tree.size(); ++i)
        out.push_back(tree.keyOf(i).toRecordKey() + std::string(tree.name(i)) + " " +
                      std::to_string(tree.node(i).image));
    return out;
}

// Reads back the records file of a scan as key, file name and line count, followed by each stored
// line after a bar.
std::vector<std::string> recordsOf(const ScanResult& result)
{
    std::vector<std::string> out;
    for (const CFileObject& record : qb::scantest::readRecords(result.recordsFile)) {
        std::string text = record.key + record.fileName + " " + std::to_string(record.lineCount);
        for (const auto& line : record.lines)
            text += "|" + line;
        out.push_back(text);
    }
    return out;
}

TEST_F(ImageScanTest, AnImageScansAsTheFolderItWasMadeFrom)
{
    fs::copy(media("tree"), temp / "tree", fs::copy_options::recursive);
    // The first pass uses the default options. The second pass changes them for the rest of the
    // test: folder level 0, two files per folder and no ZIP reading. The limits must then cut the
    // image the same way they cut the folder.
    for (const bool limited : {false, true}) {
        if (limited) {
            options.scanAllFolders = options.scanAllFiles = false;
            options.folderLevel = 0;
            options.filesPerFolder = 2;
            options.zip = false;
        }
        // Separate work folders keep the two scans' outputs apart.
        const ScanResult folder = scan(temp / "tree", "work-folder");
        const ScanResult image = scan(media("tree.iso"), "work-image");
        EXPECT_EQ(nodes(image.tree), nodes(folder.tree));
        EXPECT_EQ(recordsOf(image), recordsOf(folder));
        EXPECT_EQ(image.counts.files, folder.counts.files);
        EXPECT_EQ(image.counts.totalFiles, folder.counts.totalFiles);
        EXPECT_EQ(image.counts.records, folder.counts.records);
        if (!limited) {
            // Joliet / Rock Ridge names as in the folder, records read from inside the image.
            EXPECT_THAT(nodes(image.tree), ::testing::Contains(HasSubstr("Ünïcode name.txt")));
            EXPECT_THAT(recordsOf(image),
                        ::testing::Contains(HasSubstr("inner.zip 2|a.txt,inner,7|b.txt, ,4")));
            EXPECT_THAT(recordsOf(image), ::testing::Contains(HasSubstr("~Кино~")));
        }
    }
    // Only the first entry of work-image is looked at, so the check passes when the folder is
    // empty or its first entry is 0_0.obj.
    EXPECT_TRUE(fs::is_empty(temp / "work-image") ||
                fs::directory_iterator(temp / "work-image")->path().filename() == "0_0.obj");
}

TEST_F(ImageScanTest, ADamagedImageIsAnErrorAndLeavesNoRecordsFile)
{
    // damaged.iso is a broken image and tagged.flac is not an image at all. Both must throw
    // ScanError and leave the work folder empty, so no records file remains.
    for (const char* name : {"damaged.iso", "tagged.flac"}) {
        fs::create_directories(temp / "work");
        qb::scantest::RecordingProgress progress;
        EXPECT_THROW(DiscScanner(options).scan(media(name), 0, 0, temp / "work", progress),
                     qb::scan::ScanError)
            << name;
        EXPECT_TRUE(fs::is_empty(temp / "work")) << name;
    }
}

} // namespace
