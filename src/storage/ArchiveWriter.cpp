/*
 * Encodes little-endian integers, length-prefixed texts and counted text arrays into an owned byte
 * vector, while runs of 64 KB or more given to writeBorrowed are recorded by the number of own
 * bytes written before them instead of copied. pieces() puts own bytes and borrowed runs back in
 * writing order, and take() joins them into one vector, moving the own vector out when nothing was
 * borrowed.
 */
#include "storage/ArchiveWriter.h"

namespace qb::storage {

void ArchiveWriter::writeU16(std::uint16_t v)
{
    m_data.push_back(static_cast<std::uint8_t>(v & 0xFF));
    m_data.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Lowest byte first: 0x12345678 becomes 78 56 34 12.
void ArchiveWriter::writeU32(std::uint32_t v)
{
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                   static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    m_data.insert(m_data.end(), bytes, bytes + 4);
}

void ArchiveWriter::writeText(std::string_view text)
{
    const std::size_t n = text.size();
    // Lengths below 255 take one byte; 300 becomes FF 2C 01; from 65534 up, FF FF FF precedes a
    // 32-bit length.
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
    // A count of 0xFFFF flags that a 32-bit count follows.
    if (n < 0xFFFF) {
        writeU16(static_cast<std::uint16_t>(n));
    } else {
        writeU16(0xFFFF);
        writeU32(static_cast<std::uint32_t>(n));
    }
    for (const auto& item : items)
        writeText(item);
}

void ArchiveWriter::writeBytes(std::span<const std::uint8_t> bytes)
{
    m_data.insert(m_data.end(), bytes.begin(), bytes.end());
}

void ArchiveWriter::writeBorrowed(std::span<const std::uint8_t> bytes)
{
    // Below this a copy costs less than a piece of its own.
    constexpr std::size_t BorrowFrom = 64 * 1024;
    if (bytes.size() < BorrowFrom) {
        writeBytes(bytes);
        return;
    }
    // at is the own-byte count so far, which pieces() uses to place the run.
    m_borrowed.push_back({m_data.size(), bytes});
    m_borrowedBytes += bytes.size();
}

std::vector<std::span<const std::uint8_t>> ArchiveWriter::pieces() const
{
    std::vector<std::span<const std::uint8_t>> out;
    out.reserve(2 * m_borrowed.size() + 1);
    std::size_t done = 0;
    const std::span<const std::uint8_t> own(m_data);
    for (const auto& run : m_borrowed) {
        // Runs recorded at the same offset get no empty own piece between them.
        if (run.at > done)
            out.push_back(own.subspan(done, run.at - done));
        out.push_back(run.bytes);
        done = run.at;
    }
    if (own.size() > done)
        out.push_back(own.subspan(done));
    return out;
}

std::vector<std::uint8_t> ArchiveWriter::take()
{
    if (m_borrowed.empty())
        return std::move(m_data);
    std::vector<std::uint8_t> joined;
    joined.reserve(size());
    for (const auto piece : pieces())
        joined.insert(joined.end(), piece.begin(), piece.end());
    // Leaves the writer empty, so size() is zero afterwards.
    m_data.clear();
    m_borrowed.clear();
    m_borrowedBytes = 0;
    return joined;
}

} // namespace qb::storage
