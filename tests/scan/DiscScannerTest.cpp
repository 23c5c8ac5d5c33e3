/*
 * Tests DiscScanner's walk of a disc folder: the tree it builds, the records file it writes into a
 * working folder, and what it reports through Progress. The fixture makes a disc folder and a work
 * folder under one TempDir. Each test lays out files, adjusts ScanOptions and scans, mostly as
 * collection 0, disc 0. outline and names flatten the tree and the records into strings, so tests
 * compare order, nesting and keys directly. Further tests cover links, FIFOs, files vanishing
 * mid-walk, cancelling, unreadable entries seen by an unprivileged user, other file systems and
 * bind-mount loops.
 */
#include "scan/DiscScanner.h"

#include "ScanTestSupport.h"
#include "scan/ScanError.h"

#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using qb::model::CFileObject;
using qb::model::DiscTree;
using qb::scan::DiscScanner;
using qb::scan::ScanOptions;
using qb::scan::ScanResult;
using qb::scantest::RecordingProgress;
using qb::test::TempDir;
using qb::test::writeFileText;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A disc folder and a working folder side by side.
class DiscScannerTest : public ::testing::Test
{
protected:
    TempDir temp;
    fs::path disc = temp / "disc";
    fs::path work = temp / "work";
    // Options start at their defaults. Changes a test makes persist for its later scans.
    ScanOptions options;

    void SetUp() override
    {
        fs::create_directories(disc);
        fs::create_directories(work);
    }

    void file(const std::string& relative, const std::string& content = "text\n")
    {
        fs::create_directories((disc / relative).parent_path());
        writeFileText(disc / relative, content);
    }
    void folder(const std::string& relative) { fs::create_directories(disc / relative); }

    ScanResult scan(qb::model::Progress& progress)
    {
        // Scans as collection 0, disc 0, so the records file is work / "0_0.obj".
        return DiscScanner(options).scan(disc, 0, 0, work, progress);
    }
    ScanResult scan()
    {
        // Each call makes a fresh RecordingProgress, so counts from an earlier scan never mix in.
        RecordingProgress progress;
        return scan(progress);
    }

    std::vector<CFileObject> records(const ScanResult& r) { return qb::scantest::readRecords(r.recordsFile); }
};

// The tree as indented lines, folders marked with "/".
std::vector<std::string> outline(const DiscTree& tree)
{
    std::vector<std::string> lines;
    for (DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& n = tree.node(i);
        // The test fails for any node whose image is neither 1 nor 3, or whose selected image
        // differs from its image. Every outline call therefore also checks those values.
        std::string line(static_cast<std::size_t>(n.depth) * 2, ' ');
        line += tree.name(i);
        if (n.image == 1)
            line += "/";
        else
            EXPECT_EQ(n.image, 3);
        EXPECT_EQ(n.selectedImage, n.image);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> names(const std::vector<CFileObject>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(r.fileName + " " + r.key.substr(0, r.key.size() - 1));
    return out;
}

TEST_F(DiscScannerTest, FoldersFirstThenFilesEachSortedWithoutCase)
{
    for (const char* f : {"beta", "Alpha", "gamma", "A", "A-B"})
        folder(f);
    file("zeta.txt");
    file("Delta.nfo");
    file(".hidden");
    const ScanResult r = scan();
    // Folders come first, then files, each in the scanner's order that ignores case; note that
    // "A-B" is expected ahead of "A".
    EXPECT_THAT(outline(r.tree),
                ElementsAre("A-B/", "A/", "Alpha/", "beta/", "gamma/", ".hidden", "Delta.nfo", "zeta.txt"));
}

TEST_F(DiscScannerTest, KeysAndRecordsFollowTheWalk)
{
    file("first/inner/deep.txt", "deep\n");
    file("first/a.nfo", "a\n");
    file("second/readme.txt", "Line one\r\nLine two");
    file("top.diz", "top\n");
    file("plain.bin", "no record");
    const ScanResult r = scan();
    // A key is [depth,index], where index is the node's position in this pre-order walk: deep.txt
    // is node 2 at depth 2, and top.diz is node 7 at depth 0. plain.bin is listed but gets no
    // record.
    EXPECT_THAT(outline(r.tree), ElementsAre("first/", "  inner/", "    deep.txt", "  a.nfo", "second/",
                                             "  readme.txt", "plain.bin", "top.diz"));
    const auto recs = records(r);
    EXPECT_THAT(names(recs),
                ElementsAre("deep.txt [2,2]", "a.nfo [1,3]", "readme.txt [1,5]", "top.diz [0,7]"));
    // The CRLF text comes back as lines each ending in a line feed, with their count stored beside
    // them.
    EXPECT_THAT(recs[2].lines, ElementsAre("Line one\n", "Line two\n"));
    EXPECT_EQ(recs[2].lineCount, 2);
    EXPECT_EQ(r.recordsFile, work / "0_0.obj");
    EXPECT_EQ(r.counts.records, 4);
    // files counts all five files, records only the four that got a record, and folders the three
    // folders.
    EXPECT_EQ(r.counts.files, 5);
    EXPECT_EQ(r.counts.folders, 3);
}

TEST_F(DiscScannerTest, FirstTopLevelFileHasKeyZeroZero)
{
    file("only.txt");
    const auto recs = records(scan());
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].key, "[0,0]\n");
    EXPECT_EQ(recs[0].fileName, "only.txt");
}

