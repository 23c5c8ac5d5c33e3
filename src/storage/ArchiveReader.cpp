/*
 * Out-of-line reads of the archive reader: seeking, the long text form, string arrays, byte blocks
 * and the throwing helpers behind the inline checks. Each read checks the remaining bytes before
 * moving the position.
 */
#include "storage/ArchiveReader.h"

namespace qb::storage {

void ArchiveReader::seek(std::size_t position)
{
    // Seeking exactly to the end is allowed; atEnd then holds.
    if (position > m_data.size())
        throw EndOfDataError("seek beyond the end", m_data.size());
    m_pos = position;
}

void ArchiveReader::failEnd(const char* what) const
{
    throw EndOfDataError(std::string("unexpected end of data in ") + what, m_pos);
}

void ArchiveReader::failItems(std::uint64_t count, const char* what) const
{
    throw EndOfDataError(std::string(what) + " count " + std::to_string(count) + " exceeds the data", m_pos);
}

std::uint16_t ArchiveReader::readU16()
{
    require(2, "16-bit value");
    const std::uint16_t v = static_cast<std::uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
    m_pos += 2;
    return v;
}

std::string_view ArchiveReader::readLongTextView()
{
    const std::size_t start = m_pos;
    std::uint64_t length = readU8();
    // A first byte below 0xFF is the length itself. 0xFF means a 16-bit length follows, and 0xFFFF
    // there means a 32-bit one: FF 00 01 gives 256.
    if (length == 0xFF) {
        length = readU16();
        if (length == 0xFFFF)
            length = readU32();
    }
    if (length > remaining()) {
        // Rewinds to the length prefix, so both the reader and the error point at the text's
        // start.
        m_pos = start;
        throw EndOfDataError("text of " + std::to_string(length) + " bytes exceeds the data", start);
    }
    const auto* p = reinterpret_cast<const char*>(m_data.data() + m_pos);
    m_pos += static_cast<std::size_t>(length);
    return {p, static_cast<std::size_t>(length)};
}

std::string ArchiveReader::readText()
{
    return std::string(readTextView());
}

std::vector<std::string> ArchiveReader::readStringArray()
{
    std::uint64_t count = readU16();
    if (count == 0xFFFF)
        count = readU32();
    // Each string needs at least its one length byte, so a count larger than the remaining bytes
    // fails before reserve allocates.
    requireItems(count, 1, "string array");
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        items.push_back(readText());
    return items;
}

std::span<const std::uint8_t> ArchiveReader::readBytes(std::size_t count)
{
    require(count, "byte block");
    auto out = m_data.subspan(m_pos, count);
    m_pos += count;
    return out;
}

} // namespace qb::storage
