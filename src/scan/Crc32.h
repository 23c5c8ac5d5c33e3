#pragma once

#include <cstdint>
#include <span>
#include <zlib.h>

namespace qb::scan {

// The CRC-32 of ZIP and ARJ (zlib's), continued from `previous`.
inline std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 0)
{
    return static_cast<std::uint32_t>(::crc32_z(previous, bytes.data(), bytes.size()));
}

} // namespace qb::scan
