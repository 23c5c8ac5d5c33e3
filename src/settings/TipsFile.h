#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qb::settings {

// Writes the tips of the interface language into the tips file, one tip a
// line. A file that already holds exactly these tips is left alone so that
// its modification time, and with it the stored read position, stays valid.
// A file that cannot be deleted stays unchanged; write errors are ignored.
// True when the file holds the tips afterwards.
bool writeTipsFile(const std::filesystem::path& file, const std::vector<std::string>& tips);

// The file's modification time as a 24-character local time text such as
// "Wed Mar 17 14:05:09 2004"; empty when the file has none.
std::string fileTimeText(const std::filesystem::path& file);

} // namespace qb::settings
