#pragma once

#include <filesystem>

namespace qb::platform {

// The folder of the read-only files an installed program brings (help,
// translations, pictures): <datadir>/quillerbrooke, reached from the folder
// of the program by the path between the two install folders, so that a
// staged (DESTDIR) or moved installation finds its own files.
std::filesystem::path installedDataFolder(const std::filesystem::path& programFolder);

} // namespace qb::platform
