/*
 * Checks readVolumeLabel on disc images built in memory and written to a temporary file. DiscImage
 * places bytes at a sector and offset. Its helpers lay out ISO 9660 primary and Joliet
 * descriptors, the UDF recognition sequence, anchor and tagged descriptors, and dstrings. Each
 * helper returns the image so calls chain. The tests cover plain and zero-padded ISO labels and
 * the preference for Joliet and UDF names on hybrid discs. They also cover a UDF-only disc and
 * images where no file system can be found.
 */
#include "TestSupport.h"
#include "platform/VolumeLabel.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qb::platform {
namespace {

constexpr std::size_t kSector = 2048;

// A disc image written byte by byte from the layouts of ISO 9660 (volume
// descriptors from sector 16: type, "CD001", version; volume identifier at
// 40, 32 bytes; Joliet escape sequence at 88) and UDF (recognition sequence
// from sector 16, anchor at sector 256, descriptor tags of 16 bytes).
class DiscImage final
{
public:
    // The image starts zero-filled, so any byte not written reads as 0.
    explicit DiscImage(std::size_t sectors) : m_bytes(sectors * kSector, 0) {}

    DiscImage& put(std::size_t sector, std::size_t offset, const std::vector<std::uint8_t>& bytes)
    {
        // Writes must stay within the image's size, fixed at construction or by truncate.
        std::copy(bytes.begin(), bytes.end(),
                  m_bytes.begin() + static_cast<std::ptrdiff_t>(sector * kSector + offset));
        return *this;
    }
    DiscImage& put(std::size_t sector, std::size_t offset, const std::string& text)
    {
        return put(sector, offset, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    DiscImage& isoDescriptor(std::size_t sector, std::uint8_t type, const std::string& volumeId = "")
    {
        // Every descriptor gets its type byte, CD001 at 1 and version 1 at 6; only type 1, the
        // primary descriptor, gets a volume identifier at 40.
        put(sector, 0, std::vector<std::uint8_t>{type})
            .put(sector, 1, "CD001")
            .put(sector, 6, std::vector<std::uint8_t>{1});
        if (type == 1)
            put(sector, 40, padded(volumeId, 32));
        return *this;
    }
    DiscImage& jolietDescriptor(std::size_t sector, const std::u16string& volumeId)
    {
        isoDescriptor(sector, 2).put(sector, 88, "%/E");
        std::vector<std::uint8_t> ucs2;
        // The 32-byte field holds 16 UCS-2 characters, high byte first, padded with spaces.
        for (std::size_t i = 0; i < 16; ++i) {
            const char16_t c = i < volumeId.size() ? volumeId[i] : u' ';
            ucs2.push_back(static_cast<std::uint8_t>(c >> 8));
            ucs2.push_back(static_cast<std::uint8_t>(c & 0xFF));
        }
        return put(sector, 40, ucs2);
    }
    DiscImage& recognition(std::size_t sector, const std::string& id) { return put(sector, 1, id); }

    // A UDF tag: identifier, version 2, checksum of bytes 0-3 and 5-15, location.
    DiscImage& udfTag(std::size_t sector, std::uint16_t id)
    {
        auto tag = test::Bytes()
                       .u16(id)
                       .u16(2)
                       .u8(0)
                       .u8(0)
                       .u16(0)
                       .u16(0)
                       .u16(0)
                       .u32(static_cast<std::uint32_t>(sector))
                       .data();
        // Byte 4 is still zero while all 16 bytes are summed, which equals the sum of bytes 0-3
        // and 5-15.
        std::uint8_t sum = 0;
        for (std::size_t i = 0; i < 16; ++i)
            sum = static_cast<std::uint8_t>(sum + tag[i]);
        tag[4] = sum;
        put(sector, 0, tag);
        // The descriptor character set CS0 that every UDF writer records:
        // without it libblkid reads no identifiers.
        const std::string cs0 = std::string(1, '\0') + "OSTA Compressed Unicode";
        // The character set goes to 200 in a primary volume descriptor (tag 1) and to 20 in a
        // logical volume descriptor (tag 6); other tags get none.
        if (id == 1)
            put(sector, 200, cs0);
        if (id == 6)
            put(sector, 20, cs0);
        return *this;
    }
    DiscImage& udfAnchor(std::uint32_t vdsSector, std::uint32_t vdsSectors)
    {
        // The anchor is always tag 2 at sector 256; from byte 16 it holds the sequence length in
        // bytes and then its first sector, so udfAnchor(257, 4) writes 8192 and 257.
        udfTag(256, 2);
        return put(256, 16, test::Bytes().u32(vdsSectors * kSector).u32(vdsSector).data());
    }
    // A dstring: compression id, the characters, and the used length last.
    static std::vector<std::uint8_t> dstring(std::uint8_t compression, const std::vector<std::uint8_t>& chars,
                                             std::size_t size)
    {
        // For compression 8 with PRIMARY in 32 bytes: 8 at byte 0, the seven letters at 1-7, and 8
        // at byte 31.
        std::vector<std::uint8_t> field(size, 0);
        field[0] = compression;
        std::copy(chars.begin(), chars.end(), field.begin() + 1);
        field[size - 1] = static_cast<std::uint8_t>(chars.size() + 1);
        return field;
    }

    void write(const std::filesystem::path& file) const { test::writeFileBytes(file, m_bytes); }
    void truncate(std::size_t bytes) { m_bytes.resize(bytes); }

private:
    static std::string padded(const std::string& text, std::size_t width)
    {
        std::string out = text;
        out.resize(width, ' ');
        return out;
    }

    std::vector<std::uint8_t> m_bytes;
};

std::vector<std::uint8_t> ascii(const std::string& text)
{
    return {text.begin(), text.end()};
}

class DriveVolumeLabelTest : public ::testing::Test
{
protected:
    std::optional<std::string> labelOf(const DiscImage& image)
    {
        image.write(m_dir / "disc.iso");
        return readVolumeLabel(m_dir / "disc.iso");
    }

    test::TempDir m_dir;
};

TEST_F(DriveVolumeLabelTest, ReadsTheIsoVolumeIdentifierWithoutItsPadding)
{
    DiscImage image(20);
    image.isoDescriptor(16, 1, "MY_DISC_2004").isoDescriptor(17, 255);
    EXPECT_EQ(labelOf(image), "MY_DISC_2004");

    // Zeroing the field and writing a shorter text leaves zero padding in place of spaces, which
    // must be trimmed too.
    image.put(16, 40, std::string(32, '\0')).put(16, 40, "NUL_PADDED");
    EXPECT_EQ(labelOf(image), "NUL_PADDED");
}

TEST_F(DriveVolumeLabelTest, BlankLabelIsEmptyButRecognised)
{
    DiscImage image(20);
    image.isoDescriptor(16, 1, "").isoDescriptor(17, 255);
    // A blank identifier still means a recognised file system, so the label is an empty string
    // rather than nullopt.
    EXPECT_EQ(labelOf(image), "");
}

TEST_F(DriveVolumeLabelTest, PrefersTheJolietLabel)
{
    DiscImage image(20);
    image.isoDescriptor(16, 1, "URLAUB_2004")
        .jolietDescriptor(17, u"Urlaub \u00DC 2004")
        .isoDescriptor(18, 255);
    EXPECT_EQ(labelOf(image), "Urlaub \xC3\x9C 2004");
}

TEST_F(DriveVolumeLabelTest, PrefersTheUdfLogicalVolumeOfAHybridDisc)
{
    // 270 sectors leave room for the anchor at 256 and the descriptors just after it.
    DiscImage image(270);
    image.isoDescriptor(16, 1, "FOTOS").isoDescriptor(17, 255);
    image.recognition(18, "BEA01").recognition(19, "NSR02").recognition(20, "TEA01");
    // The sequence runs four sectors from 257: the primary descriptor, the logical volume, and tag
    // 8 at 259.
    image.udfAnchor(257, 4);
    image.udfTag(257, 1).put(257, 24, DiscImage::dstring(8, ascii("PRIMARY"), 32));
    image.udfTag(258, 6).put(
        258, 84,
        DiscImage::dstring(16, {0, 'F', 0, 'o', 0, 't', 0, 'o', 0, 's', 0xD8, 0x3D, 0xDE, 0x00}, 128));
    image.udfTag(259, 8);
    // The UDF logical volume name wins over the ISO label FOTOS.
    EXPECT_EQ(labelOf(image), "Fotos\xF0\x9F\x98\x80");
}

TEST_F(DriveVolumeLabelTest, ReadsAUdfOnlyDisc)
{
    DiscImage image(270);
    image.recognition(16, "BEA01").recognition(17, "NSR03").recognition(18, "TEA01");
    // 300 - 40 is 260, so the three-sector sequence runs 260-262, with the logical volume placed
    // before the primary descriptor.
    image.udfAnchor(300 - 40, 3);
    // The logical volume's dstring claims more bytes than its field holds, so
    // the primary volume identifier (8-bit characters) is taken.
    image.udfTag(260, 6).put(260, 84, std::vector<std::uint8_t>(128, 0xFF));
    // Compression 8 keeps one byte per character, so 0xE9 becomes the two UTF-8 bytes C3 A9.
    image.udfTag(261, 1).put(261, 24, DiscImage::dstring(8, {'S', 0xE9, 'r', 'i', 'e'}, 32));
    EXPECT_EQ(labelOf(image), "S\xC3\xA9rie");
}

TEST_F(DriveVolumeLabelTest, NoneWithoutAFileSystem)
{
    EXPECT_EQ(readVolumeLabel(m_dir / "missing.iso"), std::nullopt);
    // An all-zero image holds no descriptor.
    EXPECT_EQ(labelOf(DiscImage(20)), std::nullopt);

    DiscImage truncated(20);
    truncated.isoDescriptor(16, 1, "CUT");
    // The image ends 100 bytes into sector 16: type, CD001 and the whole identifier are present,
    // yet no label comes back.
    truncated.truncate(16 * kSector + 100);
    EXPECT_EQ(labelOf(truncated), std::nullopt);

    // A recognition sequence whose anchor is not where it says it is.
    DiscImage badAnchor(270);
    badAnchor.recognition(16, "BEA01").recognition(17, "NSR02").recognition(18, "TEA01").udfAnchor(257, 2);
    // Overwriting the tag location at byte 12 with 255 leaves the anchor naming a sector other
    // than 256 and no longer matching its checksum, so the sequence behind it is never read.
    badAnchor.put(256, 12, test::Bytes().u32(255).data());
    badAnchor.udfTag(257, 6).put(257, 84, DiscImage::dstring(8, ascii("HIDDEN"), 128));
    EXPECT_EQ(labelOf(badAnchor), std::nullopt);
}

} // namespace
} // namespace qb::platform
