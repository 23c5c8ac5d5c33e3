/*
 * Lists the file names in an ARJ archive as entry lines, reading headers through a ByteSource.
 * ArjReader first scans the start of the archive for a main header that passes cheap checks and
 * its CRC. It then steps from local header to local header, skipping each file's compressed data
 * by its stored size. list() turns each name, with "\\" as separator, and its original size into a
 * line, and gives a single failure line when none was found.
 */
#include "scan/ArjListing.h"

#include "scan/Crc32.h"
#include "scan/EntryLine.h"

#include <algorithm>
#include <array>
#include <optional>

namespace qb::scan {
namespace {

constexpr std::uint8_t IdLow = 0x60;
constexpr std::uint8_t IdHigh = 0xEA;
// Offsets inside a basic header.
constexpr std::size_t CompressedSizeAt = 12;
constexpr std::size_t OriginalSizeAt = 16;
constexpr std::size_t FileTypeAt = 6;
constexpr std::size_t MinFirstHeaderSize = 20;
constexpr std::uint8_t MainHeaderType = 2;

// Reads a little-endian 32-bit value; the caller must make sure four bytes remain from at.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
           (std::uint32_t{b[at + 3]} << 24);
}

struct Entry
{
    std::string name;
    std::uint32_t compressedSize = 0;
    std::uint32_t originalSize = 0;
};

class ArjReader final
{
public:
    explicit ArjReader(const ByteSource& source) : m_source(source) {}

    // Positions after the main header; false when none is found. The
    // candidates are checked in memory, cheap tests before the CRC.
    bool findMainHeader()
    {
        // The window covers up to MaxLeadingBytes of leading data, a basic header of the largest
        // size, and its id, size and CRC (2 + 2 + 4 = 8 bytes).
        const std::uint64_t limit = std::min<std::uint64_t>(
            m_source.size(), ArjListing::MaxLeadingBytes + ArjListing::MaxBasicHeader + 8);
        std::vector<std::uint8_t> head(static_cast<std::size_t>(limit));
        // A short source shrinks the buffer to what was actually read.
        head.resize(m_source.readAt(0, head));
        // at + 4 <= size makes the id and size bytes that are tested first lie inside the window.
        for (std::size_t at = 0; at + 4 <= head.size() && at <= ArjListing::MaxLeadingBytes; ++at) {
            if (head[at] != IdLow || head[at + 1] != IdHigh || !looksLikeMainHeader(head, at))
                continue;
            m_offset = at;
            std::vector<std::uint8_t> header;
            // readBasicHeader starts at m_offset, which is now the candidate. A candidate that
            // fails its CRC just moves the scan on by one byte.
            if (readBasicHeader(header) == Header::Valid && skipExtendedHeaders())
                return true;
        }
        return false;
    }

    // The next local header, or nullopt at the end or at damage.
    std::optional<Entry> nextEntry()
    {
        std::vector<std::uint8_t> h;
        if (readBasicHeader(h) != Header::Valid || !skipExtendedHeaders())
            return std::nullopt;
        const std::size_t first = h[0];
        // first is the header's own length byte and marks where the name starts. At least 20 keeps
        // both sizes, at 12 and 16, inside the header, and first <= size keeps the name's start
        // inside it too.
        if (first < MinFirstHeaderSize || first > h.size())
            return std::nullopt;
        Entry e;
        e.compressedSize = u32At(h, CompressedSizeAt);
        e.originalSize = u32At(h, OriginalSizeAt);
        const auto nameBegin = h.begin() + static_cast<std::ptrdiff_t>(first);
        // The name runs to its zero byte, or to the header's end if it has none.
        e.name.assign(nameBegin, std::find(nameBegin, h.end(), std::uint8_t{0}));
        // m_offset now stands after the extended headers, so adding the compressed size lands on
        // the next local header. For example, headers ending at 100 with 500 compressed bytes send
        // the next read to 600.
        m_offset += e.compressedSize;
        return e;
    }

private:
    static bool looksLikeMainHeader(const std::vector<std::uint8_t>& b, std::size_t at)
    {
        // The size is little-endian in the two bytes after the id. body + size + 4 must fit in the
        // window, so that the CRC would also be present.
        const std::size_t size = b[at + 2] | (b[at + 3] << 8);
        const std::size_t body = at + 4;
        if (size == 0 || size > ArjListing::MaxBasicHeader || body + size + 4 > b.size())
            return false;
        const std::size_t first = b[body];
        return first >= MinFirstHeaderSize && first <= size && b[body + FileTypeAt] == MainHeaderType;
    }

    enum class Header
    {
        Valid,
        End, // the header of size 0 that closes the archive
        Damaged,
    };

    bool read(std::uint8_t* out, std::size_t n)
    {
        if (m_source.readAt(m_offset, std::span(out, n)) != n)
            return false;
        m_offset += n;
        return true;
    }

    bool readU16(std::uint16_t& v)
    {
        std::array<std::uint8_t, 2> b{};
        if (!read(b.data(), 2))
            return false;
        v = static_cast<std::uint16_t>(b[0] | (b[1] << 8));
        return true;
    }

    // Reads id, size, the basic header and its CRC at the current offset.
    Header readBasicHeader(std::vector<std::uint8_t>& header)
    {
        std::array<std::uint8_t, 2> id{};
        std::uint16_t size = 0;
        if (!read(id.data(), 2) || id[0] != IdLow || id[1] != IdHigh || !readU16(size))
            return Header::Damaged;
        if (size == 0)
            return Header::End;
        if (size > ArjListing::MaxBasicHeader)
            return Header::Damaged;
        header.resize(size);
        std::array<std::uint8_t, 4> crc{};
        if (!read(header.data(), size) || !read(crc.data(), 4))
            return Header::Damaged;
        // The CRC is stored little-endian after the header and covers only the header bytes, not
        // the id or size.
        const std::uint32_t stored = crc[0] | (crc[1] << 8) | (crc[2] << 16) | (std::uint32_t{crc[3]} << 24);
        return crc32(header) == stored ? Header::Valid : Header::Damaged;
    }

    // Extended headers: a 16-bit size, that many bytes and a CRC, until a
    // size of 0.
    bool skipExtendedHeaders()
    {
        for (;;) {
            std::uint16_t size = 0;
            if (!readU16(size))
                return false;
            if (size == 0)
                return true;
            // Each extended header is skipped together with its 4-byte CRC; running past the end
            // of the source counts as damage.
            m_offset += size + 4u;
            if (m_offset > m_source.size())
                return false;
        }
    }

    const ByteSource& m_source;
    std::uint64_t m_offset = 0;
};

} // namespace

std::vector<std::string> ArjListing::list(const ByteSource& source)
{
    std::vector<std::string> lines;
    ArjReader reader(source);
    if (reader.findMainHeader()) {
        // Entries stop at the end header, at damage or at a failed read; those listed before that
        // point are kept.
        while (auto entry = reader.nextEntry())
            lines.push_back(EntryLine::fromPath(entry->name, "\\", entry->originalSize));
    }
    // No entries at all, which includes an archive holding no files, gives one failure line.
    if (lines.empty())
        lines.emplace_back(EntryLine::Failure);
    return lines;
}

} // namespace qb::scan