TEST_F(DiscScannerTest, FilesPerFolderLimitTakesTheFirstInOrder)
{
    for (const char* f : {"one.txt", "two.txt", "three.txt"})
        file(f);
    options.scanAllFiles = false;
    options.filesPerFolder = 2;
    RecordingProgress progress;
    const ScanResult r = scan(progress);
    // Only the first two files in sorted order (one, three, two) are kept, so two.txt is dropped
    // from the tree as well as from the records.
    EXPECT_THAT(outline(r.tree), ElementsAre("one.txt", "three.txt"));
    EXPECT_THAT(names(records(r)), ElementsAre("one.txt [0,0]", "three.txt [0,1]"));
    EXPECT_EQ(progress.range, 3); // the bar counts every file below the root
    EXPECT_EQ(progress.lastStep, 2);
}

TEST_F(DiscScannerTest, FolderLevelLimitListsTheNextLevelWithoutContents)
{
    file("top/a.txt");
    file("top/sub1/b.txt");
    file("top/sub2/deeper/c.txt");
    options.scanAllFolders = false;
    options.folderLevel = 0;
    const ScanResult r = scan();
    // At level 0 the top folder's files and subfolders are listed, but the subfolders stay empty.
    // a.txt is node 3, after top, sub1 and sub2. totalFiles still counts all three files on the
    // disc.
    EXPECT_THAT(outline(r.tree), ElementsAre("top/", "  sub1/", "  sub2/", "  a.txt"));
    EXPECT_THAT(names(records(r)), ElementsAre("a.txt [1,3]"));
    EXPECT_EQ(r.counts.totalFiles, 3);

    options.folderLevel = 1;
    // Level 1 opens one more level: b.txt appears, while deeper stays empty.
    EXPECT_THAT(outline(scan().tree),
                ElementsAre("top/", "  sub1/", "    b.txt", "  sub2/", "    deeper/", "  a.txt"));
}

TEST_F(DiscScannerTest, DescriptionKindsAndTheirOptions)
{
    for (const char* f :
         {"read.me", "README.ME", "x.Me1", "file_id.diz", "readme.txt", "notes.LST", "info.!!!"})
        file(f);
    options.diz = false;
    // With diz off, file_id.diz gets no record, and x.Me1 gets none either. Both still take places
    // in the tree, so info.!!! is node 1 after file_id.diz.
    EXPECT_THAT(names(records(scan())), ElementsAre("info.!!! [0,1]", "notes.LST [0,2]", "read.me [0,3]",
                                                    "README.ME [0,4]", "readme.txt [0,5]"));
}

