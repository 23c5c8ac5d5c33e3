#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

// Writes the archive encoding into a growing byte buffer.
class ArchiveWriter final
{
public:
    void writeU8(std::uint8_t v) { m_data.push_back(v); }
    void writeU16(std::uint16_t v);
    void writeU32(std::uint32_t v);
    void writeI32(std::int32_t v) { writeU32(static_cast<std::uint32_t>(v)); }
    void writeText(std::string_view text);
    void writeStringArray(const std::vector<std::string>& items);
    void writeBytes(std::span<const std::uint8_t> bytes);

    std::size_t size() const { return m_data.size(); }
    const std::vector<std::uint8_t>& data() const { return m_data; }
    std::vector<std::uint8_t> take() { return std::move(m_data); }
    // Large buffers ask for huge pages, so that filling them costs a few
    // page faults per 2 MB instead of one per 4 KB.
    void reserve(std::size_t n);

private:
    std::vector<std::uint8_t> m_data;
};

} // namespace qb::storage
