#include "scan/ScanOptions.h"

#include "TestSupport.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using qb::scan::SCANOPTIONS;
using qb::settings::SettingsStore;
using qb::test::Bytes;
using qb::test::TempDir;

std::vector<std::uint8_t> toVector(const std::array<std::uint8_t, SCANOPTIONS::ByteSize>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The defaults, written out field by field in stored order.
Bytes defaultBytes()
{
    Bytes b;
    b.i32(1).i32(1).i32(32).i32(2000).i32(0).i32(1).i32(1); // General page
    for (int i = 7; i <= 20; ++i)
        b.i32(1);
    b.i32(1); // nMaxFileSize
    return b;
}

TEST(ScanOptionsTest, DefaultsEncodeAsTwentyTwoLittleEndianFields)
{
    const auto bytes = toVector(qb::scan::encode(SCANOPTIONS{}));
    ASSERT_EQ(bytes.size(), 88u);
    EXPECT_EQ(bytes, defaultBytes().data());
    // 2000 is D0 07 00 00.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 12, bytes.begin() + 16)),
              (std::vector<std::uint8_t>{0xD0, 0x07, 0x00, 0x00}));
}

TEST(ScanOptionsTest, EachFieldHasItsPlaceInTheBlock)
{
    Bytes b;
    for (int i = 0; i < 21; ++i)
        b.i32(100 + i);
    b.i32(-2); // FE FF FF FF
    const SCANOPTIONS expected{.bScanAllFolders = 100,
                               .bScanAllFiles = 101,
                               .nFolderLevel = 102,
                               .nFilesPerFolder = 103,
                               .bUseLabelAsName = 104,
                               .bEjectAfterScan = 105,
                               .bOpenLastCatalog = 106,
                               .bCab = 107,
                               .bArj = 108,
                               .bDiz = 109,
                               .bExcl = 110,
                               .bMe = 111,
                               .bNfo = 112,
                               .bRar = 113,
                               .bTxt = 114,
                               .bZip = 115,
                               .bLha = 116,
                               .bLst = 117,
                               .bLzh = 118,
                               .bMp3 = 119,
                               .bAllowAnySize = 120,
                               .nMaxFileSize = -2};
    const auto decoded = qb::scan::decode(b.data());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, expected);
    EXPECT_EQ(decoded->field(19), 119);
    EXPECT_EQ(toVector(qb::scan::encode(expected)), b.data());
}

TEST(ScanOptionsTest, BlocksOfAnotherSizeAreNotDecoded)
{
    const auto bytes = defaultBytes().data();
    EXPECT_FALSE(qb::scan::decode(std::span(bytes).first(87)));
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(qb::scan::decode(longer));
    EXPECT_FALSE(qb::scan::decode({}));
}

TEST(ScanOptionsTest, RepairBringsEveryFieldIntoItsRange)
{
    const struct
    {
        std::size_t field;
        std::int32_t stored;
        std::int32_t repaired;
    } cases[] = {
        {2, 40, 32},        {2, -1, 32},     {2, 0, 0},   {2, 32, 32},
        {3, -1, 2000},      {3, 2001, 2000}, {3, 0, 0},   {3, 1999, 1999},
        {9, 7, 1},          {4, -1, 1},      {4, 0, 0},   {0, 2, 1},
        {20, INT32_MIN, 1}, {21, 0, 1},      {21, -5, 1}, {21, 1000000, 1000000},
    };
    for (const auto& c : cases) {
        SCANOPTIONS options;
        options.field(c.field) = c.stored;
        auto expected = SCANOPTIONS{};
        expected.field(c.field) = c.repaired;
        EXPECT_EQ(qb::scan::repaired(options), expected) << "field " << c.field << " = " << c.stored;
    }
}

TEST(ScanOptionsTest, LoadTakesDefaultsWhenTheValueIsMissingOrNotABlock)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    EXPECT_EQ(qb::scan::loadScanOptions(store), SCANOPTIONS{});
    store.writeString("Main", "Scan", "BAAAAAAA"); // one field only
    EXPECT_EQ(qb::scan::loadScanOptions(store), SCANOPTIONS{});
}

TEST(ScanOptionsTest, StoreWritesTheLetterFormAndLoadRepairs)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    ASSERT_TRUE(qb::scan::storeScanOptions(store, SCANOPTIONS{}));

    std::string letters = "BAAAAAAA"
                          "BAAAAAAA"
                          "ACAAAAAA"
                          "ANHAAAAA"
                          "AAAAAAAA";
    for (int i = 5; i < 22; ++i)
        letters += "BAAAAAAA";
    const auto text = qb::test::readFileBytes(dir / "s.ini");
    EXPECT_EQ(std::string(text.begin(), text.end()), "[Main]\r\nScan=" + letters + "\r\n");

    // Field 2 = 40 (IC), field 3 = -1 (PP PP PP PP), field 9 = 7 (HA).
    letters.replace(16, 8, "ICAAAAAA");
    letters.replace(24, 8, "PPPPPPPP");
    letters.replace(72, 8, "HAAAAAAA");
    store.writeString("main", "scan", letters);
    SCANOPTIONS expected;
    expected.nFolderLevel = 32;
    expected.nFilesPerFolder = 2000;
    expected.bDiz = 1;
    EXPECT_EQ(qb::scan::loadScanOptions(store), expected);

    SCANOPTIONS changed;
    changed.bMp3 = 0;
    changed.nMaxFileSize = 4096;
    ASSERT_TRUE(qb::scan::storeScanOptions(store, changed));
    EXPECT_EQ(qb::scan::loadScanOptions(SettingsStore(dir / "s.ini")), changed);
}

} // namespace
