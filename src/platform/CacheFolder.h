#pragma once

#include <filesystem>

namespace qb::platform {

// $XDG_CACHE_HOME/quillerbrooke (~/.cache/quillerbrooke when unset or
// relative): files the program can make again, such as the index of the
// stored texts. Empty when neither variable holds an absolute path; callers
// then keep such data in memory. The folder is not created here.
std::filesystem::path cacheFolderFromEnvironment();

} // namespace qb::platform
