/*
 * Tests reading and writing an image list stream: a 28-byte list header, then a colour bitmap and
 * a 1-bpp mask bitmap, each with its own file and info header, holding 32x32 images in a grid of
 * slots four wide and growing downward. Fixture samples are read and written byte for byte;
 * hand-built headers check the layout, capacity growth, pixel order and mask bits. VariantWriter
 * builds streams with other grid shapes, depths, row orders and header sizes that the reader must
 * accept. Cut and patched streams must fail with EndOfDataError or ReadError and must never read
 * outside the buffer.
 */
#include "storage/ImageListStream.h"

#include "TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace qb::storage {
namespace {

using model::Icon;
using test::Bytes;

constexpr int Side = Icon::Size;

void setPixel(Icon& icon, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Pixels are stored row-major with three bytes each in RGB order; setting one also makes it
    // opaque.
    const int p = y * Side + x;
    icon.transparent[p] = false;
    icon.rgb[p * 3] = r;
    icon.rgb[p * 3 + 1] = g;
    icon.rgb[p * 3 + 2] = b;
}

// The images of the reference samples: image i is a filled rectangle from
// (4 + i%5, 4) to (27, 27) on a transparent background.
Icon sampleIcon(int i)
{
    Icon icon = Icon::blank();
    const auto r = static_cast<std::uint8_t>(i * 40 % 256);
    // Precedence gives 255 - ((i * 30) % 256): for i = 9 that is 255 - 14 = 241.
    const auto b = static_cast<std::uint8_t>(255 - i * 30 % 256);
    for (int y = 4; y <= 27; ++y) {
        for (int x = 4 + i % 5; x <= 27; ++x)
            setPixel(icon, x, y, r, 100, b);
    }
    return icon;
}

std::vector<Icon> sampleIcons(int count)
{
    std::vector<Icon> icons;
    for (int i = 0; i < count; ++i)
        icons.push_back(sampleIcon(i));
    return icons;
}

std::vector<std::uint8_t> written(const std::vector<Icon>& icons)
{
    ArchiveWriter out;
    writeImageList(out, icons);
    return out.take();
}

std::vector<Icon> readAll(const std::vector<std::uint8_t>& bytes)
{
    ArchiveReader in(bytes);
    auto icons = readImageList(in);
    // The reader must stop exactly at the end of the list, not just return the right images.
    EXPECT_EQ(in.position(), bytes.size());
    return icons;
}

std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is cast first, so the shift by 24 is done on an unsigned value.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void putU16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void putU32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    putU16(b, at, static_cast<std::uint16_t>(v));
    putU16(b, at + 2, static_cast<std::uint16_t>(v >> 16));
}

void expectSameIcons(const std::vector<Icon>& actual, const std::vector<Icon>& expected,
                     const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_TRUE(actual[i] == expected[i]) << what << ": image " << i;
}

// ---------------------------------------------------------------- samples

struct Sample
{
    const char* file;
    int count;
    bool normalWriter; // 24-bit colour, as the catalog writes it
};

const Sample Samples[] = {
    {"il_0.bin", 0, true},
    {"il_1.bin", 1, true},
    {"il_3.bin", 3, true},
    {"il_5.bin", 5, true},
    {"il_31.bin", 31, true},
    {"il_33.bin", 33, true},
    {"il_34.bin", 34, true},
    {"il_3_color32.bin", 3, false},
    {"il_3_writeex_normal.bin", 3, true},
    {"il_3_writeex_downlevel.bin", 3, true},
};

std::vector<std::uint8_t> sampleBytes(const Sample& sample)
{
    return test::readFileBytes(test::fixturePath(std::string("imagelist/") + sample.file));
}

TEST(ImageListStream, ReadsEverySampleAndStopsAtItsEnd)
{
    for (const Sample& sample : Samples) {
        std::vector<std::uint8_t> bytes = sampleBytes(sample);
        const std::size_t length = bytes.size();
        // Extra bytes after the stream check that the reader does not run on.
        bytes.insert(bytes.end(), 16, 0xAB); // the next catalog section
        ArchiveReader in(bytes);
        expectSameIcons(readImageList(in), sampleIcons(sample.count), sample.file);
        EXPECT_EQ(in.position(), length) << sample.file;
    }
}

