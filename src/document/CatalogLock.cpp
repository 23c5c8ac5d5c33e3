#include "document/CatalogLock.h"

#include "model/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::document {

std::filesystem::path CatalogLock::lockFileFor(const std::filesystem::path& catalogPath)
{
    // Through a symbolic link the lock is the target's, so that two names
    // of one catalog share it.
    std::error_code ec;
    std::filesystem::path lock = std::filesystem::weakly_canonical(catalogPath, ec);
    if (ec)
        lock = catalogPath;
    lock += ".lock";
    return lock;
}

namespace {

// Whether fd is still the file at path: a holder that let go removed it,
// and a lock on a removed file guards nothing.
bool stillThere(int fd, const std::filesystem::path& path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace

CatalogLock::CatalogLock(const std::filesystem::path& catalogPath) : m_path(lockFileFor(catalogPath))
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = ::open(m_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            // A folder we cannot write to holds a catalog we cannot write either.
            if (errno == EACCES || errno == EROFS || errno == EPERM)
                return;
            throw Error(ErrorCode::CannotWrite, {m_path.string()}, std::strerror(errno));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            ::close(fd);
            if (err == EWOULDBLOCK)
                throw Error(ErrorCode::CatalogLocked, {catalogPath.string()},
                            "another program holds " + m_path.string());
            throw Error(ErrorCode::CannotWrite, {m_path.string()}, std::strerror(err));
        }
        if (stillThere(fd, m_path)) {
            m_fd = fd;
            return;
        }
        ::close(fd); // taken from a holder that was letting go: try the new file
    }
    throw Error(ErrorCode::CatalogLocked, {catalogPath.string()}, "the lock file keeps changing");
}

CatalogLock::~CatalogLock()
{
    release();
}

void CatalogLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so nobody can lock the old file after us
    // and think they hold the catalog (they check that the file is still
    // there). Nothing is left beside the catalog.
    ::unlink(m_path.c_str());
    ::close(m_fd);
    m_fd = -1;
}

CatalogLock::CatalogLock(CatalogLock&& other) noexcept : m_path(std::move(other.m_path)), m_fd(other.m_fd)
{
    other.m_fd = -1;
}

CatalogLock& CatalogLock::operator=(CatalogLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_path = std::move(other.m_path);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

} // namespace qb::document
