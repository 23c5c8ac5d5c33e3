/*
 * Checks that saves replace files atomically and fail without leaving damage. writeFileAtomically
 * and ReplacementFile are tested for keeping mode and group, writing through symlinks, clearing
 * temporary files left by dead writers, and leaving nothing behind when a write is abandoned or
 * hits a file size limit. CatalogFile is tested for refusing values the format cannot hold before
 * it touches the disk, for tree depth limits on both writing and reading, and for rejecting a huge
 * non-catalog file under a tight memory limit. Limits are set only in forked children so the test
 * process is unaffected.
 */
#include "ErrorOf.h"
#include "SampleCatalog.h"
#include "TestSupport.h"
#include "storage/AtomicFile.h"
#include "storage/CatalogFile.h"
#include "storage/RecordCodec.h"
#include "storage/ReplacementFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qb::storage;
using namespace qb::model;
using qb::test::errorOf;
namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

// Keeps only the permission bits, including setuid, setgid and sticky, so the result compares
// directly with values such as 0600.
mode_t modeOf(const fs::path& path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}

// Counts every entry, temporary files included, which lets the tests prove that nothing was left
// behind.
std::size_t entriesIn(const fs::path& folder)
{
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++n;
    return n;
}

} // namespace

TEST(SaveSafety, ModeAndGroupOfTheReplacedFileSurvive)
{
    qb::test::TempDir dir;
    const auto path = dir / "c.sav";
    qb::test::writeFileText(path, "old");
    // 0600 differs from the usual default for new files, so an unchanged mode shows the
    // replacement copied it.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    if (::geteuid() == 0) {
        // Changing the group needs root, so the group check runs only as root.
        ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), 4), 0); // not the group new files get
    }
    writeFileAtomically(path, bytesOf("new"));
    EXPECT_EQ(modeOf(path), 0600u);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    if (::geteuid() == 0) {
        EXPECT_EQ(info.st_gid, 4u);
    }
    EXPECT_EQ(qb::test::readFileBytes(path), bytesOf("new"));
}

