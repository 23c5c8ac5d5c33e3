#include "storage/ArchiveWriter.h"

#include <sys/mman.h>

namespace qb::storage {

void ArchiveWriter::writeU16(std::uint16_t v)
{
    m_data.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_data.push_back(static_cast<std::uint8_t>(v >> 8));
}

void ArchiveWriter::writeU32(std::uint32_t v)
{
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    m_data.insert(m_data.end(), bytes, bytes + 4);
}

void ArchiveWriter::writeText(std::string_view text)
{
    const std::size_t n = text.size();
    if (n < 0xFF) {
        writeU8(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        writeU8(0xFF);
        writeU16(static_cast<std::uint16_t>(n));
    } else {
        writeU8(0xFF);
        writeU16(0xFFFF);
        writeU32(static_cast<std::uint32_t>(n));
    }
    m_data.insert(m_data.end(), text.begin(), text.end());
}

void ArchiveWriter::writeStringArray(const std::vector<std::string>& items)
{
    const std::size_t n = items.size();
    if (n < 0xFFFF) {
        writeU16(static_cast<std::uint16_t>(n));
    } else {
        writeU16(0xFFFF);
        writeU32(static_cast<std::uint32_t>(n));
    }
    for (const auto& item : items)
        writeText(item);
}

void ArchiveWriter::reserve(std::size_t n)
{
    m_data.reserve(n);
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    const auto begin = reinterpret_cast<std::uintptr_t>(m_data.data());
    const std::uintptr_t first = (begin + HugePage - 1) & ~(HugePage - 1);
    const std::uintptr_t last = (begin + m_data.capacity()) & ~(HugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

void ArchiveWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

} // namespace qb::storage
