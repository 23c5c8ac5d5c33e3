#include "storage/ImageListStream.h"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace qb::storage {

using model::Icon;

namespace {

constexpr int Side = Icon::Size;

// List header fields as the catalog writes them.
constexpr std::uint16_t ListMagic = 0x4C49; // "IL"
constexpr std::uint16_t ListVersion = 0x0101;
constexpr std::uint16_t StoredGrowth = 32;             // the growth of 30, rounded up to a multiple of 4
constexpr std::uint32_t GrowthStep = StoredGrowth + 1; // capacity added each time the list fills up
constexpr std::uint16_t FlagMask = 0x0001;             // the list keeps a mask bitmap
constexpr std::uint16_t FlagsColour24 = 0x0018;        // 24-bit colour
constexpr std::uint32_t NoBackground = 0xFFFFFFFF;
constexpr std::uint16_t NoOverlay = 0xFFFF;
constexpr int OverlayCount = 4;
constexpr std::size_t ListHeaderBytes = 28;

// The written grid is 4 slots wide; readers take the shape from the bitmap.
constexpr int WrittenColumns = 4;
constexpr std::uint16_t BmpType = 0x4D42; // "BM"
constexpr std::uint32_t FileHeaderBytes = 14;
constexpr std::uint32_t InfoHeaderBytes = 40;
constexpr std::uint32_t BiRgb = 0;

std::size_t strideOf(std::uint64_t width, unsigned bpp)
{
    return static_cast<std::size_t>((width * bpp + 31) / 32 * 4);
}

// ---------------------------------------------------------------- writing

// The capacity after adding count images one by one to a list created with
// room for 0: it starts at 1 and grows by 33 whenever the count would reach
// it, so one slot always stays free: 1, 34, 67, ...
std::uint32_t capacityFor(std::size_t count)
{
    const std::size_t steps = (count + GrowthStep - 1) / GrowthStep;
    return static_cast<std::uint32_t>(1 + GrowthStep * steps);
}

void writeListHeader(ArchiveWriter& out, std::uint16_t count, std::uint16_t capacity)
{
    out.writeU16(ListMagic);
    out.writeU16(ListVersion);
    out.writeU16(count);
    out.writeU16(capacity);
    out.writeU16(StoredGrowth);
    out.writeU16(Side);
    out.writeU16(Side);
    out.writeU32(NoBackground);
    out.writeU16(FlagsColour24 | FlagMask);
    for (int i = 0; i < OverlayCount; ++i)
        out.writeU16(NoOverlay);
}

// The file size field holds the header size only, as the reference lists do.
void writeBmpHeaders(ArchiveWriter& out, std::uint32_t height, std::uint16_t bpp,
                     std::uint32_t paletteEntries)
{
    const std::uint32_t headerBytes = FileHeaderBytes + InfoHeaderBytes + 4 * paletteEntries;
    const std::uint32_t width = WrittenColumns * Side;
    out.writeU16(BmpType);
    out.writeU32(headerBytes);
    out.writeU32(0); // two reserved words
    out.writeU32(headerBytes);
    out.writeU32(InfoHeaderBytes);
    out.writeU32(width);
    out.writeU32(height);
    out.writeU16(1); // planes
    out.writeU16(bpp);
    out.writeU32(BiRgb);
    out.writeU32(static_cast<std::uint32_t>(strideOf(width, bpp)) * height);
    for (int i = 0; i < 4; ++i)
        out.writeU32(0); // resolution and colour counts
}

const Icon* iconAt(const std::vector<Icon>& icons, std::size_t slot)
{
    return slot < icons.size() ? &icons[slot] : nullptr;
}

// The bottom pixel row comes first; slot row 0 is at the top of the picture. Slots beyond
// the icons stay 0: black and, in the mask, opaque.
void writeColourBits(ArchiveWriter& out, const std::vector<Icon>& icons, std::uint32_t height)
{
    std::array<std::uint8_t, WrittenColumns * Side * 3> line{};
    for (std::uint32_t fromTop = height; fromTop-- > 0;) {
        line.fill(0);
        for (int column = 0; column < WrittenColumns; ++column) {
            const Icon* icon = iconAt(icons, fromTop / Side * WrittenColumns + column);
            if (!icon)
                continue;
            const int y = static_cast<int>(fromTop % Side);
            for (int x = 0; x < Side; ++x) {
                const int p = y * Side + x;
                if (icon->transparent[p])
                    continue;
                std::uint8_t* px = &line[static_cast<std::size_t>((column * Side + x) * 3)];
                px[0] = icon->rgb[p * 3 + 2];
                px[1] = icon->rgb[p * 3 + 1];
                px[2] = icon->rgb[p * 3];
            }
        }
        out.writeBytes(line);
    }
}

void writeMaskBits(ArchiveWriter& out, const std::vector<Icon>& icons, std::uint32_t height)
{
    std::array<std::uint8_t, WrittenColumns * Side / 8> line{};
    for (std::uint32_t fromTop = height; fromTop-- > 0;) {
        line.fill(0);
        for (int column = 0; column < WrittenColumns; ++column) {
            const Icon* icon = iconAt(icons, fromTop / Side * WrittenColumns + column);
            if (!icon)
                continue;
            const int y = static_cast<int>(fromTop % Side);
            for (int x = 0; x < Side; ++x) {
                if (icon->transparent[y * Side + x])
                    line[static_cast<std::size_t>((column * Side + x) / 8)] |=
                        static_cast<std::uint8_t>(0x80 >> (x % 8));
            }
        }
        out.writeBytes(line);
    }
}

// ---------------------------------------------------------------- reading

struct ListHeader
{
    std::uint16_t count = 0;
    std::uint16_t flags = 0;
};

ListHeader readListHeader(ArchiveReader& in)
{
    const std::size_t start = in.position();
    if (in.readU16() != ListMagic)
        throw ReadError("category icons: not an image list", start);
    in.readU16(); // version: the bitmaps below are checked instead
    ListHeader header;
    header.count = in.readU16();
    in.readU16(); // capacity: the grid size comes from the bitmaps
    in.readU16(); // growth
    const std::uint16_t cx = in.readU16();
    const std::uint16_t cy = in.readU16();
    if (cx != Side || cy != Side)
        throw ReadError("category icons: images of " + std::to_string(cx) + "x" + std::to_string(cy) +
                            " pixels, expected 32x32",
                        start + 10);
    in.readU32(); // background colour
    header.flags = in.readU16();
    in.readBytes(2 * OverlayCount);
    return header;
}

struct Rgba
{
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// One bitmap of the stream, viewed in place: a grid of Side x Side slots.
class GridBitmap final
{
public:
    static GridBitmap read(ArchiveReader& in, const char* what);

