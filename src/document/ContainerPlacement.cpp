/*
 * Names a catalog's companion container and copies files so that a reader sees either the old
 * target or the whole copy. The bytes go through a ReplacementFile that is committed only after
 * the last chunk, with the source's permission bits.
 */
#include "document/ContainerPlacement.h"

#include "model/Error.h"
#include "storage/ReplacementFile.h"
#include "storage/StorageError.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qb::document {
namespace {

namespace fs = std::filesystem;

// Closes a descriptor when the scope ends.
class FileHandle final
{
public:
    explicit FileHandle(int fd) : m_fd(fd) {}
    ~FileHandle()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

Error writeError(const fs::path& path, const std::string& what, int error)
{
    return Error(ErrorCode::CannotWrite, {path.string()}, what + ": " + std::strerror(error));
}

// Reads 64 KiB at a time until read returns 0, retrying when a signal interrupts it; a read error
// throws CannotRead.
void copyBytes(int from, storage::ReplacementFile& to, const fs::path& source)
{
    std::vector<std::uint8_t> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(ErrorCode::CannotRead, {source.string()}, std::strerror(errno));
        if (got == 0)
            return;
        to.write({buffer.data(), static_cast<std::size_t>(got)});
    }
}

} // namespace

void copyFileAtomically(const fs::path& from, const fs::path& to)
{
    FileHandle source(::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (source.get() < 0)
        throw Error(ErrorCode::CannotRead, {from.string()}, std::strerror(errno));
    // The copy is as private as the original (a catalog holds debtors'
    // addresses).
    struct stat st
    {
    };
    // Only the permission bits are kept; when fstat fails, the copy falls back to owner-only 0600.
    const mode_t mode = ::fstat(source.get(), &st) == 0 ? (st.st_mode & 0777) : 0600;
    try {
        // An unnamed file until complete: a kill leaves nothing beside the target.
        storage::ReplacementFile target(to, storage::ReplacementFile::Links::Replace);
        if (::fchmod(target.fd(), mode) != 0)
            throw writeError(to, "cannot set the mode of", errno);
        copyBytes(source.get(), target, from);
        target.commit();
    } catch (const storage::WriteError& e) {
        throw Error(ErrorCode::CannotWrite, {to.string()}, e.what());
    }
}

fs::path ContainerPlacement::besideCatalog(const fs::path& catalogPath)
{
    std::string title = catalogPath.filename().string();
    // "books.sav" gives "books_ext.zip" and "a.b.sav" gives "a.b_ext.zip"; a dot at position 0, as
    // in ".sav", is not cut, giving ".sav_ext.zip".
    const auto dot = title.rfind('.');
    if (dot != std::string::npos && dot > 0)
        title.resize(dot);
    return catalogPath.parent_path() / (title + "_ext.zip");
}

bool ContainerPlacement::existsForOpen(const fs::path& catalogPath) const
{
    const fs::path beside = besideCatalog(catalogPath);
    const fs::path name = beside.filename();
    // An error while checking a folder counts as absent; the places are tried in order and the
    // first hit ends the search.
    std::error_code ec;
    return fs::exists(m_folders.workingFolder() / name, ec) ||
           fs::exists(m_folders.programFolder() / name, ec) || fs::exists(beside, ec);
}

void ContainerPlacement::removeDummy() const
{
    // A missing dummy or a failed removal is ignored.
    std::error_code ec;
    fs::remove(m_folders.dummyContainer(), ec);
}

} // namespace qb::document
