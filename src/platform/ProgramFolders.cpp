#include "platform/ProgramFolders.h"

#include <cstdlib>
#include <string>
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
    return path.is_absolute() ? path : fs::path();
}

fs::path dataHome()
{
    if (auto path = absoluteFromEnvironment("XDG_DATA_HOME"); !path.empty())
        return path;
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty())
        return home / ".local" / "share";
    return fs::temp_directory_path();
}

fs::path runtimeHome()
{
    if (auto path = absoluteFromEnvironment("XDG_RUNTIME_DIR"); !path.empty())
        return path;
    // Per user, so that two users on one machine do not share a lock.
    return fs::temp_directory_path() / ("quillerbrooke-" + std::to_string(::getuid()));
}

} // namespace

ProgramFolders::ProgramFolders(fs::path programFolder, fs::path runtimeFolder)
    : m_programFolder(std::move(programFolder)), m_runtimeFolder(std::move(runtimeFolder))
{
}

ProgramFolders ProgramFolders::fromEnvironment()
{
    return ProgramFolders(dataHome() / "quillerbrooke", runtimeHome());
}

void ProgramFolders::create() const
{
    fs::create_directories(workingFolder());
    if (!fs::exists(m_runtimeFolder)) {
        fs::create_directories(m_runtimeFolder);
        fs::permissions(m_runtimeFolder, fs::perms::owner_all, fs::perm_options::replace);
    }
}

} // namespace qb::platform
