/*
 * Writes a page through a buffer to a file descriptor; only the first error's text is kept, so
 * close reports whether anything along the way failed.
 */
#include "features/HtmlPageFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qb::features {

HtmlPageFile::HtmlPageFile(const std::filesystem::path& path)
{
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
        // Short writes are looped over; EINTR retries, and a write of zero bytes counts as EIO.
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