TEST_F(DiscScannerTest, EitherLhaOptionListsBothExtensions)
{
    const auto lha = qb::scantest::lhaLevel0({{"a.txt", "aaaa"}});
    qb::test::writeFileBytes(disc / "archive.LZH", lha);
    qb::test::writeFileBytes(disc / "other.lha", lha);
    for (const auto& [lhaOn, lzhOn, count] :
         {std::tuple{true, false, 2u}, {false, true, 2u}, {false, false, 0u}}) {
        options.lha = lhaOn;
        options.lzh = lzhOn;
        const auto recs = records(scan());
        ASSERT_EQ(recs.size(), count);
        for (const auto& rec : recs)
            EXPECT_THAT(rec.lines, ElementsAre("a.txt, ,4"));
    }
}

TEST_F(DiscScannerTest, SizeLimitAppliesToDescriptionsOnly)
{
    file("exact.txt", std::string(1000, 'a'));
    file("over.txt", std::string(1001, 'b'));
    file("over.nfo", std::string(1001, 'b'));
    file("big.mp3", std::string(5000, 'c'));
    options.allowAnySize = false;
    options.maxFileSize = 1000;
    // 1000 bytes pass and 1001 do not, for .txt and .nfo alike, while the 5000-byte MP3 is
    // recorded regardless of the limit.
    EXPECT_THAT(names(records(scan())), ElementsAre("big.mp3 [0,0]", "exact.txt [0,1]"));
    options.allowAnySize = true;
    // Once any size is allowed, all four files get a record.
    EXPECT_EQ(records(scan()).size(), 4u);
}

TEST_F(DiscScannerTest, EmptyDiscGivesEmptyTreeAndEmptyRecordsFile)
{
    const ScanResult r = scan();
    EXPECT_FALSE(r.cancelled);
    EXPECT_TRUE(r.tree.empty());
    ASSERT_TRUE(fs::exists(r.recordsFile));
    // The records file is created even when nothing is found, and it holds zero bytes.
    EXPECT_EQ(fs::file_size(r.recordsFile), 0u);
}

TEST_F(DiscScannerTest, RecordsFileIsNamedAfterCollectionAndDisc)
{
    file("a.txt");
    RecordingProgress progress;
    // An old records file with the same name is replaced, not appended to.
    writeFileText(work / "2_5.obj", "stale content that must go");
    const ScanResult r = DiscScanner(options).scan(disc, 2, 5, work, progress);
    EXPECT_EQ(r.recordsFile, work / "2_5.obj");
    EXPECT_THAT(names(records(r)), ElementsAre("a.txt [0,0]"));
}

TEST_F(DiscScannerTest, LinksToFoldersAreListedNotFollowed)
{
    file("real/inside.txt");
    // loop points back at the disc root, so following it would never end.
    fs::create_directory_symlink(disc, disc / "real" / "loop"); // a loop back to the root
    fs::create_directory_symlink(disc / "real", disc / "alias");
    fs::create_symlink(disc / "real" / "inside.txt", disc / "link.txt");
    fs::create_symlink(disc / "missing", disc / "dangling.txt");
    const ScanResult r = scan();
    // Links to folders appear as empty folders, the link to a file is recorded like the file
    // itself, and the dangling link is listed without a record.
    EXPECT_THAT(outline(r.tree),
                ElementsAre("alias/", "real/", "  loop/", "  inside.txt", "dangling.txt", "link.txt"));
    EXPECT_THAT(names(records(r)), ElementsAre("inside.txt [1,3]", "link.txt [0,5]"));
}

TEST_F(DiscScannerTest, FifoNamedLikeADescriptionIsListedWithoutRecord)
{
    // A FIFO named like a description stays a tree entry only, and no record is read from it.
    ASSERT_EQ(::mkfifo((disc / "pipe.txt").c_str(), 0644), 0);
    const ScanResult r = scan();
    EXPECT_THAT(outline(r.tree), ElementsAre("pipe.txt"));
    EXPECT_THAT(records(r), IsEmpty());
}

