#pragma once

#include <cstdint>
#include <span>

namespace qb::scan {

// The CRC-32 of ZIP, ARJ and RAR (polynomial 0xEDB88320). Pass the previous
// result to continue over a following block.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous = 0);

} // namespace qb::scan
