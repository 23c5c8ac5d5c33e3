/*
 * Writes a scan's records to a file: append encodes each record into an in-memory ArchiveWriter
 * and writes the buffer out once 256 KiB have gathered; finish writes the rest and closes. Only
 * after finish succeeds does the destructor leave the file in place; any other end removes it.
 */
#include "scan/RecordsFile.h"

#include "scan/ScanError.h"
#include "storage/RecordCodec.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qb::scan {
namespace {

constexpr std::size_t FlushThreshold = 256 * 1024;

// Reads errno, so it has to be called right after the call that failed.
std::string failure(const std::string& what, const std::filesystem::path& path)
{
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

std::string RecordsFile::fileName(int collection, int disc)
{
    return std::to_string(collection) + "_" + std::to_string(disc) + ".obj";
}

RecordsFile::RecordsFile(std::filesystem::path path) : m_path(std::move(path))
{
    // O_TRUNC makes a leftover file of the same collection and disc start empty.
    m_fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (m_fd < 0)
        throw ScanError(failure("Cannot create the records file", m_path));
}

RecordsFile::~RecordsFile()
{
    if (!m_finished)
        removeFile();
}

void RecordsFile::append(const model::CFileObject& record)
{
    storage::writeFileObject(m_buffer, record);
    ++m_count;
    // Checked after each record, so the buffer can pass the threshold by up to one record before
    // it is written.
    if (m_buffer.size() >= FlushThreshold)
        flush();
}

void RecordsFile::flush()
{
    const std::vector<std::uint8_t> bytes = m_buffer.take();
    // A new writer replaces the taken one for the records that follow.
    m_buffer = storage::ArchiveWriter();
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Partial writes continue from where they stopped; an interrupted call is retried, and a
        // return of 0 counts as failure so the loop cannot spin.
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ScanError(failure("Cannot write the records file", m_path));
        done += static_cast<std::size_t>(n);
    }
}

void RecordsFile::finish()
{
    flush();
    const int fd = m_fd;
    // Cleared before closing, so if close fails and the destructor runs, removeFile does not close
    // the descriptor a second time.
    m_fd = -1;
    if (::close(fd) != 0)
        throw ScanError(failure("Cannot write the records file", m_path));
    m_finished = true;
}

void RecordsFile::removeFile()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    std::error_code ec;
    std::filesystem::remove(m_path, ec);
}

} // namespace qb::scan