// Deletes a file when the walk announces it, as if it vanished mid-scan.
class VanishingProgress final : public qb::model::Progress
{
public:
    // m_victim is compared with the exact text given to setText, which the scanner sets to each
    // listed file's full path.
    explicit VanishingProgress(fs::path victim) : m_victim(std::move(victim)) {}
    void setText(std::string_view text) override
    {
        // The file is already in the tree when it is announced, so removing it here costs only its
        // record.
        if (text == m_victim.string())
            fs::remove(m_victim);
    }

private:
    fs::path m_victim;
};

TEST_F(DiscScannerTest, VanishedFileCostsOnlyItsRecord)
{
    file("a.txt");
    file("b.txt");
    file("c.txt");
    VanishingProgress progress(disc / "b.txt");
    const ScanResult r = scan(progress);
    EXPECT_THAT(outline(r.tree), ElementsAre("a.txt", "b.txt", "c.txt"));
    // c.txt keeps key [0,2] because indexes come from the tree, where b.txt still sits.
    EXPECT_THAT(names(records(r)), ElementsAre("a.txt [0,0]", "c.txt [0,2]"));
}

TEST_F(DiscScannerTest, CancelLeavesNoTreeAndNoRecordsFile)
{
    for (int i = 0; i < 5; ++i)
        file("f" + std::to_string(i) + "/x.txt");
    // Cancelling at any of these points must leave an empty tree and nothing in work, not a
    // partial records file.
    for (const int after : {0, 3, 8}) { // while counting, and during the walk
        RecordingProgress progress;
        progress.cancelAfterChecks = after;
        const ScanResult r = scan(progress);
        EXPECT_TRUE(r.cancelled) << after;
        EXPECT_TRUE(r.tree.empty()) << after;
        EXPECT_TRUE(fs::is_empty(work)) << after;
    }
}

TEST_F(DiscScannerTest, ProgressCountsEveryFileAndNamesEachListedOne)
{
    file("a/one.txt");
    file("two.bin");
    RecordingProgress progress;
    scan(progress);
    // range counts every file below the root, here two, and the last step reaches it.
    EXPECT_EQ(progress.range, 2);
    EXPECT_EQ(progress.lastStep, 2);
    EXPECT_THAT(progress.texts, ::testing::Contains((disc / "a" / "one.txt").string()));
    EXPECT_THAT(progress.texts, ::testing::Contains((disc / "two.bin").string()));
}

TEST_F(DiscScannerTest, MissingFolderIsAnErrorAndLeavesNothing)
{
    RecordingProgress progress;
    // A missing path and a plain file both throw ScanError, and work must stay empty afterwards.
    EXPECT_THROW(DiscScanner(options).scan(temp / "nowhere", 0, 0, work, progress), qb::scan::ScanError);
    writeFileText(temp / "plain", "x");
    EXPECT_THROW(DiscScanner(options).scan(temp / "plain", 0, 0, work, progress), qb::scan::ScanError);
    EXPECT_TRUE(fs::is_empty(work));
    // A missing work folder is an error too.
    EXPECT_THROW(DiscScanner(options).scan(disc, 0, 0, temp / "no-work", progress), qb::scan::ScanError);
}

