/*
 * Tests where a scan stops. The cases are symbolic links whose targets leave the scanned folder,
 * folder-level and files-per-folder limits against the scan-all flags, and folders the user cannot
 * open. Also covered are kernel file systems such as /proc and devtmpfs, and ZIP entry names
 * stored in a DOS code page. The ScanBoundaries fixture gives each test empty disc and work
 * folders and scans disc with whatever options the test has set. The file-system tests read the
 * live /proc, /dev and mount table, and skip or stop early where the machine lacks the layout they
 * check.
 */
#include "ScanTestSupport.h"
#include "TestSupport.h"
#include "platform/MountTable.h"
#include "scan/DiscScanner.h"
#include "scan/FolderInventory.h"
#include "scan/KernelFileSystems.h"
#include "scan/ZipListing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

namespace {

namespace fs = std::filesystem;
using qb::model::DiscTree;
using qb::scan::DiscScanner;
using qb::scan::FolderInventory;
using qb::scan::KernelFileSystems;
using qb::scan::ScanOptions;
using qb::scan::ScanResult;
using qb::scantest::RecordingProgress;
using qb::test::TempDir;
using qb::test::writeFileText;

class ScanBoundaries : public ::testing::Test
{
protected:
    TempDir temp;
    fs::path disc = temp / "disc";
    fs::path work = temp / "work";
    ScanOptions options;

    // Both folders exist before any test body runs; tests fill disc, and scan() writes into work.
    void SetUp() override
    {
        fs::create_directories(disc);
        fs::create_directories(work);
    }

    ScanResult scan()
    {
        RecordingProgress progress;
        return DiscScanner(options).scan(disc, 0, 0, work, progress);
    }

    // File names in the order of the records file, so a test sees which files were read and not
    // just listed.
    std::vector<std::string> recordNames(const ScanResult& r)
    {
        std::vector<std::string> names;
        for (const auto& record : qb::scantest::readRecords(r.recordsFile))
            names.push_back(record.fileName);
        return names;
    }

    // Names of all tree nodes, folders and files alike, in index order.
    std::vector<std::string> treeNames(const ScanResult& r)
    {
        std::vector<std::string> names;
        for (DiscTree::Index i = 0; i < r.tree.size(); ++i)
            names.emplace_back(r.tree.name(i));
        return names;
    }
};

} // namespace

TEST_F(ScanBoundaries, LinksAreListedButReadOnlyInsideTheScannedFolder)
{
    fs::create_directories(temp / "outside");
    writeFileText(temp / "outside" / "secret.txt", "not for the catalog\n");
    fs::create_directories(disc / "docs");
    writeFileText(disc / "docs" / "real.txt", "inside\n");
    // readme.txt points by absolute path outside disc, same.txt points by relative path to a file
    // inside it, and sneaky.nfo starts inside disc but climbs out through ".." parts.
    fs::create_symlink(temp / "outside" / "secret.txt", disc / "readme.txt");
    fs::create_symlink("docs/real.txt", disc / "same.txt");
    fs::create_symlink("../disc/docs/../../outside/secret.txt", disc / "sneaky.nfo");

    const ScanResult r = scan();
    // All three links are listed as entries. The folder docs comes first, followed by its child
    // real.txt, before the root's files.
    EXPECT_EQ(treeNames(r),
              (std::vector<std::string>{"docs", "real.txt", "readme.txt", "same.txt", "sneaky.nfo"}));
    // Only real.txt and same.txt, whose targets resolve inside disc, get records; the two links
    // that resolve to outside/secret.txt get none.
    EXPECT_EQ(recordNames(r), (std::vector<std::string>{"real.txt", "same.txt"}));
}

TEST_F(ScanBoundaries, ScanAllFlagsDoNotOverrideTheLimits)
{
    fs::create_directories(disc / "top" / "sub");
    writeFileText(disc / "top" / "sub" / "deep.txt", "x\n");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        writeFileText(disc / name, "x\n");
    options.scanAllFolders = true;
    options.scanAllFiles = true;
    // The scan-all flags are on, yet level 0 and two files per folder still cut the tree. sub is
    // named but deep.txt is not, and c.txt, the third root file, is dropped.
    options.folderLevel = 0;
    options.filesPerFolder = 2;
    const ScanResult r = scan();
    EXPECT_EQ(treeNames(r), (std::vector<std::string>{"top", "sub", "a.txt", "b.txt"}));
}