TEST(ImageListStream, WritesTheSamplesByteForByte)
{
    for (const Sample& sample : Samples) {
        // The 32-bit sample is only read; the writer always produces 24-bit colour.
        if (!sample.normalWriter)
            continue;
        const auto expected = sampleBytes(sample);
        const auto actual = written(sampleIcons(sample.count));
        ASSERT_EQ(actual.size(), expected.size()) << sample.file;
        const auto diff = std::mismatch(actual.begin(), actual.end(), expected.begin());
        EXPECT_TRUE(diff.first == actual.end())
            << sample.file << ": first difference at byte " << (diff.first - actual.begin());
    }
}

TEST(ImageListStream, WritesAfterOtherDataAndReadsBackFromThere)
{
    ArchiveWriter out;
    out.writeU32(7);
    writeImageList(out, sampleIcons(2));
    out.writeU32(9);
    const auto bytes = out.take();
    ArchiveReader in(bytes);
    EXPECT_EQ(in.readU32(), 7u);
    expectSameIcons(readImageList(in), sampleIcons(2), "embedded");
    EXPECT_EQ(in.readU32(), 9u);
}

// ---------------------------------------------------------------- layout by hand

TEST(ImageListStream, EmptyListIsOneSlotRowOfZeros)
{
    Bytes expected;
    // Count 0 still gives capacity 1 and one 128x32 slot row; the next fields are growth 32 and a
    // 32x32 image size.
    expected.u16(0x4C49).u16(0x0101).u16(0).u16(1).u16(32).u16(32).u16(32).u32(0xFFFFFFFF).u16(0x0019);
    expected.u16(0xFFFF).u16(0xFFFF).u16(0xFFFF).u16(0xFFFF);
    // Colour: file header (size field = header size), info header, 128x32 at 24 bpp.
    expected.raw("BM").u32(54).u32(0).u32(54);
    expected.u32(40).u32(128).u32(32).u16(1).u16(24).u32(0).u32(12288).u32(0).u32(0).u32(0).u32(0);
    expected.raw(std::vector<std::uint8_t>(12288, 0));
    // Mask: 1 bpp with a black and a white entry.
    expected.raw("BM").u32(62).u32(0).u32(62);
    // The mask rows are 16 bytes wide (128 bits), so 512 = 16 x 32.
    expected.u32(40).u32(128).u32(32).u16(1).u16(1).u32(0).u32(512).u32(0).u32(0).u32(0).u32(0);
    expected.u32(0x00000000).u32(0x00FFFFFF);
    expected.raw(std::vector<std::uint8_t>(512, 0));

    EXPECT_EQ(written({}), expected.data());
    EXPECT_TRUE(readAll(expected.data()).empty());
}

TEST(ImageListStream, CapacityGrowsByThirtyThreeWhenTheListFillsUp)
{
    struct Case
    {
        int count;
        std::uint16_t capacity;
        std::uint32_t height;
    };
    // Capacity is 34 plus steps of 33 and always exceeds the count; the height is ceil(capacity /
    // 4) slot rows of 32 px, so 34 gives 9 rows and 288 px, and 133 gives 34 rows and 1088 px.
    const Case cases[] = {{1, 34, 288},   {33, 34, 288},    {34, 67, 544},    {66, 67, 544},
                          {67, 100, 800}, {100, 133, 1088}, {132, 133, 1088}, {133, 166, 1344}};
    for (const Case& c : cases) {
        const auto bytes = written(std::vector<Icon>(static_cast<std::size_t>(c.count), Icon::blank()));
        SCOPED_TRACE(c.count);
        EXPECT_EQ(bytes[4] | (bytes[5] << 8), c.count);
        EXPECT_EQ(bytes[6] | (bytes[7] << 8), c.capacity);
        EXPECT_EQ(bytes[8] | (bytes[9] << 8), 32); // growth
        // The list header is 28 bytes and the height field is 22 bytes into the bitmap, past the
        // 14-byte file header.
        EXPECT_EQ(u32At(bytes, 28 + 22), c.height);
        EXPECT_EQ(u32At(bytes, 28 + 34), 384 * c.height); // colour image size
        // 28 + 54 header bytes, then 384 bytes per colour row.
        const std::size_t maskAt = 82 + 384 * std::size_t{c.height};
        EXPECT_EQ(u32At(bytes, maskAt + 22), c.height);
        EXPECT_EQ(u32At(bytes, maskAt + 34), 16 * c.height);
        // The mask adds 14 + 40 + 8 header bytes (two palette entries), then 16 bytes per row.
        EXPECT_EQ(bytes.size(), maskAt + 62 + 16 * std::size_t{c.height});
    }
}

