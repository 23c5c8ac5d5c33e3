/*
 * Picks the folder for rebuildable data from the environment, preferring XDG_CACHE_HOME over HOME.
 */
#include "platform/CacheFolder.h"

#include <cstdlib>

namespace qb::platform {

namespace {

std::filesystem::path absoluteFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0')
        return {};
    std::filesystem::path path(value);
    // A relative value is treated like an unset one, so the next variable is tried.
    return path.is_absolute() ? path : std::filesystem::path();
}

} // namespace

std::filesystem::path cacheFolderFromEnvironment()
{
    if (auto cache = absoluteFromEnvironment("XDG_CACHE_HOME"); !cache.empty())
        return cache / "quillerbrooke";
    if (auto home = absoluteFromEnvironment("HOME"); !home.empty())
        return home / ".cache" / "quillerbrooke";
    return {};
}

} // namespace qb::platform