TEST_F(ScanBoundaries, UnreadableFoldersAreListedAndCounted)
{
    fs::create_directories(disc / "open");
    fs::create_directories(disc / "closed" / "inner");
    writeFileText(disc / "open" / "a.txt", "x\n");
    ::chmod(disc.c_str(), 0755);
    ::chmod(temp.path().c_str(), 0755);
    ::chmod((disc / "closed").c_str(), 0);

    // Permissions do not stop root: read as another user in a child.
    int pipeFds[2];
    // Root ignores permission bits, so the inventory runs in a forked child that first switches to
    // group and user 65534 when running as root, and exits with 3 if the switch fails. disc and
    // temp were set to 0755 above so that user can still reach disc.
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        RecordingProgress progress;
        FolderInventory inventory;
        inventory.read(disc, 32, progress);
        // The report is the unreadable count followed by the folder names. closed/inner is never
        // reached, so only closed is counted.
        std::string report = std::to_string(inventory.unreadableCount());
        for (const auto& name : inventory.unreadableFolders())
            report += " " + name;
        [[maybe_unused]] const auto n = ::write(pipeFds[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    char buffer[256] = {};
    // Reads at most 255 bytes, so the buffer keeps its final zero; n is -1 on error and is clamped
    // to 0 below.
    const auto n = ::read(pipeFds[0], buffer, sizeof buffer - 1);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod((disc / "closed").c_str(), 0755);
    // The mode of closed was restored before this assert, so TempDir can remove it even when the
    // assert fails.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(n, 0))), "1 closed");
}

TEST(ScanFileSystems, OtherFileSystemsAreReadButKernelOnesOnlyListed)
{
    struct statfs proc
    {
    };
    // The statfs type of /proc must be recognised as a kernel file system, and the temp folder's
    // type must not.
    ASSERT_EQ(::statfs("/proc", &proc), 0);
    EXPECT_TRUE(qb::scan::KernelFileSystems::isKernelMagic(static_cast<long>(proc.f_type)));
    TempDir temp;
    struct statfs tmp
    {
    };
    ASSERT_EQ(::statfs(temp.path().c_str(), &tmp), 0);
    EXPECT_FALSE(qb::scan::KernelFileSystems::isKernelMagic(static_cast<long>(tmp.f_type)));

    // /dev/shm (tmpfs) is another file system than /dev; /dev/pts is the
    // kernel's own.
    struct stat dev
    {
    }, shm{}, pts{};
    // Skipped where /dev/shm is missing or shares the device of /dev, since then the two cannot be
    // told apart.
    if (::stat("/dev", &dev) != 0 || ::stat("/dev/shm", &shm) != 0 || ::stat("/dev/pts", &pts) != 0 ||
        dev.st_dev == shm.st_dev)
        GTEST_SKIP() << "no /dev/shm mount here";
    RecordingProgress progress;
    FolderInventory inventory;
    ASSERT_TRUE(inventory.read("/dev", 0, progress));
    const auto& root = inventory.rootListing();
    // -2 is left when a name is absent from the root listing of /dev, and then the shm check
    // fails.
    std::int32_t shmListing = -2, ptsListing = -2;
    for (std::uint32_t i = 0; i < root.folderCount; ++i) {
        const auto& e = inventory.entry(root.first + i);
        if (inventory.name(e) == "shm")
            shmListing = e.listing;
        if (inventory.name(e) == "pts")
            ptsListing = e.listing;
    }
    // shm sits on its own tmpfs and gets a listing index, so it was read; pts is a kernel file
    // system and stays NotRead.
    EXPECT_GE(shmListing, 0);
    EXPECT_EQ(ptsListing, FolderInventory::NotRead);

    // Where /dev is devtmpfs, its own sub-folders (block, char, ...) are
    // only listed, though statfs calls it tmpfs.
    const auto table = KernelFileSystems::fromMountInfo([] {
        std::string text;
        qb::platform::readSmallFile("/proc/self/mountinfo", text);
        return text;
    }());
    if (!table.listOnly(dev.st_dev, -1))
        return;
    for (std::uint32_t i = 0; i < root.folderCount; ++i) {
        const auto& e = inventory.entry(root.first + i);
        struct stat sub
        {
        };
        const auto path = "/dev/" + std::string(inventory.name(e));
        // Links are skipped, and lstat does not follow them. Only sub-folders on the same device
        // as /dev must stay unread, because mounts such as shm sit on other devices.
        if (!e.isLink && ::lstat(path.c_str(), &sub) == 0 && sub.st_dev == dev.st_dev) {
            EXPECT_EQ(e.listing, FolderInventory::NotRead) << path;
        }
    }
}

// statfs gives devtmpfs the type of tmpfs; the mount table tells them
// apart. A device the table does not know falls back to statfs.
TEST(ScanFileSystems, TheMountTableDecidesWhichFoldersAreOnlyListed)
{
    // Each line follows the mountinfo layout: mount id, parent id, major:minor device, root, mount
    // point and options, then the file-system type after the dash.
    const auto table = KernelFileSystems::fromMountInfo(
        "23 27 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw,mode=755\n"
        "25 23 0:23 / /dev/shm rw,relatime - tmpfs tmpfs rw\n"
        "22 27 0:21 / /proc rw,nosuid - proc proc rw\n"
        "36 31 0:33 / /sys/fs/cgroup/devices rw,relatime - cgroup cgroup rw,devices\n"
        "40 27 0:40 / /sys/kernel/debug rw - debugfs debugfs rw\n");
    // devtmpfs, proc, cgroup and debugfs are list-only; the tmpfs at 0:23 is not.
    EXPECT_TRUE(table.listOnly(makedev(0, 6), -1));
    EXPECT_FALSE(table.listOnly(makedev(0, 23), -1));
    EXPECT_TRUE(table.listOnly(makedev(0, 21), -1));
    EXPECT_TRUE(table.listOnly(makedev(0, 33), -1));
    EXPECT_TRUE(table.listOnly(makedev(0, 40), -1));
    const int proc = ::open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(proc, 0);
    // Device 0:99 is not in the table, so the answer comes from statfs on the given descriptor,
    // which here is /proc.
    EXPECT_TRUE(table.listOnly(makedev(0, 99), proc));
    ::close(proc);

    // A scanned folder whose file system the table calls devtmpfs keeps its
    // sub-folders unread; called tmpfs, they are read.
    TempDir temp;
    fs::create_directories(temp / "disc" / "inner");
    writeFileText(temp / "disc" / "inner" / "file.txt", "x");
    struct stat st
    {
    };
    ASSERT_EQ(::stat((temp / "disc").c_str(), &st), 0);
    // The mount line below uses the real device number of the temp folder, so the inventory treats
    // that folder's file system as whichever type the line names.
    const std::string device = std::to_string(major(st.st_dev)) + ":" + std::to_string(minor(st.st_dev));
    for (const std::string type : {"devtmpfs", "tmpfs"}) {
        RecordingProgress progress;
        FolderInventory inventory;
        inventory.useMountInfo("30 1 " + device + " / " + temp.path().string() + " rw - " + type + " " +
                               type + " rw\n");
        ASSERT_TRUE(inventory.read(temp / "disc", 8, progress));
        const auto& root = inventory.rootListing();
        ASSERT_EQ(root.folderCount, 1u);
        const auto listing = inventory.entry(root.first).listing;
        if (type == "devtmpfs")
            EXPECT_EQ(listing, FolderInventory::NotRead);
        else
            EXPECT_GE(listing, 0);
    }
}

TEST(ZipNames, StoredBytesAreKeptAndAnEmptyFileIsNoArchive)
{
    TempDir dir;
    // "Привет.txt" in the DOS Cyrillic code page, without the UTF-8 flag.
    const std::string cp866 = "\x8f\xe0\xa8\xa2\xa5\xe2.txt";
    int error = 0;
    zip_t* z = zip_open((dir / "ru.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    static const char data[] = "abc";
    // zip_file_add with no flags stores the name bytes as given. data is static because libzip
    // reads the buffer when zip_close writes the archive.
    ASSERT_GE(zip_file_add(z, cp866.c_str(), zip_source_buffer(z, data, 3, 0), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    // The listing keeps the stored bytes unconverted, with a single space as the root folder and 3
    // as the size.
    EXPECT_EQ(qb::scan::ZipListing::list(dir / "ru.zip"), std::vector<std::string>{cp866 + ", ,3"});

    qb::test::writeFileText(dir / "empty.zip", "");
    // A zero-byte file is not taken as an empty archive; it gives the error line.
    EXPECT_EQ(qb::scan::ZipListing::list(dir / "empty.zip"), std::vector<std::string>{"Error,Error,Error"});
}
