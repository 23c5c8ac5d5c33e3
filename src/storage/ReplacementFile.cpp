/*
 * Builds a new version of a file beside its target and swaps it in with rename, so readers see
 * either the old contents or the complete new ones. The constructor resolves links, removes
 * temporaries left by dead writers, and opens an unnamed O_TMPFILE, falling back to a unique named
 * file where that is refused. Callers then write, may call startFlush, and end with commit or
 * abandon; the destructor abandons. commit carries over mode and group, flushes, names an unnamed
 * file through linkat, renames it over the target and syncs the folder. An exclusive flock on each
 * temporary file lets removeLeftovers tell live writers from dead ones.
 */
#include "storage/ReplacementFile.h"

#include "model/Error.h"
#include "storage/StorageError.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::storage {

namespace fs = std::filesystem;

namespace {

std::string systemError(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

fs::path folderOf(const fs::path& path)
{
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

[[noreturn]] void failWrite(const fs::path& target, const std::string& what, int error)
{
    // A size limit gets its own error code naming the target, rather than a generic write error.
    if (error == EFBIG)
        throw qb::Error(qb::ErrorCode::FileTooLarge, {target.string()}, std::strerror(error));
    throw WriteError(systemError(what, error));
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure to open or sync the folder is ignored; by this point the rename has already
    // happened.
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// "<name>.qbtmp-<pid>-<n>" beside the target.
fs::path tempName(const fs::path& target)
{
    // The pid keeps processes apart and the shared atomic counter keeps threads apart; O_EXCL
    // still catches any clash.
    static std::atomic<unsigned> counter{0};
    auto temp = target;
    temp += std::string(ReplacementFile::kTempMark) + std::to_string(::getpid()) + "-" +
            std::to_string(counter++);
    return temp;
}

} // namespace

fs::path resolveLinks(const fs::path& path)
{
    fs::path current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info
        {
        };
        // Stops at the first path that is not a link, or that lstat cannot see, so a dangling last
        // link gives the path it points to.
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        std::error_code ec;
        const fs::path next = fs::read_symlink(current, ec);
        if (ec)
            return current;
        // A relative link is taken from the link's own folder: /a/b pointing to ../c becomes
        // /a/../c.
        current = next.is_absolute() ? next : folderOf(current) / next;
    }
    throw WriteError("too many levels of symbolic links: " + path.string());
}

namespace {

std::atomic<unsigned> fileSizeSignals{0};
static_assert(std::atomic<unsigned>::is_always_lock_free);

void countFileSizeSignal(int)
{
    // Only a lock-free atomic add happens here, which a signal handler may do (see the
    // static_assert).
    fileSizeSignals.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

void ignoreFileSizeSignal()
{
    static std::once_flag once;
    // Installed once per process, however many files are written.
    std::call_once(once, [] {
        // A handler rather than SIG_IGN: the write still fails with EFBIG,
        // and programs started later get the default back.
        struct sigaction action
        {
        };
        action.sa_handler = &countFileSizeSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGXFSZ, &action, nullptr);
    });
}

unsigned fileSizeSignalCount()
{
    return fileSizeSignals.load(std::memory_order_relaxed);
}

ReplacementFile::ReplacementFile(const fs::path& target, Links links)
    : m_target(links == Links::Follow ? resolveLinks(target) : target)
{
    ignoreFileSizeSignal();
    // Leftovers are cleared before this writer creates its own temporary file.
    removeLeftovers(m_target);
    open();
}

ReplacementFile::~ReplacementFile()
{
    abandon();
}

void ReplacementFile::open()
{
    const fs::path folder = folderOf(m_target);
    // 0666 lets the umask decide, as for any new file of the user.
    m_fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (m_fd >= 0) {
        // Held until the file is gone: tells a later writer that the name
        // it has for a moment in commit() is still in use.
        ::flock(m_fd, LOCK_EX);
        return;
    }
    // These errors mean the kernel or file system cannot make unnamed files; any other error is a
    // real failure.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        failWrite(m_target, "cannot create a file in " + folder.string(), errno);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = tempName(m_target);
        // O_EXCL fails with EEXIST on a name already taken, and the next attempt uses the next
        // counter value.
        m_fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_tempPath = temp;
            // Held until the file is gone: tells a later writer it is ours.
            ::flock(m_fd, LOCK_EX);
            return;
        }
        if (errno != EEXIST)
            failWrite(m_target, "cannot create " + temp.string(), errno);
    }
    throw WriteError("cannot create a temporary file beside " + m_target.string());
}

fs::path ReplacementFile::writePath() const
{
    if (!m_tempPath.empty())
        return m_tempPath;
    return "/proc/self/fd/" + std::to_string(m_fd);
}

void ReplacementFile::write(std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    // Loops over partial writes and retries on EINTR; a zero-byte write is reported as EIO so the
    // loop cannot spin.
    while (done < bytes.size()) {
        const auto n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            failWrite(m_target, "cannot write beside " + m_target.string(), n < 0 ? errno : EIO);
        done += static_cast<std::size_t>(n);
    }
}

void ReplacementFile::startFlush()
{
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void ReplacementFile::carryOverMode()
{
    struct stat old
    {
    };
    // A target that does not exist yet has no mode to copy, so the new file keeps the umask's
    // mode.
    if (::stat(m_target.c_str(), &old) != 0)
        return;
    // The group first: changing it may clear set-id bits that fchmod restores.
    [[maybe_unused]] const int ignored = ::fchown(m_fd, static_cast<uid_t>(-1), old.st_gid);
    ::fchmod(m_fd, old.st_mode & 07777);
}

void ReplacementFile::linkIntoPlace()
{
    // A file from the named fallback already has its temporary name.
    if (!m_tempPath.empty())
        return;
    // Named only for the moment between link and rename.
    const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path temp = tempName(m_target);
        // Through /proc as any user may; directly where /proc is missing
        // and the process may link an open file (AT_EMPTY_PATH).
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && ::linkat(m_fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0)) {
            m_tempPath = temp;
            return;
        }
        if (errno != EEXIST)
            failWrite(m_target, "cannot link the new " + m_target.string(), errno);
    }
    throw WriteError("cannot link the new " + m_target.string());
}

void ReplacementFile::commit(bool flushToDisk)
{
    carryOverMode();
    // The flush comes before the rename, so the target name never points at data that is not yet
    // on disk.
    if (flushToDisk && ::fsync(m_fd) != 0)
        failWrite(m_target, "cannot flush the new " + m_target.string(), errno);
    linkIntoPlace();
    // If the rename fails, m_tempPath is still set, so abandon (or the destructor) unlinks the
    // temporary name.
    if (::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
        failWrite(m_target, "cannot replace " + m_target.string(), errno);
    // Cleared so that a later abandon cannot unlink a name that another writer may have taken
    // since.
    m_tempPath.clear();
    ::close(m_fd);
    m_fd = -1;
    // Syncing the folder makes the rename itself durable.
    if (flushToDisk)
        syncFolder(folderOf(m_target));
}

void ReplacementFile::abandon()
{
    // An unnamed file has no name to unlink; it disappears when its descriptor closes. Calling
    // abandon twice does no harm.
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void ReplacementFile::removeLeftovers(const fs::path& target)
{
    const fs::path folder = folderOf(target);
    const std::string prefix = target.filename().string() + kTempMark;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) != prefix)
            continue;
        // O_NOFOLLOW skips symbolic links with a matching name, and O_NONBLOCK keeps a FIFO from
        // blocking the open.
        const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info
        {
        };
        // A writer still at work holds its lock; a killed one holds none.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace qb::storage
