#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace qb::storage {

// Writes bytes to path through a new file in the same folder, flushed to
// disk and renamed over the target, so the previous file survives any
// failure and a kill leaves nothing behind (see ReplacementFile). Throws
// WriteError, or qb::Error FileTooLarge past a file-size limit.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace qb::storage
