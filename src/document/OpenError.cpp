/*
 * Turns a failure to open a catalog into a qb::Error for the user. The file itself is checked
 * first, so a missing, forbidden or non-regular file is reported as such whatever the parse threw.
 * Only then is the caught exception mapped by its type.
 */
#include "document/OpenError.h"

#include "storage/StorageError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::document {
namespace {

namespace fs = std::filesystem;

// Why the file itself cannot be read, before looking at its bytes.
std::optional<Error> accessError(const fs::path& path)
{
    const std::string name = path.string();
    struct stat st
    {
    };
    // stat follows symbolic links; a missing folder along the path also reads as no such file.
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Error(ErrorCode::NoSuchFile, {name}, std::strerror(errno));
        if (errno == EACCES)
            return Error(ErrorCode::NoPermission, {name}, std::strerror(errno));
        return Error(ErrorCode::CannotRead, {name}, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode))
        return Error(ErrorCode::NotACatalog, {name}, "not a regular file");
    // Opened only to learn whether reading is permitted, then closed again.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM)
            return Error(ErrorCode::NoPermission, {name}, std::strerror(err));
        return Error(ErrorCode::CannotRead, {name}, std::strerror(err));
    }
    ::close(fd);
    return std::nullopt;
}

} // namespace

Error openError(const fs::path& path, const std::exception& cause)
{
    if (auto error = accessError(path))
        return *error;
    const std::string name = path.string();
    if (const auto* error = dynamic_cast<const Error*>(&cause)) {
        std::vector<std::string> args = error->args();
        // An Error that names no file gets this path as its argument.
        if (args.empty())
            args.push_back(name);
        return Error(error->code(), args, error->detail());
    }
    if (const auto* eof = dynamic_cast<const storage::EndOfDataError*>(&cause))
        return Error(ErrorCode::CatalogTruncated, {name}, eof->what());
    if (const auto* read = dynamic_cast<const storage::ReadError*>(&cause)) {
        // The first section is the category icons' image list: a file that
        // does not start with one is no catalog at all.
        if (read->offset() == 0 || read->reason().find("image list") != std::string::npos)
            return Error(ErrorCode::NotACatalog, {name}, read->what());
        return Error(ErrorCode::CatalogDamaged, {name}, read->what());
    }
    // Running out of memory while reading counts as damage to the file.
    if (dynamic_cast<const std::bad_alloc*>(&cause) != nullptr)
        return Error(ErrorCode::CatalogDamaged, {name}, "too large to read");
    return Error(ErrorCode::CatalogDamaged, {name}, cause.what());
}

Error currentOpenError(const fs::path& path)
{
    // Must be called inside a catch handler, because the bare throw rethrows the exception being
    // handled; anything not derived from std::exception becomes CannotRead.
    try {
        throw;
    } catch (const std::exception& e) {
        return openError(path, e);
    } catch (...) {
        return Error(ErrorCode::CannotRead, {path.string()});
    }
}

} // namespace qb::document
