#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qb::scan {

// Entry lines of a ZIP archive through our ZIP adapter. Folder entries are
// left out; "/" and "\" both separate folders, and folders are shown with
// backslashes. An archive that cannot be opened gives the failure line.
class ZipListing final
{
public:
    static std::vector<std::string> list(const std::filesystem::path& path);
};

} // namespace qb::scan