TEST(SaveSafety, SavingThroughALinkWritesItsTarget)
{
    qb::test::TempDir dir;
    fs::create_directory(dir / "real");
    qb::test::writeFileText(dir / "real" / "c.sav", "old");
    // One link is relative and points to an existing file; the other is absolute and points to a
    // file that does not exist yet.
    fs::create_symlink("real/c.sav", dir / "link.sav");
    fs::create_symlink(dir / "real" / "absent.sav", dir / "dangling.sav");

    writeFileAtomically(dir / "link.sav", bytesOf("new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.sav"));
    EXPECT_EQ(qb::test::readFileBytes(dir / "real" / "c.sav"), bytesOf("new"));

    writeFileAtomically(dir / "dangling.sav", bytesOf("made"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.sav"));
    EXPECT_EQ(qb::test::readFileBytes(dir / "real" / "absent.sav"), bytesOf("made"));
}

TEST(SaveSafety, LeftoversOfDeadWritersGoButLiveOnesStay)
{
    qb::test::TempDir dir;
    const auto target = dir / "c.sav";
    // Both leftovers carry the writer's temporary mark after the target name, while `other` has a
    // similar name without the mark.
    const auto dead = fs::path(target.string() + ReplacementFile::kTempMark + "1-0");
    const auto live = fs::path(target.string() + ReplacementFile::kTempMark + "2-0");
    const auto other = dir / "c.sav.tmp-not-ours";
    qb::test::writeFileText(dead, "half a catalog");
    qb::test::writeFileText(live, "being written");
    qb::test::writeFileText(other, "x");
    // Holding an exclusive flock on the live leftover marks it as in use, so the save must leave
    // it alone while it clears the unlocked one.
    const int holder = ::open(live.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    writeFileAtomically(target, bytesOf("new"));
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    ::close(holder);
}

TEST(SaveSafety, AFailedOrAbandonedWriteLeavesNothing)
{
    qb::test::TempDir dir;
    const auto target = dir / "c.sav";
    qb::test::writeFileText(target, "old");
    {
        // The file goes out of scope without a commit, so its temporary file must be removed and
        // the target left as it was.
        ReplacementFile file(target);
        file.write(bytesOf("never committed"));
    }
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    EXPECT_EQ(qb::test::readFileBytes(target), bytesOf("old"));
}

TEST(SaveSafety, AFileSizeLimitFailsTheSaveWithFileTooLarge)
{
    qb::test::TempDir dir;
    const auto target = dir / "c.sav";
    qb::test::writeFileText(target, "old");
    // In a child, so the limit stays there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A 4096-byte limit is far below the 100000 bytes written; the exit code reports whether
        // the save failed with FileTooLarge.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::vector<std::uint8_t> big(100000, 'x');
        const auto code = errorOf([&] { writeFileAtomically(target, big); });
        ::_exit(code == qb::ErrorCode::FileTooLarge ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The child must exit normally instead of dying from the limit's signal, which means the save
    // has to report the overrun as an error.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(qb::test::readFileBytes(target), bytesOf("old"));
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(SaveSafety, ValuesTheFileCannotHoldAreRefusedBeforeWriting)
{
    qb::test::TempDir dir;
    const auto path = dir / "c.sav";
    Catalog good = qb::test::makeSampleCatalog();
    CatalogFile::save(good, path);
    const auto before = qb::test::readFileBytes(path);

    Catalog negative = qb::test::makeSampleCatalog();
    // A negative format cannot be stored in the file, so the save is refused before anything is
    // written.
    negative.other().lists.at(0).column(0).format = -5;
    EXPECT_EQ(errorOf([&] { CatalogFile::save(negative, path); }), qb::ErrorCode::CatalogCannotCarry);

    Catalog deep;
    deep.addDiscCollection("A");
    Disc disc;
    disc.name = "deep";
    DiscTree::Index parent = DiscTree::None;
    // 2100 levels is deeper than the 2048 the reader accepts, so saving this tree is refused as
    // well.
    for (int level = 0; level < 2100; ++level)
        parent = disc.tree.append(parent, "d", 1, 1);
    disc.tree.finish();
    deep.collection(0).discs.push_back(std::move(disc));
    EXPECT_EQ(errorOf([&] { CatalogFile::save(deep, path); }), qb::ErrorCode::CatalogCannotCarry);

    EXPECT_EQ(qb::test::readFileBytes(path), before);
    EXPECT_EQ(entriesIn(dir.path()), 1u);
}

TEST(SaveSafety, ATreeDeeperThanAnyFileSystemIsDamage)
{
    Catalog catalog;
    catalog.addDiscCollection("A");
    Disc disc;
    disc.name = "deep";
    DiscTree::Index parent = DiscTree::None;
    for (int level = 0; level < 2048; ++level)
        parent = disc.tree.append(parent, "d", 1, 1);
    disc.tree.finish();
    catalog.collection(0).discs.push_back(std::move(disc));
    // Round-trips a tree at exactly the depth limit through serialize and parse.
    const auto bytes = CatalogFile::serialize(catalog); // 2,048 levels: the deepest real tree
    EXPECT_EQ(CatalogFile::parse(bytes).collection(0).discs[0].tree.size(), 2048);

    // One level more, written by hand: refused on reading.
    for (const int levels : {2048, 2049}) {
        qb::test::Bytes stream;
        for (int level = 0; level < levels; ++level)
            stream.text("d").i32(1).i32(1).i32(level + 1 < levels ? 1 : 0);
        ArchiveReader in(stream.data());
        DiscTree read;
        // 2048 levels read fine; 2049 levels, built by hand because saving refuses them, must fail
        // on reading.
        if (levels == 2048) {
            EXPECT_NO_THROW(readTree(in, 1, read));
        } else {
            EXPECT_THROW(readTree(in, 1, read), ReadError);
        }
    }
}

TEST(SaveSafety, AHugeFileThatIsNoCatalogFailsAtOnceInLittleMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "address limits do not mix with the address sanitizer";
#else
    qb::test::TempDir dir;
    const auto path = dir / "sparse.sav";
    // ftruncate extends the file without writing any data, so it takes little real disk space.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 3900ll * 1024 * 1024), 0); // 3.9 GB of holes
    ::close(fd);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A 1 GiB address space cannot hold the file's 3.9 GB, so load must reject it without
        // reading it all.
        const rlimit limit{1ull << 30, 1ull << 30};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            // Exit 0 means a ReadError at offset 0, 1 means a ReadError elsewhere, 2 means another
            // exception, and 3 means the load succeeded.
            CatalogFile::load(path);
        } catch (const ReadError& e) {
            ::_exit(e.offset() == 0 ? 0 : 1);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}