    std::size_t slots() const { return m_columns * m_rows; }
    unsigned bpp() const { return m_bpp; }
    Rgba colour(std::size_t slot, int x, int y) const;
    // Palette index, for depths of 8 bits and less.
    unsigned index(std::size_t slot, int x, int y) const;

private:
    const std::uint8_t* line(std::size_t slot, int y) const;
    std::size_t column(std::size_t slot, int x) const
    {
        return slot % m_columns * Side + static_cast<std::size_t>(x);
    }
    void readInfo(ArchiveReader& in, const char* what);
    void readPalette(ArchiveReader& in, std::uint32_t used, const char* what);

    std::size_t m_height = 0;
    bool m_topDown = false;
    unsigned m_bpp = 0;
    std::size_t m_stride = 0;
    std::size_t m_columns = 0;
    std::size_t m_rows = 0;
    std::array<Rgba, 256> m_palette{};
    std::span<const std::uint8_t> m_bits;
};

GridBitmap GridBitmap::read(ArchiveReader& in, const char* what)
{
    const std::size_t start = in.position();
    if (in.readU16() != BmpType)
        throw ReadError(std::string(what) + ": not a bitmap", start);
    // The size and bits-offset fields are not trusted: writers fill in the
    // header size there, and the bits always follow the colour table.
    in.readBytes(FileHeaderBytes - 2);
    GridBitmap bitmap;
    bitmap.readInfo(in, what);
    bitmap.m_bits = in.readBytes(bitmap.m_stride * bitmap.m_height);
    return bitmap;
}

void GridBitmap::readInfo(ArchiveReader& in, const char* what)
{
    const std::size_t start = in.position();
    const std::uint32_t infoSize = in.readU32();
    const std::int32_t width = in.readI32();
    const std::int32_t height = in.readI32();
    in.readU16(); // planes
    m_bpp = in.readU16();
    const std::uint32_t compression = in.readU32();
    in.readBytes(12); // image size and resolution: derived from the fields above or unused
    const std::uint32_t coloursUsed = in.readU32();
    in.readU32(); // important colours
    if (infoSize < InfoHeaderBytes)
        throw ReadError(std::string(what) + ": unsupported bitmap header", start);
    if (width <= 0 || height == 0 || height == INT32_MIN)
        throw ReadError(std::string(what) + ": bad bitmap size", start + 4);
    if (m_bpp != 1 && m_bpp != 4 && m_bpp != 8 && m_bpp != 16 && m_bpp != 24 && m_bpp != 32)
        throw ReadError(std::string(what) + ": unsupported depth of " + std::to_string(m_bpp) + " bits",
                        start + 14);
    if (compression != BiRgb)
        throw ReadError(std::string(what) + ": compressed bitmaps are not supported", start + 16);
    in.readBytes(infoSize - InfoHeaderBytes);
    readPalette(in, coloursUsed, what);

    m_topDown = height < 0;
    m_height = static_cast<std::size_t>(m_topDown ? -static_cast<std::int64_t>(height) : height);
    m_stride = strideOf(static_cast<std::uint64_t>(width), m_bpp);
    in.requireItems(m_height, m_stride, what);
    m_columns = static_cast<std::size_t>(width) / Side;
    m_rows = m_height / Side;
}

void GridBitmap::readPalette(ArchiveReader& in, std::uint32_t used, const char* what)
{
    if (m_bpp > 8) {
        // A colour table is allowed here but means nothing to the pixels.
        in.readBytes(std::size_t{used} * 4);
        return;
    }
    const std::uint32_t full = 1u << m_bpp;
    if (used > full)
        throw ReadError(std::string(what) + ": colour table larger than its depth allows", in.position());
    const std::uint32_t entries = used == 0 ? full : used;
    const auto table = in.readBytes(std::size_t{entries} * 4);
    for (std::uint32_t i = 0; i < entries; ++i)
        m_palette[i] = Rgba{table[i * 4 + 2], table[i * 4 + 1], table[i * 4], 0};
}

const std::uint8_t* GridBitmap::line(std::size_t slot, int y) const
{
    const std::size_t fromTop = slot / m_columns * Side + static_cast<std::size_t>(y);
    const std::size_t row = m_topDown ? fromTop : m_height - 1 - fromTop;
    return m_bits.data() + row * m_stride;
}

unsigned GridBitmap::index(std::size_t slot, int x, int y) const
{
    const std::size_t bit = column(slot, x) * m_bpp;
    const unsigned byte = line(slot, y)[bit / 8];
    return (byte >> (8 - m_bpp - bit % 8)) & ((1u << m_bpp) - 1);
}

Rgba GridBitmap::colour(std::size_t slot, int x, int y) const
{
    const std::uint8_t* row = line(slot, y);
    const std::size_t c = column(slot, x);
    switch (m_bpp) {
    case 32:
        return Rgba{row[c * 4 + 2], row[c * 4 + 1], row[c * 4], row[c * 4 + 3]};
    case 24:
        return Rgba{row[c * 3 + 2], row[c * 3 + 1], row[c * 3], 0};
    case 16: {
        // 5 bits per channel, the top bit unused.
        const unsigned v = row[c * 2] | (row[c * 2 + 1] << 8);
        const auto widen = [](unsigned five) { return static_cast<std::uint8_t>((five << 3) | (five >> 2)); };
        return Rgba{widen((v >> 10) & 31), widen((v >> 5) & 31), widen(v & 31), 0};
    }
    default:
        return m_palette[index(slot, x, y)];
    }
}

// A 32-bit image whose alpha is used anywhere is drawn by its alpha; all
// others by the mask.
bool usesAlpha(const GridBitmap& colour, std::size_t slot)
{
    if (colour.bpp() != 32)
        return false;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            if (colour.colour(slot, x, y).a != 0)
                return true;
        }
    }
    return false;
}

