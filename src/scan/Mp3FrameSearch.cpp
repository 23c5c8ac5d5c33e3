/*
 * Searches a file for the first MPEG audio frame header, reading big-endian 32-bit candidates
 * through a ByteCursor. run accepts the first four bytes outright when they decode as valid.
 * Otherwise skipAhead skips a RIFF header or an ID3v2 tag, or resynchronises byte by byte to the
 * next valid header and skips the frame that header announces; the next four bytes are then tried.
 * That candidate ends the search if it repeats the accepted header or is itself valid. FreeFormat
 * headers are never accepted and clear the remembered one.
 */
#include "scan/Mp3FrameSearch.h"

#include <array>

namespace qb::scan {
namespace {

constexpr std::uint32_t RiffMark = 0x52494646; // "RIFF"
constexpr std::uint32_t Id3Mark = 0x494433;    // "ID3"
constexpr std::uint64_t RiffSkip = 66;

bool readBigEndian32(ByteCursor& cursor, std::uint32_t& value)
{
    std::array<std::uint8_t, 4> b{};
    if (cursor.read(b) != b.size())
        return false;
    value = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
    return true;
}

// The state of one search: the candidate, the header last accepted and the
// fields of the last decoded header.
class Search final
{
public:
    explicit Search(const ByteSource& source) : m_cursor(source) {}

    std::optional<Mp3FrameHeader> run()
    {
        if (!readBigEndian32(m_cursor, m_candidate))
            return std::nullopt;
        for (;;) {
            // After a resynchronisation the frame has been skipped, so a repeat of the same header
            // confirms it, and m_fields still holds that header's fields.
            if (m_candidate == m_lastAccepted && m_lastAccepted != 0)
                return m_fields;
            if (accept(m_candidate))
                return m_fields;
            if (!skipAhead())
                return std::nullopt;
            // Checked after each skip and before the next candidate is read.
            if (m_cursor.bytesRead() > Mp3FrameSearch::MaxBytesExamined)
                return std::nullopt;
            if (!readBigEndian32(m_cursor, m_candidate))
                return std::nullopt;
        }
    }

private:
    bool accept(std::uint32_t candidate)
    {
        switch (Mp3FrameHeader::decode(candidate, m_fields)) {
        case Mp3FrameHeader::Check::Valid:
            m_lastAccepted = candidate;
            return true;
        case Mp3FrameHeader::Check::FreeFormat:
            // Clearing the remembered header means a later candidate equal to it is no longer
            // taken as a confirmation.
            m_lastAccepted = 0;
            return false;
        case Mp3FrameHeader::Check::Invalid:
            break;
        }
        return false;
    }

    bool skipAhead()
    {
        if (m_candidate == RiffMark) {
            m_cursor.skip(RiffSkip);
            return true;
        }
        if ((m_candidate >> 8) == Id3Mark)
            return skipId3v2();
        if (!resynchronise())
            return false;
        // The header's four bytes are already consumed, so skipping frameSize lands where the next
        // header should start.
        m_cursor.skip(static_cast<std::uint64_t>(m_fields.frameSize()));
        return true;
    }

    // The tag size is four 7-bit groups, most significant first.
    bool skipId3v2()
    {
        // The candidate held "ID3" and the major version; the two bytes skipped here are the
        // revision and the flags that come before the size.
        m_cursor.skip(2);
        std::array<std::uint8_t, 4> b{};
        if (m_cursor.read(b) != b.size())
            return false;
        std::uint64_t size = 0;
        for (const std::uint8_t v : b)
            size = (size << 7) | (v & 0x7F);
        m_cursor.skip(size);
        return true;
    }

    bool resynchronise()
    {
        // Each new byte shifts into the candidate, so every byte offset is tried, not just every
        // fourth. The search gives up after MaxResync bytes or at the end of the data.
        for (int i = 0; i < Mp3FrameSearch::MaxResync; ++i) {
            std::uint8_t b = 0;
            if (!m_cursor.next(b))
                return false;
            m_candidate = (m_candidate << 8) | b;
            if (accept(m_candidate))
                return true;
        }
        return false;
    }

    ByteCursor m_cursor;
    std::uint32_t m_candidate = 0;
    std::uint32_t m_lastAccepted = 0;
    Mp3FrameHeader m_fields;
};

} // namespace

std::optional<Mp3FrameHeader> Mp3FrameSearch::find(const ByteSource& source)
{
    return Search(source).run();
}

} // namespace qb::scan
