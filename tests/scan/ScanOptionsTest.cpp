/*
 * Tests the fixed 88-byte block that ScanOptions is stored as: 22 little-endian 32-bit fields in a
 * set order, each tied to its member through a member pointer. Decode accepts only blocks of
 * exactly that length and pulls out-of-range values back into range. The later tests go through
 * SettingsStore, where the block is kept as letters under Main/Scan and some options live outside
 * the block under keys of their own. defaultBytes and blockWith build the expected blocks, so each
 * case differs from the defaults in one field only.
 */
#include "scan/ScanOptions.h"

#include "TestSupport.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

namespace {

using qb::scan::ScanOptions;
using qb::settings::SettingsStore;
using qb::test::Bytes;
using qb::test::TempDir;
namespace codec = qb::scan::codec;

// Copies an encoded block into a vector so it compares directly with the data of a Bytes builder.
std::vector<std::uint8_t> toVector(const codec::Block& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// The defaults, written out field by field in stored order.
Bytes defaultBytes()
{
    // Seven fields here, fourteen from the loop and one for the size make 22 fields; fields 2 and
    // 3 default to 32 and 2000 and every other field to 1 except field 4, which is 0.
    Bytes b;
    b.i32(1).i32(1).i32(32).i32(2000).i32(0).i32(1).i32(1); // General page
    for (int i = 7; i <= 20; ++i)
        b.i32(1);
    b.i32(1); // nMaxFileSize
    return b;
}

// A block of the defaults with one field changed.
std::vector<std::uint8_t> blockWith(std::size_t field, std::int32_t value)
{
    // A field starts at four times its index: field 3 starts at byte 12, where the 2000 check
    // below looks.
    auto bytes = defaultBytes().data();
    Bytes changed;
    changed.i32(value);
    std::copy(changed.data().begin(), changed.data().end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(field * 4));
    return bytes;
}

TEST(ScanOptionsTest, DefaultsEncodeAsTwentyTwoLittleEndianFields)
{
    const auto bytes = toVector(codec::encode(ScanOptions{}));
    // 22 fields of 4 bytes each give 88 bytes.
    ASSERT_EQ(bytes.size(), 88u);
    EXPECT_EQ(bytes, defaultBytes().data());
    // 2000 is D0 07 00 00.
    EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 12, bytes.begin() + 16)),
              (std::vector<std::uint8_t>{0xD0, 0x07, 0x00, 0x00}));
}

TEST(ScanOptionsTest, EachFieldHasItsPlaceInTheBlock)
{
    // Every flag cleared in turn, the numbers set to values of their own.
    const std::pair<std::size_t, bool ScanOptions::*> flags[] = {{0, &ScanOptions::scanAllFolders},
                                                                 {1, &ScanOptions::scanAllFiles},
                                                                 {4, &ScanOptions::useLabelAsName},
                                                                 {5, &ScanOptions::ejectAfterScan},
                                                                 {6, &ScanOptions::openLastCatalog},
                                                                 {7, &ScanOptions::cab},
                                                                 {8, &ScanOptions::arj},
                                                                 {9, &ScanOptions::diz},
                                                                 {10, &ScanOptions::excl},
                                                                 {11, &ScanOptions::me},
                                                                 {12, &ScanOptions::nfo},
                                                                 {13, &ScanOptions::rar},
                                                                 {14, &ScanOptions::txt},
                                                                 {15, &ScanOptions::zip},
                                                                 {16, &ScanOptions::lha},
                                                                 {17, &ScanOptions::lst},
                                                                 {18, &ScanOptions::lzh},
                                                                 {19, &ScanOptions::mp3},
                                                                 {20, &ScanOptions::allowAnySize}};
    // Each flag is flipped from its default, so the block must differ at that field alone, and
    // decoding it must give back the same options.
    for (const auto& [field, flag] : flags) {
        ScanOptions options;
        options.*flag = !(options.*flag);
        const auto block = toVector(codec::encode(options));
        EXPECT_EQ(block, blockWith(field, options.*flag ? 1 : 0)) << "field " << field;
        EXPECT_EQ(codec::decode(block), options) << "field " << field;
    }
    // Fields 2, 3 and 21 hold numbers; 7 matches none of their defaults (32, 2000 and 1), so a
    // value in the wrong place would show up.
    const std::pair<std::size_t, int ScanOptions::*> numbers[] = {
        {2, &ScanOptions::folderLevel}, {3, &ScanOptions::filesPerFolder}, {21, &ScanOptions::maxFileSize}};
    for (const auto& [field, number] : numbers) {
        ScanOptions options;
        options.*number = 7;
        EXPECT_EQ(toVector(codec::encode(options)), blockWith(field, 7)) << "field " << field;
        EXPECT_EQ(codec::decode(blockWith(field, 7)), options) << "field " << field;
    }
}

