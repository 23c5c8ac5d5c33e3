#include "platform/InstalledFiles.h"

// The build gives the path from the program's install folder to the data
// folder; this default is the layout of a /usr or /usr/local installation.
#ifndef QB_DATA_FROM_PROGRAM
#define QB_DATA_FROM_PROGRAM "../share/quillerbrooke"
#endif

namespace qb::platform {

std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder)
{
    return (programFolder / QB_DATA_FROM_PROGRAM).lexically_normal();
}

} // namespace qb::platform
