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

    std::uint8_t readU8();
    std::uint16_t readU16();
    std::uint32_t readU32();
    std::int32_t readI32() { return static_cast<std::int32_t>(readU32()); }
    std::string readText();
    // A view into the buffer, valid while the buffer lives.
    std::string_view readTextView();
    std::vector<std::string> readStringArray();
    std::span<const std::uint8_t> readBytes(std::size_t count);

    // Checks that count items of at least minItemBytes each can still follow.
    void requireItems(std::uint64_t count, std::size_t minItemBytes, const char* what) const;

private:
    void require(std::size_t count, const char* what) const;

    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
};

} // namespace qb::storage