// Runs check as an unprivileged user when the tests run as root (root
// reads everything); returns the check's result.
int runUnprivileged(const std::function<int()>& check)
{
    // When not running as root, permissions already apply, so the check runs in this process.
    if (::geteuid() != 0)
        return check();
    const pid_t child = ::fork();
    if (child == 0) {
        // The group is dropped before the user because setgid is refused once the process is no
        // longer root. Exit code 90 means dropping failed. The child then returns check's result
        // as its exit status, so only values 0 to 255 survive.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(90);
        ::_exit(check());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 99 stands for a child that did not exit normally, such as one killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

TEST_F(DiscScannerTest, UnreadableEntriesAreListedWithoutContents)
{
    file("open/a.txt");
    file("locked/b.txt");
    file("secret.txt", "hidden");
    file("public.txt", "seen");
    // The folders are opened to everyone so that the unprivileged child can enter them and write
    // into work.
    fs::permissions(temp.path(), fs::perms::all);
    fs::permissions(disc, fs::perms::all);
    fs::permissions(work, fs::perms::all);
    fs::permissions(disc / "locked", fs::perms::none);
    fs::permissions(disc / "secret.txt", fs::perms::none);

    const int result = runUnprivileged([&] {
        RecordingProgress progress;
        const ScanResult r = DiscScanner(options).scan(disc, 0, 0, work, progress);
        // Each failing step returns its own code, so a non-zero result shows which check broke.
        if (outline(r.tree) !=
            std::vector<std::string>{"locked/", "open/", "  a.txt", "public.txt", "secret.txt"})
            return 1;
        // locked/ takes node 0 though it has no contents, making a.txt node 2 and public.txt node
        // 3. secret.txt is listed but cannot be read, so it gets no record.
        if (names(qb::scantest::readRecords(r.recordsFile)) !=
            std::vector<std::string>{"a.txt [1,2]", "public.txt [0,3]"})
            return 2;
        // A root that cannot be read is an error, not an empty disc.
        try {
            DiscScanner(options).scan(disc / "locked", 0, 1, work, progress);
            return 3;
        } catch (const qb::scan::ScanError&) {
        }
        // The failed scan must not leave its records file 0_1.obj behind.
        return fs::exists(work / "0_1.obj") ? 4 : 0;
    });
    // Access is given back so the locked folder and its file can be cleaned up.
    fs::permissions(disc / "locked", fs::perms::all);
    EXPECT_EQ(result, 0);
}

TEST(DiscScannerMountTest, DescendsIntoAnotherFileSystem)
{
    struct stat devStat
    {
    }, shmStat{};
    // The test needs /dev/shm on a different device from /dev; otherwise there is no second file
    // system to cross.
    if (::stat("/dev", &devStat) != 0 || ::stat("/dev/shm", &shmStat) != 0 ||
        devStat.st_dev == shmStat.st_dev)
        GTEST_SKIP() << "/dev/shm is not a separate file system here";
    TempDir work;
    const fs::path marker = "/dev/shm/qb-scan-test-marker";
    writeFileText(marker, "x");
    ScanOptions options;
    // Level 0 lists the contents of the top-level folders and goes no deeper. That is enough to
    // see into shm without walking all of /dev.
    options.scanAllFolders = false;
    options.folderLevel = 0;
    RecordingProgress progress;
    const ScanResult r = DiscScanner(options).scan("/dev", 0, 0, work.path(), progress);
    // The marker is removed right after the scan, before any assertion can end the test.
    fs::remove(marker);
    bool found = false;
    for (DiscTree::Index i = 0; i < r.tree.size(); ++i) {
        if (r.tree.node(i).depth == 0 && r.tree.name(i) == "shm") {
            found = true;
            EXPECT_GE(r.tree.node(i).childCount, 1); // the marker at least
        }
    }
    EXPECT_TRUE(found);
}

} // namespace

TEST(FolderLoops, BindMountOfAFolderInsideItselfEnds)
{
    TempDir dir;
    fs::create_directories(dir / "root" / "inner");
    fs::create_directories(dir / "work");
    writeFileText(dir / "root" / "a.txt", "a\n");
    const std::string target = (dir / "root" / "inner").string();
    const std::string command = "mount --bind '" + (dir / "root").string() + "' '" + target + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "bind mounts need privileges here";
    // A plain Progress is enough here, since nothing about progress is checked.
    qb::model::Progress quiet;
    const auto result = DiscScanner(ScanOptions{}).scan(dir / "root", 0, 0, dir / "work", quiet);
    (void)std::system(("umount '" + target + "'").c_str());
    // "inner" shows the root again: listed, but not entered a second time.
    ASSERT_EQ(result.tree.size(), 2);
    // The tree has two nodes: inner, listed but not entered, and a.txt. The umount runs before
    // these checks so that a failure cannot leave the mount in place.
    EXPECT_EQ(result.tree.name(0), "inner");
    EXPECT_EQ(result.tree.node(0).childCount, 0);
}
