/*
 * Tests the catalog commands of the command-line program. dump followed by build must reproduce a
 * saved file byte for byte, including files whose icon section is taken from stored image-list
 * samples. info must list the right counts. Damaged, foreign or missing files must each give one
 * error line that names the file, with exit status 2.
 */
#include "SampleCatalog.h"
#include "TestSupport.h"
#include "storage/ArchiveReader.h"
#include "storage/CatalogFile.h"
#include "storage/ImageListStream.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using qb::test::CliRun;
using qb::test::quoted;
using qb::test::runCli;

// Dumps sav into dump.json, builds rebuilt.sav from that JSON, and compares the two files whole.
// The JSON therefore has to carry every byte of the file.
void expectDumpBuildReproduces(const std::filesystem::path& sav, const qb::test::TempDir& dir)
{
    const auto json = dir / "dump.json";
    const auto rebuilt = dir / "rebuilt.sav";
    ASSERT_EQ(runCli("dump " + quoted(sav) + " > " + quoted(json)).status, 0);
    const CliRun build = runCli("build " + quoted(json) + " " + quoted(rebuilt));
    ASSERT_EQ(build.status, 0) << build.out;
    EXPECT_EQ(qb::test::readFileBytes(rebuilt), qb::test::readFileBytes(sav)) << sav;
}

} // namespace

TEST(CatalogCli, DumpThenBuildReproducesTheFile)
{
    qb::test::TempDir dir;
    const auto sav = dir / "sample.sav";
    auto sample = qb::test::makeSampleCatalog();
    qb::storage::CatalogFile::save(sample, sav);
    expectDumpBuildReproduces(sav, dir);

    // Lists that the desktop program would widen on load stay as stored.
    qb::model::Catalog narrow;
    narrow.addOther("Films");
    qb::model::EntryList list("Old");
    list.insertColumn(0, {0, 100, "Title", false});
    list.appendRow().texts = {"x"};
    // The one-column list and the row value of 3 are set directly, without going through the
    // desktop program's loading, and must survive the round trip unchanged.
    list.rows()[0].value = 3;
    narrow.other().lists.push_back(list);
    qb::storage::CatalogFile::save(narrow, dir / "narrow.sav");
    expectDumpBuildReproduces(dir / "narrow.sav", dir);
}

TEST(CatalogCli, IconSamplesSurviveDumpAndBuild)
{
    qb::test::TempDir dir;
    const std::pair<const char*, int> samples[] = {
        {"il_1.bin", 1}, {"il_3.bin", 3}, {"il_34.bin", 34}, {"il_3_color32.bin", 3}};
    // For each sample, an empty catalog with count categories is serialized. The end of its icon
    // section is found by reading an image list from the start, and that section is then replaced
    // by the sample bytes.
    for (const auto& [name, count] : samples) {
        // A catalog file of `count` categories whose section 1 is the sample.
        const auto stream = qb::test::readFileBytes(qb::test::fixturePath(std::string("imagelist/") + name));
        qb::model::Catalog empty;
        for (int i = 0; i < count; ++i) {
            // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a literal + string in Release.
            std::string name = "C";
            name += std::to_string(i);
            empty.addDiscCollection(name);
        }
        auto rest = qb::storage::CatalogFile::serialize(empty);
        qb::storage::ArchiveReader icons(rest);
        qb::storage::readImageList(icons);
        // After readImageList, position() is the length of the icon section at the start of rest.
        const std::size_t iconBytes = icons.position();
        std::vector<std::uint8_t> file(stream);
        // The last 8 bytes of rest are left out because they are the two 32-bit trailer values,
        // which are written again below. For example, if the sample is 100 bytes longer than the
        // section it replaces, shift is 100 and both offsets grow by 100.
        file.insert(file.end(), rest.begin() + static_cast<std::ptrdiff_t>(iconBytes), rest.end() - 8);
        // Fix the trailer for the new section 1 size.
        const auto shift = static_cast<std::int64_t>(stream.size()) - static_cast<std::int64_t>(iconBytes);
        const auto trailer = qb::storage::CatalogFile::readTrailer(rest);
        qb::test::Bytes fixed;
        fixed.raw(file)
            .u32(static_cast<std::uint32_t>(trailer.otherSectionOffset + shift))
            .u32(static_cast<std::uint32_t>(trailer.endOffset + shift));
        const auto sav = dir / (std::string(name) + ".sav");
        qb::test::writeFileBytes(sav, fixed.data());
        expectDumpBuildReproduces(sav, dir);
    }
}

TEST(CatalogCli, DamagedFileGivesOneLineAndStatus2)
{
    qb::test::TempDir dir;
    auto sample = qb::test::makeSampleCatalog();
    auto bytes = qb::storage::CatalogFile::serialize(sample);
    // Dropping the last 200 bytes leaves a file that starts like a catalog but ends early; the
    // last check expects "at byte" in its message.
    bytes.erase(bytes.end() - 200, bytes.end());
    qb::test::writeFileBytes(dir / "cut.sav", bytes);
    // A short text that is not a catalog.
    qb::test::writeFileText(dir / "foreign.sav", "PK\x03\x04 this is not a catalog");

    for (const char* name : {"cut.sav", "foreign.sav", "missing.sav"}) {
        const CliRun run = runCli("info " + quoted(dir / name));
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_NE(run.out.find(name), std::string::npos) << run.out;
    }
    EXPECT_NE(runCli("info " + quoted(dir / "cut.sav")).out.find("at byte"), std::string::npos);
}

TEST(CatalogCli, InfoListsCategoriesDiscsAndLists)
{
    qb::test::TempDir dir;
    auto sample = qb::test::makeSampleCatalog();
    qb::storage::CatalogFile::save(sample, dir / "s.sav");
    const CliRun run = runCli("info " + quoted(dir / "s.sav"));
    ASSERT_EQ(run.status, 0) << run.out;
    // The expected counts follow from makeSampleCatalog. The first disc has five nodes and the
    // second has two roots, which makes 7 items in the collection. The Books list has 2 rows.
    for (const char* expected :
         {"Software (discs): 2 discs, 7 items", "Disc one: 5 items", "Books: 2 entries", "Debtors: 1"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}
