#include "document/ContainerPlacement.h"

#include "document/SamePath.h"
#include "model/Error.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

Error writeError(const fs::path& path, const std::string& what, int error)
{
    return Error(ErrorCode::CannotWrite, {path.string()}, what + ": " + std::strerror(error));
}

void copyBytes(int from, int to, const fs::path& source, const fs::path& target)
{
    std::array<char, 1 << 16> buffer{};
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw Error(ErrorCode::CannotRead, {source.string()}, std::strerror(errno));
        if (got == 0)
            return;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<std::size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                throw writeError(target, "cannot write", errno);
            done += put;
        }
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
    const mode_t mode = ::fstat(source.get(), &st) == 0 ? (st.st_mode & 0777) : 0600;
    fs::path temp = to;
    temp += ".tmp-" + std::to_string(::getpid());
    FileHandle target(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (target.get() < 0)
        throw writeError(temp, "cannot create", errno);
    try {
        copyBytes(source.get(), target.get(), from, to);
        if (::fchmod(target.get(), mode) != 0)
            throw writeError(to, "cannot set the mode of", errno);
        if (::fsync(target.get()) != 0)
            throw writeError(to, "cannot write", errno);
        if (::close(target.release()) != 0)
            throw writeError(to, "cannot write", errno);
        std::error_code ec;
        fs::rename(temp, to, ec);
        if (ec)
            throw Error(ErrorCode::CannotWrite, {to.string()}, ec.message());
    } catch (...) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw;
    }
}

void moveFile(const fs::path& from, const fs::path& to)
{
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec)
        return;
    if (ec != std::errc::cross_device_link)
        throw Error(ErrorCode::CannotWrite, {to.string()},
                    "cannot move " + from.string() + ": " + ec.message());
    copyFileAtomically(from, to);
    fs::remove(from, ec);
}

fs::path ContainerPlacement::besideCatalog(const fs::path& catalogPath)
{
    std::string title = catalogPath.filename().string();
    const auto dot = title.rfind('.');
    if (dot != std::string::npos && dot > 0)
        title.resize(dot);
    return catalogPath.parent_path() / (title + "_ext.zip");
}

fs::path ContainerPlacement::followSave(const fs::path& catalogPath, const fs::path& current) const
{
    const fs::path target = besideCatalog(catalogPath);
    const fs::path dummy = m_folders.dummyContainer();
    std::error_code ec;
    if (samePath(current, target))
        return target;
    // A "dummy.zip" left over while another container is in use is not ours
    // to move: only the new catalog's own one follows the file.
    if (fs::exists(dummy, ec) && samePath(current, dummy)) {
        moveFile(dummy, target); // replaces an old container of that name
        return target;
    }
    if (fs::exists(current, ec))
        copyFileAtomically(current, target);
    return target;
}

bool ContainerPlacement::existsForOpen(const fs::path& catalogPath) const
{
    const fs::path beside = besideCatalog(catalogPath);
    const fs::path name = beside.filename();
    std::error_code ec;
    return fs::exists(m_folders.workingFolder() / name, ec) ||
           fs::exists(m_folders.programFolder() / name, ec) || fs::exists(beside, ec);
}

void ContainerPlacement::removeDummy() const
{
    std::error_code ec;
    fs::remove(m_folders.dummyContainer(), ec);
}

} // namespace qb::document