TEST(ImageListStream, PixelsAreBgrBottomUpWithTheLeftmostPixelInTheHighMaskBit)
{
    Icon first = Icon::blank();
    setPixel(first, 1, 2, 10, 20, 30);
    Icon hidden = Icon::blank(); // transparent pixels keep no colour
    hidden.rgb.fill(0x55);
    std::vector<Icon> icons(6, Icon::blank());
    icons[0] = first;
    icons[1] = hidden;
    setPixel(icons[5], 0, 0, 200, 150, 100); // slot row 1, column 1

    const auto bytes = written(icons);
    const std::size_t height = 288, bits = 82, maskBits = bits + 384 * height + 62;
    // Rows are stored bottom-up, so image row 2 of slot row 0 is stored row 288 - 1 - 2 = 285.
    const std::size_t row0 = height - 1 - 2;
    // Pixel x = 1 starts at byte 3 and is stored as B, G, R.
    EXPECT_EQ(bytes[bits + row0 * 384 + 3], 30);
    EXPECT_EQ(bytes[bits + row0 * 384 + 4], 20);
    EXPECT_EQ(bytes[bits + row0 * 384 + 5], 10);
    // 0xBF = 10111111: the leftmost pixel is the high bit, and only pixel 1 is cleared as opaque.
    EXPECT_EQ(bytes[maskBits + row0 * 16], 0xBF); // pixel 1 opaque, the rest of the byte masked
    // Slot 5 is grid row 1, column 1, so its top row is image row 32 and starts 32 px, or 96
    // bytes, into the line.
    const std::size_t row5 = height - 1 - 32;
    EXPECT_EQ(bytes[bits + row5 * 384 + 32 * 3], 100);
    EXPECT_EQ(bytes[bits + row5 * 384 + 32 * 3 + 2], 200);
    EXPECT_EQ(bytes[maskBits + row5 * 16 + 4], 0x7F);
    EXPECT_EQ(bytes[maskBits + row5 * 16], 0xFF);  // slot 4: all masked
    // Stored row 0 is image row 287 in slot row 8; byte 8 starts at pixel 64, column 2, which is
    // slot 34, past the 34 slots 0 to 33.
    EXPECT_EQ(bytes[maskBits + 0 * 16 + 8], 0x00); // unused slot 34 on the last row: zero bits
    // Slot 1 holds nothing but black.
    for (int y = 0; y < Side; ++y) {
        const std::size_t at = bits + (height - 1 - y) * 384 + 32 * 3;
        EXPECT_TRUE(std::all_of(&bytes[at], &bytes[at + 96], [](std::uint8_t v) { return v == 0; }));
    }

    // The 0x55 colour of the hidden icon was never written, so it reads back as a blank icon.
    icons[1] = Icon::blank();
    expectSameIcons(readAll(bytes), icons, "round trip");
}

// ---------------------------------------------------------------- other writers

// Encodes a stream the way other writers may: any grid shape, depth and row
// order, a real file size, a longer info header.
struct Variant
{
    std::size_t columns = 4;
    std::size_t rows = 1;
    std::uint16_t bpp = 24;
    bool topDown = false;
    bool withMask = true;
    bool realFileSize = false;
    std::uint32_t infoSize = 40;
    std::uint32_t unusedColours = 0; // a colour table at 16 bpp and above
    std::uint8_t alpha = 0;          // at 32 bpp, on opaque pixels
};

class VariantWriter
{
public:
    VariantWriter(const Variant& v, const std::vector<Icon>& icons) : m_v(v), m_icons(icons) {}

