#pragma once

#include "storage/StorageError.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

// Reads the archive encoding from a byte buffer: little-endian integers,
// length-prefixed texts and counted string arrays. Every length is checked
// against the bytes that remain before anything is allocated; running out
// of bytes raises EndOfDataError.
class ArchiveReader final
{
public:
    explicit ArchiveReader(std::span<const std::uint8_t> data) : m_data(data) {}

    std::size_t position() const { return m_pos; }
    std::size_t remaining() const { return m_data.size() - m_pos; }
    bool atEnd() const { return m_pos >= m_data.size(); }
    void seek(std::size_t position);

    // Inline: a check pass reads tens of millions of these.
    std::uint8_t readU8()
    {
        require(1, "byte");
        return m_data[m_pos++];
    }
    std::uint16_t readU16();
    std::uint32_t readU32()
    {
        require(4, "32-bit value");
        const std::uint8_t* p = m_data.data() + m_pos;
        m_pos += 4;
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    std::string readText();
    // A view into the buffer, valid while the buffer lives.
    std::string_view readTextView()
    {
        // Short texts, nearly all of them, take the inline way.
        const std::size_t left = remaining();
        if (left != 0 && m_data[m_pos] < 0xFF && m_data[m_pos] < left) {
            const std::size_t length = m_data[m_pos];
            const auto* p = reinterpret_cast<const char*>(m_data.data() + m_pos + 1);
            m_pos += 1 + length;
            return {p, length};
        }
        return readLongTextView();
    }
    std::vector<std::string> readStringArray();
    std::span<const std::uint8_t> readBytes(std::size_t count);

    // Checks that count items of at least minItemBytes each can still follow.
    void requireItems(std::uint64_t count, std::size_t minItemBytes, const char* what) const
    {
        if (count != 0 && minItemBytes != 0 && count > remaining() / minItemBytes)
            failItems(count, what);
    }

private:
    void require(std::size_t count, const char* what) const
    {
        if (count > remaining())
            failEnd(what);
    }
    std::string_view readLongTextView();
    [[noreturn]] void failEnd(const char* what) const;
    [[noreturn]] void failItems(std::uint64_t count, const char* what) const;

    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
};

} // namespace qb::storage
