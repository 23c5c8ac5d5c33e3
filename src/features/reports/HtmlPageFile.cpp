#include "features/reports/HtmlPageFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::features {

namespace {

int createNew(const char* path)
{
    return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// The page is always a new file of its own. Whatever is at its place is
// taken away first: a symbolic or hard link planted in the folder must not
// send the page into a file elsewhere. O_EXCL with O_NOFOLLOW makes sure no
// link that appears in between is followed either.
int openFresh(const char* path)
{
    int fd = createNew(path);
    if (fd >= 0 || errno != EEXIST)
        return fd;
    struct stat st
    {
    };
    if (::lstat(path, &st) != 0)
        return -1;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    if (::unlink(path) != 0)
        return -1;
    return createNew(path);
}

} // namespace

HtmlPageFile::HtmlPageFile(const std::filesystem::path& path)
{
    m_fd = openFresh(path.c_str());
    if (m_fd < 0)
        fail(errno);
    m_buffer.reserve(FlushBytes + 4096);
}

HtmlPageFile::~HtmlPageFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void HtmlPageFile::fail(int err)
{
    if (m_error.empty())
        m_error = std::strerror(err);
}

void HtmlPageFile::flush()
{
    if (m_fd < 0) {
        m_buffer.clear();
        return;
    }
    const char* data = m_buffer.data();
    std::size_t left = m_buffer.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, data, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            fail(n < 0 ? errno : EIO);
            ::close(m_fd);
            m_fd = -1;
            break;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    m_buffer.clear();
}

bool HtmlPageFile::close()
{
    flush();
    if (m_fd >= 0) {
        if (::close(m_fd) != 0)
            fail(errno);
        m_fd = -1;
    }
    return m_error.empty();
}

} // namespace qb::features