    std::vector<std::uint8_t> build()
    {
        if (m_v.bpp <= 8)
            makePalette();
        Bytes out;
        out.u16(0x4C49).u16(0x0101).u16(static_cast<std::uint16_t>(m_icons.size()));
        // The capacity is the whole grid and the growth field is 4.
        out.u16(static_cast<std::uint16_t>(m_v.columns * m_v.rows)).u16(4).u16(32).u16(32).u32(0xFFFFFFFF);
        // The flags value differs by one depending on whether a mask follows.
        out.u16(m_v.withMask ? 0x0019 : 0x0018).u16(0xFFFF).u16(0xFFFF).u16(0xFFFF).u16(0xFFFF);
        std::vector<std::uint32_t> palette(m_palette.size());
        for (const auto& [rgb, index] : m_palette)
            palette[index] = rgb;
        if (m_v.bpp > 8)
            palette.assign(m_v.unusedColours, 0x123456);
        bitmap(out, m_v.bpp, palette,
               [this](std::size_t slot, int x, int y) { return colourValue(slot, x, y); });
        if (m_v.withMask)
            bitmap(out, 1, {0, 0xFFFFFF}, [this](std::size_t slot, int x, int y) {
                // 1 marks a transparent pixel; empty slots are 0.
                return slot < m_icons.size() && m_icons[slot].transparent[y * Side + x] ? 1u : 0u;
            });
        return out.data();
    }

private:
    static std::uint32_t rgbOf(const Icon& icon, int p)
    {
        return (icon.rgb[p * 3] << 16) | (icon.rgb[p * 3 + 1] << 8) | icon.rgb[p * 3 + 2];
    }

    void makePalette()
    {
        // Index 0 is black, used for transparent pixels and empty slots.
        m_palette[0] = 0;
        for (const Icon& icon : m_icons) {
            for (int p = 0; p < Icon::PixelCount; ++p)
                m_palette.emplace(rgbOf(icon, p), static_cast<std::uint32_t>(m_palette.size()));
        }
    }

    std::uint32_t colourValue(std::size_t slot, int x, int y) const
    {
        if (slot >= m_icons.size())
            return 0;
        const Icon& icon = m_icons[slot];
        const int p = y * Side + x;
        const std::uint32_t rgb = icon.transparent[p] ? 0 : rgbOf(icon, p);
        if (m_v.bpp <= 8)
            return m_palette.at(rgb);
        if (m_v.bpp == 16)
            return ((rgb >> 19 & 31) << 10) | ((rgb >> 11 & 31) << 5) | (rgb >> 3 & 31);
        // Transparent pixels get alpha 0, so with no mask the alpha alone can mark them.
        const std::uint32_t alpha = icon.transparent[p] ? 0 : m_v.alpha;
        return rgb | (alpha << 24);
    }

    template <typename Value>
    void bitmap(Bytes& out, std::uint16_t bpp, const std::vector<std::uint32_t>& palette, Value value) const
    {
        const std::size_t width = m_v.columns * Side, height = m_v.rows * Side;
        // Rows are padded to whole 4-byte words: 128 px at 24 bpp gives 384 bytes, at 1 bpp 16
        // bytes.
        const std::size_t stride = (width * bpp + 31) / 32 * 4;
        const auto offBits = static_cast<std::uint32_t>(14 + m_v.infoSize + 4 * palette.size());
        // The size field holds only the headers unless realFileSize is set.
        out.raw("BM").u32(static_cast<std::uint32_t>(m_v.realFileSize ? offBits + stride * height : offBits));
        out.u32(0).u32(offBits).u32(m_v.infoSize).u32(static_cast<std::uint32_t>(width));
        const auto rows = static_cast<std::int32_t>(height);
        // A negative height marks a top-down bitmap.
        out.i32(m_v.topDown ? -rows : rows).u16(1).u16(bpp).u32(0);
        out.u32(static_cast<std::uint32_t>(stride * height)).u32(0).u32(0);
        // Colours used equals the table length, so the reader knows how many entries to skip.
        out.u32(static_cast<std::uint32_t>(palette.size())).u32(0);
        // An info header longer than 40 bytes is padded with zeros.
        out.raw(std::vector<std::uint8_t>(m_v.infoSize - 40, 0));
        for (std::uint32_t rgb : palette)
            out.u32(rgb);

        std::vector<std::uint8_t> bits(stride * height, 0);
        for (std::size_t fromTop = 0; fromTop < height; ++fromTop) {
            std::uint8_t* line = &bits[(m_v.topDown ? fromTop : height - 1 - fromTop) * stride];
            for (std::size_t column = 0; column < width; ++column) {
                // Slots run left to right, then down: with 2 columns, pixel row 40, column 70 is
                // slot 1 * 2 + 2 = 4.
                const std::size_t slot = fromTop / Side * m_v.columns + column / Side;
                const std::uint32_t v =
                    value(slot, static_cast<int>(column % Side), static_cast<int>(fromTop % Side));
                put(line, column, bpp, v);
            }
        }
        out.raw(bits);
    }