Icon readIcon(const GridBitmap& colour, const std::optional<GridBitmap>& mask, std::size_t slot)
{
    const bool alpha = usesAlpha(colour, slot);
    Icon icon;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const int p = y * Side + x;
            const Rgba c = colour.colour(slot, x, y);
            const bool clear = alpha ? c.a < 128 : mask && mask->index(slot, x, y) != 0;
            icon.transparent[p] = clear;
            if (clear)
                continue;
            icon.rgb[p * 3] = c.r;
            icon.rgb[p * 3 + 1] = c.g;
            icon.rgb[p * 3 + 2] = c.b;
        }
    }
    return icon;
}

} // namespace

std::vector<Icon> readImageList(ArchiveReader& in)
{
    const ListHeader header = readListHeader(in);
    const std::size_t colourStart = in.position();
    const GridBitmap colour = GridBitmap::read(in, "category icon colours");
    std::optional<GridBitmap> mask;
    if (header.flags & FlagMask) {
        const std::size_t maskStart = in.position();
        mask = GridBitmap::read(in, "category icon mask");
        if (mask->bpp() != 1)
            throw ReadError("category icon mask: not a 1-bit bitmap", maskStart);
        if (mask->slots() < header.count)
            throw ReadError("category icon mask: too small for " + std::to_string(header.count) + " images",
                            maskStart);
    }
    if (colour.slots() < header.count)
        throw ReadError("category icon colours: too small for " + std::to_string(header.count) + " images",
                        colourStart);

    std::vector<Icon> icons;
    icons.reserve(header.count);
    for (std::size_t slot = 0; slot < header.count; ++slot)
        icons.push_back(readIcon(colour, mask, slot));
    return icons;
}

void writeImageList(ArchiveWriter& out, const std::vector<Icon>& icons)
{
    const std::uint32_t capacity = capacityFor(icons.size());
    if (capacity > 0xFFFF)
        throw WriteError("too many category icons to store: " + std::to_string(icons.size()));
    const std::uint32_t slotRows = (capacity + WrittenColumns - 1) / WrittenColumns;
    const std::uint32_t height = slotRows * Side;

    const std::size_t colourBytes = strideOf(WrittenColumns * Side, 24) * height;
    const std::size_t maskBytes = strideOf(WrittenColumns * Side, 1) * height;
    out.reserve(out.size() + ListHeaderBytes + 2 * (FileHeaderBytes + InfoHeaderBytes) + 8 + colourBytes +
                maskBytes);
    writeListHeader(out, static_cast<std::uint16_t>(icons.size()), static_cast<std::uint16_t>(capacity));
    writeBmpHeaders(out, height, 24, 0);
    writeColourBits(out, icons, height);
    writeBmpHeaders(out, height, 1, 2);
    out.writeU32(0x00000000); // palette: index 0 black (opaque) ...
    out.writeU32(0x00FFFFFF); // ... index 1 white (transparent)
    writeMaskBits(out, icons, height);
}

} // namespace qb::storage
