#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace qb::storage {

// Writes bytes to path through a temporary file in the same folder, flushed
// to disk and renamed over the target, so the previous file survives any
// failure. Throws WriteError.
void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

} // namespace qb::storage
