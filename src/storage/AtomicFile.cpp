#include "storage/AtomicFile.h"

#include "storage/StorageError.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qb::storage {

namespace fs = std::filesystem;

namespace {

class FileDescriptor final
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

std::string systemError(const std::string& what, int error)
{
    return what + ": " + std::strerror(error);
}

void writeAll(int fd, std::span<const std::uint8_t> bytes, const fs::path& tempPath)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw WriteError(systemError("cannot write " + tempPath.string(), errno));
        done += static_cast<std::size_t>(n);
    }
}

// A temporary file beside the target, created with the usual permissions.
std::pair<fs::path, int> createTempBeside(const fs::path& path)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto temp = path;
        temp += ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {temp, fd};
        if (errno != EEXIST)
            throw WriteError(systemError("cannot create " + temp.string(), errno));
    }
    throw WriteError("cannot create a temporary file beside " + path.string());
}

void syncFolder(const fs::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void writeFileAtomically(const fs::path& path, std::span<const std::uint8_t> bytes)
{
    const auto folder = path.parent_path();
    std::error_code ec;
    auto [tempPath, rawFd] = createTempBeside(path);
    FileDescriptor fd(rawFd);
    try {
        writeAll(fd.get(), bytes, tempPath);
        if (::fsync(fd.get()) != 0)
            throw WriteError(systemError("cannot flush " + tempPath.string(), errno));
        if (::close(fd.release()) != 0)
            throw WriteError(systemError("cannot close " + tempPath.string(), errno));
        if (::rename(tempPath.c_str(), path.c_str()) != 0)
            throw WriteError(systemError("cannot replace " + path.string(), errno));
    } catch (...) {
        fs::remove(tempPath, ec);
        throw;
    }
    syncFolder(folder);
}

} // namespace qb::storage
