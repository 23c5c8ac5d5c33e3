#pragma once

#include <filesystem>

namespace qb::document {

// Whether two paths name the same file: by device and inode where both
// exist, else byte for byte after making them absolute and normal (never
// ignoring letter case: a Linux file system does not).
bool samePath(const std::filesystem::path& a, const std::filesystem::path& b);

} // namespace qb::document
