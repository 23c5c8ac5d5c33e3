/*
 * Provides a byte source over a memory span, one over an open regular file, and a buffered forward
 * cursor that reads any source. FileSource owns its descriptor: it closes it in the destructor and
 * passes it on when moved. ByteCursor keeps one window of the source in its buffer and refills
 * that window from the current position whenever the position leaves it.
 */
#include "scan/ByteSource.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::scan {

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    // An offset at or past the end gives 0 and leaves out untouched.
    if (offset >= m_bytes.size())
        return 0;
    const auto n = std::min<std::uint64_t>(out.size(), m_bytes.size() - offset);
    std::memcpy(out.data(), m_bytes.data() + offset, static_cast<std::size_t>(n));
    return static_cast<std::size_t>(n);
}

std::optional<FileSource> FileSource::open(const std::filesystem::path& path)
{
    // O_NONBLOCK keeps open from waiting on a FIFO or device before the regular-file check.
    // O_CLOEXEC keeps the descriptor out of child processes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st
    {
    };
    // The type is checked after open, so the descriptor must be closed on rejection.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return FileSource(fd, static_cast<std::uint64_t>(st.st_size));
}

FileSource::FileSource(FileSource&& other) noexcept : m_fd(other.m_fd), m_size(other.m_size)
{
    // -1 marks the moved-from object, so its destructor does not close the descriptor.
    other.m_fd = -1;
}

FileSource& FileSource::operator=(FileSource&& other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.m_fd;
        m_size = other.m_size;
        other.m_fd = -1;
    }
    return *this;
}

FileSource::~FileSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::size_t FileSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t n =
            ::pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        // A call interrupted by a signal is retried; end of file (0) or any other error stops the
        // loop with the bytes read so far.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

ByteCursor::ByteCursor(const ByteSource& source, std::size_t bufferSize)
    : m_source(source), m_buffer(new std::uint8_t[bufferSize]), m_bufferSize(bufferSize)
{
}

bool ByteCursor::fill()
{
    // No read is needed while the position lies inside the window. Example: with a window of 0 to
    // 16383, position 16384 triggers a new read at 16384.
    if (m_position >= m_windowStart && m_position < m_windowStart + m_windowLength)
        return true;
    m_windowStart = m_position;
    m_windowLength = m_source.readAt(m_position, std::span(m_buffer.get(), m_bufferSize));
    return m_windowLength > 0;
}

bool ByteCursor::peek(std::uint8_t& byte)
{
    if (!fill())
        return false;
    byte = m_buffer[static_cast<std::size_t>(m_position - m_windowStart)];
    return true;
}

bool ByteCursor::next(std::uint8_t& byte)
{
    if (!peek(byte))
        return false;
    ++m_position;
    ++m_bytesRead;
    return true;
}

std::size_t ByteCursor::read(std::span<std::uint8_t> out)
{
    std::size_t done = 0;
    while (done < out.size() && fill()) {
        const auto offset = static_cast<std::size_t>(m_position - m_windowStart);
        // Each copy is bounded by what remains in the window; the loop refills the window for the
        // rest.
        const std::size_t n = std::min(out.size() - done, m_windowLength - offset);
        std::memcpy(out.data() + done, m_buffer.get() + offset, n);
        done += n;
        m_position += n;
    }
    m_bytesRead += done;
    return done;
}

void ByteCursor::skip(std::uint64_t count)
{
    // The addition saturates at UINT64_MAX instead of wrapping, so later reads fail rather than
    // start again near 0.
    m_position = count > UINT64_MAX - m_position ? UINT64_MAX : m_position + count;
}

} // namespace qb::scan
