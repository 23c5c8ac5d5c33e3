/*
 * Lets libzip read and rewrite one archive file through plain POSIX calls. libzip calls callback
 * with a command, callback passes it to one FileSource, and FileSource answers it. Reading uses a
 * descriptor opened on OPEN and closed on CLOSE. Writing goes to a ReplacementFile made on
 * BEGIN_WRITE, whose descriptor serves WRITE, SEEK_WRITE and TELL_WRITE until COMMIT_WRITE or
 * ROLLBACK_WRITE drops it. Each failure stores a libzip code and errno in m_error and returns -1,
 * and libzip reads that record back with the ERROR command.
 */
#include "storage/ZipFileSource.h"

#include "model/Error.h"
#include "storage/ReplacementFile.h"
#include "storage/StorageError.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::storage {
namespace {

// The 22 bytes of a ZIP file without members: an end-of-central-directory
// record with all counts and offsets zero.
constexpr std::array<std::uint8_t, 22> kEmptyArchive = {0x50, 0x4B, 0x05, 0x06};

class FileSource final
{
public:
    explicit FileSource(std::filesystem::path path) : m_path(std::move(path)) { zip_error_init(&m_error); }
    // Releases the read descriptor and any uncommitted replacement, so a source freed in mid-write
    // leaks neither.
    ~FileSource()
    {
        closeRead();
        rollbackWrite();
        zip_error_fini(&m_error);
    }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    zip_int64_t handle(void* data, zip_uint64_t len, zip_source_cmd_t cmd);

private:
    // Records the code pair for the ERROR command and returns the -1 that a failing command
    // reports.
    zip_int64_t fail(int zipError, int systemError = 0)
    {
        zip_error_set(&m_error, zipError, systemError);
        return -1;
    }

    zip_int64_t openRead();
    zip_int64_t read(void* data, zip_uint64_t len);
    void closeRead();
    zip_int64_t stat(void* data, zip_uint64_t len);
    zip_int64_t seek(int fd, void* data, zip_uint64_t len, int zipErrorOnFailure);
    zip_int64_t tell(int fd, int zipErrorOnFailure);
    zip_int64_t beginWrite();
    zip_int64_t write(const void* data, zip_uint64_t len);
    zip_int64_t commitWrite();
    void rollbackWrite();
    zip_int64_t writeEmptyArchive();

    std::filesystem::path m_path;
    // Owns the new archive from BEGIN_WRITE until it is committed or rolled back; null otherwise.
    std::unique_ptr<ReplacementFile> m_replacement;
    int m_readFd = -1;
    // Borrowed from m_replacement and cleared whenever that is reset, so it is -1 exactly when no
    // write is pending.
    int m_writeFd = -1;
    zip_error_t m_error;
};

// SEEK and TELL act on the read descriptor and their _WRITE forms on the replacement's; unknown
// commands fail with ZIP_ER_OPNOTSUPP.
zip_int64_t FileSource::handle(void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        return openRead();
    case ZIP_SOURCE_READ:
        return read(data, len);
    case ZIP_SOURCE_CLOSE:
        closeRead();
        return 0;
    case ZIP_SOURCE_STAT:
        return stat(data, len);
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m_error, data, len);
    case ZIP_SOURCE_SEEK:
        return seek(m_readFd, data, len, ZIP_ER_SEEK);
    case ZIP_SOURCE_TELL:
        return tell(m_readFd, ZIP_ER_TELL);
    case ZIP_SOURCE_BEGIN_WRITE:
        return beginWrite();
    case ZIP_SOURCE_WRITE:
        return write(data, len);
    case ZIP_SOURCE_SEEK_WRITE:
        return seek(m_writeFd, data, len, ZIP_ER_SEEK);
    case ZIP_SOURCE_TELL_WRITE:
        return tell(m_writeFd, ZIP_ER_TELL);
    case ZIP_SOURCE_COMMIT_WRITE:
        return commitWrite();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        rollbackWrite();
        return 0;
    case ZIP_SOURCE_REMOVE:
        return writeEmptyArchive();
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_WRITABLE;
    case ZIP_SOURCE_FREE:
        return 0;
    default:
        return fail(ZIP_ER_OPNOTSUPP);
    }
}

// Closes any earlier reader first, so a second OPEN leaks nothing. Only a regular file passes;
// anything else is closed and reported as ZIP_ER_OPEN with EINVAL, after which O_NONBLOCK is
// cleared for ordinary reads.
zip_int64_t FileSource::openRead()
{
    closeRead();
    // Without blocking, so that a pipe in the container's place cannot hang us.
    m_readFd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_readFd < 0)
        return fail(ZIP_ER_OPEN, errno);
    struct stat info = {};
    if (::fstat(m_readFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        closeRead();
        return fail(ZIP_ER_OPEN, EINVAL);
    }
    ::fcntl(m_readFd, F_SETFL, ::fcntl(m_readFd, F_GETFL) & ~O_NONBLOCK);
    return 0;
}