    static void put(std::uint8_t* line, std::size_t column, std::uint16_t bpp, std::uint32_t v)
    {
        // Depths of 16 and more are written as whole little-endian bytes.
        if (bpp >= 16) {
            for (std::size_t i = 0; i < bpp / 8u; ++i)
                line[column * bpp / 8 + i] = static_cast<std::uint8_t>(v >> (8 * i));
            return;
        }
        const std::size_t bit = column * bpp;
        // Smaller depths are packed from the high bits down: at 4 bpp, column 0 shifts by 4 and
        // column 1 by 0.
        line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bpp - bit % 8));
    }

    Variant m_v;
    const std::vector<Icon>& m_icons;
    std::map<std::uint32_t, std::uint32_t> m_palette;
};

// The sample images with a marker in the top row, so that a flipped image
// shows; with fiveBit, in colours that survive 5 bits per channel.
std::vector<Icon> variantIcons(bool fiveBit)
{
    std::vector<Icon> icons = sampleIcons(3);
    const std::uint8_t levels[] = {0, 66, 132, 255};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        for (int p = 0; fiveBit && p < Icon::PixelCount; ++p) {
            if (!icons[i].transparent[p])
                setPixel(icons[i], p % Side, p / Side, levels[i], levels[i + 1], 255);
        }
        // A yellow marker at (i + 1, 0) in the top row, so an image read upside down no longer
        // matches.
        setPixel(icons[i], static_cast<int>(i) + 1, 0, 255, 255, 0);
    }
    return icons;
}

TEST(ImageListStream, ReadsTheGridShapeDepthAndRowOrderFromTheBitmaps)
{
    struct Case
    {
        const char* name;
        Variant variant;
    };
    const Case cases[] = {
        {"one slot row (capacity 3)", {}},
        {"one column", {.columns = 1, .rows = 3}},
        {"wide and tall grid", {.columns = 5, .rows = 2}},
        {"top-down", {.columns = 2, .rows = 2, .topDown = true}},
        {"32 bpp", {.bpp = 32}},
        {"16 bpp", {.bpp = 16}},
        {"8 bpp palette", {.bpp = 8}},
        {"4 bpp palette", {.bpp = 4}},
        {"file sizes filled in", {.realFileSize = true}},
        {"longer info header", {.infoSize = 124}},
        {"colour table at 24 bpp", {.unusedColours = 3}},
    };
    for (const Case& c : cases) {
        // Only 16 bpp loses low colour bits, so only it needs the 5-bit colours.
        const auto icons = variantIcons(c.variant.bpp == 16);
        const auto bytes = VariantWriter(c.variant, icons).build();
        expectSameIcons(readAll(bytes), icons, c.name);
    }
}

TEST(ImageListStream, AlphaDecidesTransparencyWhenA32BitImageUsesIt)
{
    const auto icons = sampleIcons(2);
    Variant v{.bpp = 32, .withMask = false, .alpha = 255};
    expectSameIcons(readAll(VariantWriter(v, icons).build()), icons, "opaque alpha");
    v.alpha = 100; // mostly see-through counts as transparent
    // With no mask, an alpha of 100 on opaque pixels makes every pixel read as transparent.
    expectSameIcons(readAll(VariantWriter(v, icons).build()), {Icon::blank(), Icon::blank()}, "faint alpha");
}

TEST(ImageListStream, ListWithoutMaskIsOpaque)
{
    const auto bytes = VariantWriter(Variant{.withMask = false}, sampleIcons(1)).build();
    const auto icons = readAll(bytes);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_TRUE(
        std::none_of(icons[0].transparent.begin(), icons[0].transparent.end(), [](bool t) { return t; }));
    // Pixel (0, 0) lies outside the filled rectangle; it was written black and now reads as opaque
    // black.
    EXPECT_EQ(icons[0].rgb[0], 0);
}

// ---------------------------------------------------------------- damaged data

