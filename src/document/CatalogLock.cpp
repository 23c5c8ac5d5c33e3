#include "document/CatalogLock.h"

#include "model/Error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qb::document {

std::filesystem::path CatalogLock::lockFileFor(const std::filesystem::path& catalogPath)
{
    std::filesystem::path lock = catalogPath;
    lock += ".lock";
    return lock;
}

CatalogLock::CatalogLock(const std::filesystem::path& catalogPath)
{
    const auto path = lockFileFor(catalogPath);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        // A folder we cannot write to holds a catalog we cannot write either.
        if (errno == EACCES || errno == EROFS || errno == EPERM)
            return;
        throw Error(ErrorCode::CannotWrite, {path.string()}, std::strerror(errno));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            throw Error(ErrorCode::CatalogLocked, {catalogPath.string()},
                        "another program holds " + path.string());
        throw Error(ErrorCode::CannotWrite, {path.string()}, std::strerror(err));
    }
    m_fd = fd;
}

CatalogLock::~CatalogLock()
{
    if (m_fd >= 0)
        ::close(m_fd); // closing the last descriptor releases the lock
}

CatalogLock::CatalogLock(CatalogLock&& other) noexcept : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

CatalogLock& CatalogLock::operator=(CatalogLock&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

} // namespace qb::document