TEST(ScanOptionsTest, BlocksOfAnotherSizeAreNotDecoded)
{
    const auto bytes = defaultBytes().data();
    // One byte short, one byte over and empty all give no result; decode takes only the exact
    // length.
    EXPECT_FALSE(codec::decode(std::span(bytes).first(87)));
    auto longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(codec::decode(longer));
    EXPECT_FALSE(codec::decode({}));
}

TEST(ScanOptionsTest, DecodeBringsEveryFieldIntoItsRange)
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
    // Each stored value is decoded and then encoded again, so the comparison checks every field of
    // the repaired block, not only the changed one. Field 2 clamps 40 to 32 but sends -1 to 32
    // rather than 0, field 3 sends -1 to 2000, any non-zero flag becomes 1, and field 21 sends 0
    // or less to 1.
    for (const auto& c : cases) {
        const auto decoded = codec::decode(blockWith(c.field, c.stored));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(toVector(codec::encode(*decoded)), blockWith(c.field, c.repaired))
            << "field " << c.field << " = " << c.stored;
    }
}

TEST(ScanOptionsTest, LoadTakesDefaultsWhenTheValueIsMissingOrNotABlock)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    EXPECT_EQ(qb::scan::loadScanOptions(store), ScanOptions{});
    // These eight letters make four bytes, one field only; decode rejects that length and load
    // falls back to the defaults.
    store.writeString("Main", "Scan", "BAAAAAAA"); // one field only
    EXPECT_EQ(qb::scan::loadScanOptions(store), ScanOptions{});
}

TEST(ScanOptionsTest, StoreWritesTheLetterFormAndLoadRepairs)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    ASSERT_TRUE(qb::scan::storeScanOptions(store, ScanOptions{}));

    // Eight letters per field: fields 0 and 1 hold 1, field 2 holds 32, field 3 holds 2000 and
    // field 4 holds 0; the loop adds fields 5 through 21, all 1, for 176 letters.
    std::string letters = "BAAAAAAA"
                          "BAAAAAAA"
                          "ACAAAAAA"
                          "ANHAAAAA"
                          "AAAAAAAA";
    for (int i = 5; i < 22; ++i)
        letters += "BAAAAAAA";
    EXPECT_EQ(store.getString("Main", "Scan"), letters);

    // Field 2 = 40 (IC), field 3 = -1 (PP PP PP PP), field 9 = 7 (HA).
    letters.replace(16, 8, "ICAAAAAA");
    letters.replace(24, 8, "PPPPPPPP");
    letters.replace(72, 8, "HAAAAAAA");
    // Lower-case section and key replace the stored value, since names match without regard to
    // case; load then repairs 40 to 32, -1 to 2000 and 7 to 1, which are all the defaults.
    store.writeString("main", "scan", letters);
    EXPECT_EQ(qb::scan::loadScanOptions(store), ScanOptions{});

    ScanOptions changed;
    changed.mp3 = false;
    changed.maxFileSize = 4096;
    ASSERT_TRUE(qb::scan::storeScanOptions(store, changed));
    // A new store on the same file shows that the changed values were written, not just held in
    // memory.
    EXPECT_EQ(qb::scan::loadScanOptions(SettingsStore(dir / "s.ini")), changed);
}

} // namespace

TEST(ScanOptionsTest, OptionsOutsideTheBlockKeepKeysOfTheirOwn)
{
    TempDir dir;
    SettingsStore store(dir / "s.ini");
    ScanOptions changed;
    changed.tarXz = false;
    changed.sevenZip = false;
    changed.opus = false;
    ASSERT_TRUE(qb::scan::storeScanOptions(store, changed));
    // The block still equals the default encoding, because these three options are not part of it.
    EXPECT_EQ(store.getBinary("Main", "Scan"), toVector(codec::encode(ScanOptions{})));
    EXPECT_EQ(store.getInt("Quillerbrooke", "ScanTarXz", -1), 0);
    // An unchanged option is written as well: its key reads 1 rather than the -1 given for a
    // missing key.
    EXPECT_EQ(store.getInt("Quillerbrooke", "ScanTarGz", -1), 1);
    EXPECT_EQ(qb::scan::loadScanOptions(store), changed);
}
