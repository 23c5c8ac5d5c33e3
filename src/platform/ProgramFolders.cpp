/*
 * Chooses the program and runtime folders from the XDG environment and creates them.
 * fromEnvironment() picks the paths and whether the runtime folder must be private. create() then
 * makes the working folder. A private runtime folder goes through the strict ensurePrivateFolder
 * checks; an XDG runtime folder is created owner-only, and only when it is missing.
 */
#include "platform/ProgramFolders.h"

#include "model/Error.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

// An XDG variable counts only when it holds an absolute path.
fs::path absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return {};
    fs::path path(value);
    // A relative value such as "data" counts as unset, and the caller moves on to its next choice.
    return path.is_absolute() ? path : fs::path();
}

fs::path dataHome()
{
    if (auto path = absoluteFromEnvironment("XDG_DATA_HOME"); !path.empty())
        return path;
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share";
    // When neither variable is usable, data goes under the temporary folder.
    return fs::temp_directory_path();
}

fs::path runtimeHome()
{
    return absoluteFromEnvironment("XDG_RUNTIME_DIR");
}

// Per user, so that two users on one machine do not share a lock.
fs::path privateRuntimeHome()
{
    return fs::temp_directory_path() / ("quillerbrooke-" + std::to_string(::getuid()));
}

} // namespace

ProgramFolders::ProgramFolders(fs::path programFolder, fs::path runtimeFolder, bool privateRuntimeFolder)
    : m_programFolder(std::move(programFolder)), m_runtimeFolder(std::move(runtimeFolder)),
      m_privateRuntimeFolder(privateRuntimeFolder)
{
}

ProgramFolders ProgramFolders::fromEnvironment()
{
    if (auto runtime = runtimeHome(); !runtime.empty())
        return ProgramFolders(dataHome() / "quillerbrooke", runtime);
    // In the shared temporary folder anyone could have made it first.
    return ProgramFolders(dataHome() / "quillerbrooke", privateRuntimeHome(), true);
}

void ProgramFolders::ensurePrivateFolder(const fs::path& folder)
{
    // EEXIST is accepted here; the checks below decide whether the folder that already existed may
    // be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw qb::Error(qb::ErrorCode::CannotWrite, {folder.string()}, std::strerror(errno));
    struct stat info
    {
    };
    // lstat does not follow a symbolic link, so a link at the path is refused as "not a folder".
    if (::lstat(folder.c_str(), &info) != 0)
        throw qb::Error(qb::ErrorCode::CannotWrite, {folder.string()}, std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        throw qb::Error(qb::ErrorCode::LockFolderUnsafe, {folder.string()}, "not a folder");
    if (info.st_uid != ::geteuid())
        throw qb::Error(qb::ErrorCode::LockFolderUnsafe, {folder.string()}, "owned by another user");
    // Any group or other permission bit refuses the folder; for example, mode 0750 fails.
    if ((info.st_mode & 077) != 0)
        throw qb::Error(qb::ErrorCode::LockFolderUnsafe, {folder.string()}, "open to other users");
}

void ProgramFolders::create() const
{
    fs::create_directories(workingFolder());
    if (m_privateRuntimeFolder) {
        ensurePrivateFolder(m_runtimeFolder);
        return;
    }
    // An existing XDG runtime folder is used as it is; only a newly made one gets mode 0700.
    if (!fs::exists(m_runtimeFolder)) {
        fs::create_directories(m_runtimeFolder);
        fs::permissions(m_runtimeFolder, fs::perms::owner_all, fs::perm_options::replace);
    }
}

} // namespace qb::platform