TEST(ImageListStream, TruncatedStreamEndsWithEndOfData)
{
    const auto full = written(sampleIcons(3));
    const std::size_t maskAt = 82 + 384 * 288;
    // Cuts fall inside the list header, at its end, inside and after the colour headers, inside
    // the colour bits, at the mask, and one byte short of the end.
    for (std::size_t length :
         {std::size_t{0}, std::size_t{1}, std::size_t{27}, std::size_t{28}, std::size_t{60}, std::size_t{82},
          std::size_t{5000}, maskAt, maskAt + 61, full.size() - 1}) {
        const std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
        ArchiveReader in(cut);
        EXPECT_THROW(readImageList(in), EndOfDataError) << "length " << length;
    }
}

TEST(ImageListStream, MalformedHeadersAreReadErrors)
{
    struct Patch
    {
        std::size_t at;
        std::uint32_t value;
        int width; // 2 or 4 bytes
    };
    struct Case
    {
        const char* name;
        std::vector<Patch> patches;
    };
    // Info is where the colour info header starts; from there, width is at +4, height at +8, depth
    // at +14, compression at +16 and colours used at +32.
    constexpr std::size_t Info = 28 + 14, Mask = 82 + 384 * 288, MaskInfo = Mask + 14;
    const Case cases[] = {
        {"magic", {{0, 0x4D42, 2}}},
        {"icon width 16", {{10, 16, 2}}},
        {"icon height 48", {{12, 48, 2}}},
        {"more images than the grid holds", {{4, 37, 2}}},
        {"image count 65535", {{4, 0xFFFF, 2}}},
        {"colour bitmap type", {{28, 0x4142, 2}}},
        {"core header", {{Info, 12, 4}}},
        {"huge info header", {{Info, 0xFFFFFFFF, 4}}},
        {"zero width", {{Info + 4, 0, 4}}},
        {"negative width", {{Info + 4, 0xFFFFFF80, 4}}},
        {"huge width", {{Info + 4, 0x7FFFFFFF, 4}}},
        {"zero height", {{Info + 8, 0, 4}}},
        {"huge height", {{Info + 8, 0x7FFFFFFF, 4}}},
        {"most negative height", {{Info + 8, 0x80000000, 4}}},
        {"depth 7", {{Info + 14, 7, 2}}},
        {"depth 0", {{Info + 14, 0, 2}}},
        {"run-length compression", {{Info + 16, 1, 4}}},
        {"huge colour table", {{Info + 32, 0xFFFFFFFF, 4}}},
        {"8 bpp with 300 colours", {{Info + 14, 8, 2}, {Info + 32, 300, 4}}},
        {"mask bitmap type", {{Mask, 0, 2}}},
        {"24-bit mask", {{MaskInfo + 14, 24, 2}}},
        {"mask of one slot", {{MaskInfo + 4, 32, 4}, {MaskInfo + 8, 32, 4}}},
        {"zero-width mask", {{MaskInfo + 4, 0, 4}}},
    };
    const auto good = written(sampleIcons(3));
    for (const Case& c : cases) {
        auto bytes = good;
        for (const Patch& p : c.patches) {
            if (p.width == 2)
                putU16(bytes, p.at, static_cast<std::uint16_t>(p.value));
            else
                putU32(bytes, p.at, p.value);
        }
        ArchiveReader in(bytes);
        EXPECT_THROW(readImageList(in), ReadError) << c.name;
    }
}

// Every header byte set to a few awkward values: the reader either returns or
// reports a ReadError, and never reads outside the buffer (run under the
// sanitizers).
TEST(ImageListStream, MutatedHeadersNeverCrash)
{
    // The default Variant is one row of four slots, so the colour bits take 384 x 32 bytes.
    const auto good = VariantWriter(Variant{}, sampleIcons(3)).build();
    const std::size_t maskAt = 82 + 384 * 32;
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < 82; ++i)
        offsets.push_back(i);
    for (std::size_t i = maskAt; i < maskAt + 62; ++i)
        offsets.push_back(i);
    for (std::size_t at : offsets) {
        for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            auto bytes = good;
            bytes[at] = value;
            ArchiveReader in(bytes);
            try {
                const auto icons = readImageList(in);
                // The grid has 4 slots, so even a damaged header must not yield more than 4
                // images.
                EXPECT_LE(icons.size(), 4u);
                EXPECT_LE(in.position(), bytes.size());
            } catch (const ReadError&) {
            }
        }
    }
}

} // namespace
} // namespace qb::storage
