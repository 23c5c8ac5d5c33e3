/*
 * Computes a CRC-32 one byte at a time through a 256-entry table built at compile time. Inverting
 * the value before and after the loop lets a caller continue a checksum by passing an earlier
 * result as previous.
 */
#include "scan/Crc32.h"

#include <array>

namespace qb::scan {
namespace {

constexpr std::array<std::uint32_t, 256> makeTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

constexpr auto Table = makeTable();

} // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t previous)
{
    std::uint32_t c = ~previous;
    for (const std::uint8_t b : bytes)
        c = Table[(c ^ b) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace qb::scan