// Reads until len bytes are in or end of file, retrying reads cut short by a signal. For example,
// asking for 100 bytes with 40 left returns 40, and the next READ returns 0.
zip_int64_t FileSource::read(void* data, zip_uint64_t len)
{
    auto* out = static_cast<char*>(data);
    zip_uint64_t done = 0;
    while (done < len) {
        const ssize_t n = ::read(m_readFd, out + done, len - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(ZIP_ER_READ, errno);
        if (n == 0)
            break;
        done += static_cast<zip_uint64_t>(n);
    }
    return static_cast<zip_int64_t>(done);
}

void FileSource::closeRead()
{
    if (m_readFd >= 0)
        ::close(m_readFd);
    m_readFd = -1;
}

zip_int64_t FileSource::stat(void* data, zip_uint64_t len)
{
    auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &m_error);
    if (st == nullptr)
        return -1;
    struct stat info = {};
    // With a reader open, fstat describes the file actually being read even if the path was
    // replaced since; before OPEN the path is examined.
    const int rc = m_readFd >= 0 ? ::fstat(m_readFd, &info) : ::stat(m_path.c_str(), &info);
    if (rc != 0)
        return fail(ZIP_ER_READ, errno); // libzip takes ENOENT as "no archive yet"
    if (!S_ISREG(info.st_mode))
        return fail(ZIP_ER_OPEN, EINVAL); // a pipe, a device or a folder is no archive of ours
    zip_stat_init(st);
    st->size = static_cast<zip_uint64_t>(info.st_size);
    st->mtime = info.st_mtime;
    st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
    return sizeof(zip_stat_t);
}

// Shared by SEEK and SEEK_WRITE. ZIP_SOURCE_GET_ARGS rejects a len that does not match the
// argument struct. An EINVAL from lseek becomes ZIP_ER_INVAL, and other failures use the caller's
// code.
zip_int64_t FileSource::seek(int fd, void* data, zip_uint64_t len, int zipErrorOnFailure)
{
    auto* args = ZIP_SOURCE_GET_ARGS(zip_source_args_seek_t, data, len, &m_error);
    if (args == nullptr)
        return -1;
    if (fd < 0)
        return fail(ZIP_ER_INTERNAL);
    if (::lseek(fd, static_cast<off_t>(args->offset), args->whence) < 0)
        return fail(errno == EINVAL ? ZIP_ER_INVAL : zipErrorOnFailure, errno);
    return 0;
}

zip_int64_t FileSource::tell(int fd, int zipErrorOnFailure)
{
    const off_t position = fd < 0 ? -1 : ::lseek(fd, 0, SEEK_CUR);
    return position < 0 ? fail(zipErrorOnFailure, errno) : static_cast<zip_int64_t>(position);
}

// Discards any earlier uncommitted replacement first. A qb::Error is reported as EFBIG and a
// WriteError as its errno, or EIO when errno is 0; both use ZIP_ER_TMPOPEN.
zip_int64_t FileSource::beginWrite()
{
    rollbackWrite();
    try {
        m_replacement = std::make_unique<ReplacementFile>(m_path);
    } catch (const qb::Error&) {
        return fail(ZIP_ER_TMPOPEN, EFBIG);
    } catch (const WriteError&) {
        return fail(ZIP_ER_TMPOPEN, errno != 0 ? errno : EIO);
    }
    m_writeFd = m_replacement->fd();
    return 0;
}

zip_int64_t FileSource::write(const void* data, zip_uint64_t len)
{
    const auto* in = static_cast<const char*>(data);
    zip_uint64_t done = 0;
    while (done < len) {
        const ssize_t n = ::write(m_writeFd, in + done, len - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(ZIP_ER_WRITE, errno); // EFBIG past a file-size limit
        done += static_cast<zip_uint64_t>(n);
    }
    return static_cast<zip_int64_t>(done);
}

// On success the replacement and its descriptor are released. On failure they are discarded too: a
// qb::Error becomes ZIP_ER_WRITE with EFBIG, and a WriteError becomes ZIP_ER_RENAME with its
// errno.
zip_int64_t FileSource::commitWrite()
{
    if (!m_replacement)
        return fail(ZIP_ER_INTERNAL);
    try {
        m_replacement->commit();
    } catch (const qb::Error&) {
        rollbackWrite();
        return fail(ZIP_ER_WRITE, EFBIG);
    } catch (const WriteError&) {
        // errno is read before rollbackWrite, whose cleanup could overwrite it.
        const int err = errno != 0 ? errno : EIO;
        rollbackWrite();
        return fail(ZIP_ER_RENAME, err);
    }
    m_replacement.reset();
    m_writeFd = -1;
    return 0;
}

void FileSource::rollbackWrite()
{
    m_replacement.reset();
    m_writeFd = -1;
}

// REMOVE takes the same begin, write and commit path as a save, so the empty archive replaces the
// file in the same way; each step sets m_error when it fails.
zip_int64_t FileSource::writeEmptyArchive()
{
    if (beginWrite() < 0)
        return -1;
    if (write(kEmptyArchive.data(), kEmptyArchive.size()) < 0) {
        rollbackWrite();
        return -1;
    }
    return commitWrite();
}

// libzip sends FREE last, so the FileSource is deleted only after its handler has answered.
zip_int64_t callback(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd)
{
    auto* source = static_cast<FileSource*>(state);
    const zip_int64_t result = source->handle(data, len, cmd);
    if (cmd == ZIP_SOURCE_FREE)
        delete source;
    return result;
}

} // namespace

// The new source owns the state and frees it through FREE. If libzip cannot create the source, it
// never sees the state, so the state is deleted here.
zip_source_t* createZipFileSource(const std::filesystem::path& path, zip_error_t* error)
{
    auto* state = new FileSource(path);
    zip_source_t* source = zip_source_function_create(callback, state, error);
    if (source == nullptr)
        delete state;
    return source;
}

} // namespace qb::storage
