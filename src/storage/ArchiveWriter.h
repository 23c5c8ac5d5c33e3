#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

// Writes the archive encoding into a growing byte buffer. Large runs of
// bytes that outlive the writer (the records of disc trees) are referred to
// instead of copied: a file is then written from pieces() without gathering
// the whole stream in memory first.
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
    // The bytes must stay unchanged until the stream has been taken or
    // written; small runs are copied all the same.
    void writeBorrowed(std::span<const std::uint8_t> bytes);

    std::size_t size() const { return m_data.size() + m_borrowedBytes; }
    // The bytes written so far; only for a writer that borrowed nothing.
    const std::vector<std::uint8_t>& data() const { return m_data; }
    // The whole stream in order: own bytes and borrowed runs.
    std::vector<std::span<const std::uint8_t>> pieces() const;
    // The whole stream in one buffer.
    std::vector<std::uint8_t> take();
    void reserve(std::size_t n) { m_data.reserve(n); }

private:
    struct Borrowed
    {
        std::size_t at; // own bytes written before the run
        std::span<const std::uint8_t> bytes;
    };

    std::vector<std::uint8_t> m_data;
    std::vector<Borrowed> m_borrowed;
    std::size_t m_borrowedBytes = 0;
};

} // namespace qb::storage
