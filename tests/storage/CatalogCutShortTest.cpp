/*
 * Cuts a serialised sample catalog at many lengths and checks that CatalogFile::parse does one of
 * three things: it throws ReadError, it sets LoadReport::incomplete with a list of missing
 * sections, or it loads without a report only where an earlier file layout could end. The two
 * helpers work on raw bytes: cut keeps a prefix, and find32 locates a section marker so cuts can
 * be placed relative to it. Section offsets come from the Trailer that serialize fills in.
 */
#include "SampleCatalog.h"
#include "storage/ArchiveReader.h"
#include "storage/CatalogFile.h"
#include "storage/ImageListStream.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace qb::storage;
using namespace qb::model;

namespace {

// Copies the first size bytes. size must not exceed bytes.size().
std::vector<std::uint8_t> cut(const std::vector<std::uint8_t>& bytes, std::size_t size)
{
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)};
}

// Searches from offset from for value in little-endian byte order, so -44 is sought as D4 FF FF
// FF. Returns bytes.size() when the value is absent.
std::size_t find32(const std::vector<std::uint8_t>& bytes, std::size_t from, std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    const std::uint8_t pattern[] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                                    static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
    const auto it =
        std::search(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), pattern, pattern + 4);
    return static_cast<std::size_t>(it - bytes.begin());
}

} // namespace

TEST(CatalogCutShort, WholeFilesAndEarlierLayoutsAreComplete)
{
    Trailer trailer;
    const auto full = CatalogFile::serialize(qb::test::makeSampleCatalog(), &trailer);
    LoadReport report;
    // Set beforehand so the test shows that a whole file clears the flag rather than just leaving
    // it alone.
    report.incomplete = true;
    CatalogFile::parse(full, {}, &report);
    EXPECT_FALSE(report.incomplete);
    EXPECT_TRUE(report.missing.empty());

    // Earlier layouts end after the debtors, or without a trailer.
    for (const std::size_t size : {std::size_t{trailer.otherSectionOffset}, full.size() - 8}) {
        LoadReport earlier;
        CatalogFile::parse(cut(full, size), {}, &earlier);
        EXPECT_FALSE(earlier.incomplete) << "size " << size;
    }
}

TEST(CatalogCutShort, EveryCutIsRefusedReportedOrAnEarlierLayout)
{
    const Catalog sample = qb::test::makeSampleCatalog();
    Trailer trailer;
    const auto full = CatalogFile::serialize(sample, &trailer);
    const std::size_t fileComments = find32(full, trailer.endOffset, -44);
    // 60 is the same size that EarlierLayoutsReadAsFarAsTheyGo adds up from the parts of section
    // 8.
    const std::size_t debtorDetails = full.size() - 8 - 60; // the sample's section 8 is 60 bytes
    const std::set<std::size_t> sectionEnds = {trailer.otherSectionOffset, trailer.endOffset, fileComments,
                                               debtorDetails, full.size() - 8};
    // Cuts inside the icons fail in the image-list reader; start after them.
    ArchiveReader icons(full);
    readImageList(icons);
    std::size_t reported = 0;
    // Every length from the end of the icons up to one byte short of the whole file is tried.
    for (std::size_t size = icons.position(); size < full.size(); ++size) {
        LoadReport report;
        Catalog back;
        try {
            back = CatalogFile::parse(cut(full, size), {}, &report);
        } catch (const ReadError&) {
            continue;
        }
        if (report.incomplete) {
            EXPECT_FALSE(report.missing.empty());
            ++reported;
            continue;
        }
        // Loaded without a word: only where an earlier layout could end, and
        // with every category, disc and debtor.
        EXPECT_TRUE(sectionEnds.count(size)) << "silent load of a file cut at " << size;
        ASSERT_EQ(back.collectionCount(), sample.collectionCount()) << size;
        for (std::size_t c = 0; c < sample.collectionCount(); ++c)
            EXPECT_EQ(back.collection(c).discs.size(), sample.collection(c).discs.size()) << size;
        EXPECT_EQ(back.debtors.size(), sample.debtors.size()) << size;
    }
    // At least some cuts must be reported; otherwise the test would pass with parse throwing on
    // every cut.
    EXPECT_GT(reported, 0u);
}

TEST(CatalogCutShort, ReportNamesWhatWasLost)
{
    Trailer trailer;
    const auto full = CatalogFile::serialize(qb::test::makeSampleCatalog(), &trailer);
    // Cut just before the debtor marker: the section that every layout has.
    const std::size_t debtors = find32(full, 0, -2222222);
    LoadReport report;
    const Catalog back = CatalogFile::parse(cut(full, debtors), {}, &report);
    EXPECT_TRUE(report.incomplete);
    EXPECT_NE(std::find(report.missing.begin(), report.missing.end(), "debtors"), report.missing.end());
    EXPECT_TRUE(back.debtors.empty());

    // Cut inside the first collection's discs: later collections are gone.
    LoadReport early;
    // Four bytes past the first collection marker lands inside that collection, before its discs
    // and before the later collections.
    CatalogFile::parse(cut(full, find32(full, 0, -11111111) + 4), {}, &early);
    EXPECT_NE(std::find(early.missing.begin(), early.missing.end(), "categories"), early.missing.end());

    // The trailer pointing elsewhere than the sections were found.
    auto moved = full;
    // The last eight bytes hold otherSectionOffset, then endOffset. Flipping bit 2 of the first
    // byte moves otherSectionOffset by 4, away from where the sections really are.
    moved[moved.size() - 8] ^= 4;
    LoadReport wrong;
    CatalogFile::parse(moved, {}, &wrong);
    EXPECT_TRUE(wrong.incomplete);
}
