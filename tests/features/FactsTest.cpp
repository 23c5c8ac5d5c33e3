/*
 * Covers the disc facts features: parsing size and time text, grouping files of equal content
 * across discs, narrowing search hits by file size, and verifying a real folder against a stored
 * disc tree. Facts give each tree node a size, a modified time and optionally a checksum, indexed
 * in the order the nodes were appended. They reach the features through a FactsLoader that looks
 * them up by disc category and disc.
 */
#include "TestSupport.h"
#include "features/facts/DiscVerify.h"
#include "features/facts/DuplicateFiles.h"
#include "features/facts/FactsFilter.h"
#include "features/facts/FactsText.h"
#include "model/Error.h"
#include "scan/ScanFacts.h"

#include <gtest/gtest.h>
#include <map>

using namespace qb;

namespace {

using model::DiscFacts;
using model::DiscTree;

// The two values passed to DiscTree::append for a folder and for a file.
constexpr std::int32_t Folder = 1;
constexpr std::int32_t File = 3;

TEST(FactsText, ParsesSizesAndDates)
{
    EXPECT_EQ(features::parseSize("0"), 0u);
    EXPECT_EQ(features::parseSize("1500"), 1500u);
    // The suffixes K, M and G multiply by 1024, 1024 squared and 1024 cubed, in either case, so
    // 10K is 10240.
    EXPECT_EQ(features::parseSize("10K"), 10240u);
    EXPECT_EQ(features::parseSize("2m"), 2u << 20);
    EXPECT_EQ(features::parseSize("1G"), 1u << 30);
    // 17179869184 is 2 to the 34th, and times 2 to the 30th for G it reaches 2 to the 64th, which
    // no 64-bit unsigned value holds.
    for (const char* bad : {"", "K", "-1", "1.5M", "1T", "99999999999999999999", "17179869184G"})
        EXPECT_FALSE(features::parseSize(bad)) << bad;

    EXPECT_EQ(features::parseIsoTime("1970-01-01"), 0);
    EXPECT_EQ(features::parseIsoTime("2000-03-01"), 951868800);
    EXPECT_EQ(features::parseIsoTime("2026-12-13T07:17:47Z"), 1797146267);
    // Seconds and the trailing Z may be left out: the time to the minute is 47 seconds less than
    // the same time with :47Z.
    EXPECT_EQ(features::parseIsoTime("2026-12-13T07:17"), 1797146220);
    for (const char* bad : {"", "2026", "2026-13-01", "2026-12-13T25:00", "2026-12-13X07:17", "2026-12-1"})
        EXPECT_FALSE(features::parseIsoTime(bad)) << bad;
    EXPECT_EQ(features::isoTime(1797146267), "2026-12-13T07:17:47Z");
    // A time marked unknown is shown as a placeholder mark instead of a date.
    EXPECT_EQ(features::isoTime(DiscFacts::UnknownTime), "\u2014");
}

// Two discs: "x" holds Docs/{big.iso, a.txt}, "y" holds big.iso and a.txt
// at the top; given sizes and checksums.
struct TwoDiscs
{
    model::Catalog catalog;
    std::map<std::pair<std::size_t, std::size_t>, std::shared_ptr<const DiscFacts>> facts;

    // Node indexes follow append order. On x, 0 is Docs with 1005 bytes, 1 is big.iso with 1000
    // and 2 is a.txt with 5; on y, 0 is big.iso, 1 is a.txt and 2 is the empty file. Only big.iso
    // gets a checksum, and only when one is given.
    TwoDiscs(std::optional<DiscFacts::Checksum> xSum, std::optional<DiscFacts::Checksum> ySum)
    {
        catalog.addDiscCollection("Software");
        DiscTree x;
        const auto docs = x.append(DiscTree::None, "Docs", Folder, Folder);
        x.append(docs, "big.iso", File, File);
        x.append(docs, "a.txt", File, File);
        x.finish();
        DiscTree y;
        y.append(DiscTree::None, "big.iso", File, File);
        y.append(DiscTree::None, "a.txt", File, File);
        y.append(DiscTree::None, "empty", File, File);
        y.finish();
        catalog.collection(0).discs.push_back({"x", x, {}, {}});
        catalog.collection(0).discs.push_back({"y", y, {}, {}});
        DiscFacts fx(3, false);
        fx.set(0, 1005, 0);
        fx.set(1, 1000, 0);
        fx.set(2, 5, 0);
        if (xSum)
            fx.setChecksum(1, *xSum);
        DiscFacts fy(3, false);
        fy.set(0, 1000, 0);
        fy.set(1, 5, 0);
        fy.set(2, 0, 0);
        if (ySum)
            fy.setChecksum(0, *ySum);
        facts[{0, 0}] = std::make_shared<const DiscFacts>(fx);
        facts[{0, 1}] = std::make_shared<const DiscFacts>(fy);
    }
    features::FactsLoader loader() const
    {
        // Looks facts up by category and disc index; std::map::at throws for a pair that was never
        // stored.
        return [this](std::size_t k, std::size_t d) { return facts.at({k, d}); };
    }
};

using Files = std::vector<features::DuplicateFile>;

TEST(DuplicateFiles, GroupsLargestFirstByChecksumElseByNameAndSize)
{
    const DiscFacts::Checksum one{1};
    const DiscFacts::Checksum two{2};
    const struct
    {
        std::optional<DiscFacts::Checksum> x, y;
        features::DuplicateKey key;
        std::vector<std::uint64_t> sizes;
    } cases[] = {
        {std::nullopt, std::nullopt, features::DuplicateKey::Auto, {1000, 5}},
        {one, std::nullopt, features::DuplicateKey::Auto, {1000, 5}}, // one checksum: by name
        {one, one, features::DuplicateKey::Auto, {1000, 5}},
        {one, two, features::DuplicateKey::Auto, {5}}, // both summed and different
        {one, two, features::DuplicateKey::NameSize, {1000, 5}},
        {one, one, features::DuplicateKey::Checksum, {1000}},
        {one, std::nullopt, features::DuplicateKey::Checksum, {}},
    };
    // With Auto, a checksum decides only when both copies of big.iso have one; otherwise name and
    // size decide, and two different checksums keep big.iso out. Checksum needs both sums and
    // NameSize ignores them. The empty file on y matches nothing.
    for (const auto& c : cases) {
        const TwoDiscs discs(c.x, c.y);
        const auto groups = features::findDuplicateFiles(discs.catalog, discs.loader(), c.key);
        std::vector<std::uint64_t> sizes;
        for (const auto& g : groups)
            sizes.push_back(g.bytes);
        EXPECT_EQ(sizes, c.sizes);
        if (!groups.empty() && groups[0].bytes == 1000) {
            // The 1000-byte group holds node 1 of disc 0 and node 0 of disc 1, each given as
            // category, disc and node.
            EXPECT_EQ(groups[0].files, (Files{{0, 0, 1}, {0, 1, 0}}));
            EXPECT_EQ(groups[0].checksum.has_value(),
                      c.x && c.y && c.key != features::DuplicateKey::NameSize);
        }
    }
}

TEST(DuplicateFiles, DiscsWithoutFactsAreLeftOut)
{
    TwoDiscs discs(std::nullopt, std::nullopt);
    // Without facts for disc y, disc x alone has no two files alike.
    discs.facts[{0, 1}] = nullptr;
    EXPECT_TRUE(
        features::findDuplicateFiles(discs.catalog, discs.loader(), features::DuplicateKey::Auto).empty());
}

TEST(FactsFilter, KeepsHitsWithinTheBounds)
{
    const TwoDiscs discs(std::nullopt, std::nullopt);
    const auto all = [] {
        features::SearchResult r;
        r.discHits = {{0, 0, 1, 1, "big.iso", false, "Docs\\"},
                      {0, 0, 1, 2, "a.txt", false, "Docs\\"},
                      {0, 1, 0, 0, "big.iso", false, ""}};
        r.entryHits = {{0, 0, "Title", "List"}};
        return r;
    };
    features::FactsFilter filter;
    // A minimum of 6 bytes keeps the two 1000-byte big.iso hits and drops the entry hit.
    filter.minSize = 6;
    features::SearchResult r = all();
    features::filterHits(r, discs.catalog, discs.loader(), filter);
    EXPECT_EQ(r.discHits.size(), 2u);
    EXPECT_TRUE(r.entryHits.empty());
    filter.minSize.reset();
    filter.maxSize = 5;
    r = all();
    features::filterHits(r, discs.catalog, discs.loader(), filter);
    ASSERT_EQ(r.discHits.size(), 1u);
    EXPECT_EQ(r.discHits[0].name, "a.txt");
    r = all();
    features::filterHits(r, discs.catalog, discs.loader(), {});
    EXPECT_EQ(r.discHits.size(), 3u) << "no bounds, no filter";
    EXPECT_EQ(r.entryHits.size(), 1u);
}

class VerifyTest : public ::testing::Test
{
protected:
    // Writes a folder of three files and a tree of the same shape. It then records each node's
    // scanned size and time, and a checksum for every node but the folder sub at index 0.
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "disc" / "sub");
        test::writeFileText(dir / "disc" / "same", "same");
        test::writeFileText(dir / "disc" / "sub" / "grows", "1");
        test::writeFileText(dir / "disc" / "sub" / "gone", "x");
        tree.append(DiscTree::None, "sub", Folder, Folder);
        tree.append(0, "gone", File, File);
        tree.append(0, "grows", File, File);
        tree.append(DiscTree::None, "same", File, File);
        tree.finish();
        facts = DiscFacts(4, true);
        const char* paths[] = {"sub", "sub/gone", "sub/grows", "same"};
        for (std::int32_t i = 0; i < 4; ++i) {
            const auto path = (dir / "disc" / paths[i]).string();
            const auto now = scan::factsOfPath(path);
            facts.set(i, now.bytes, now.modified);
            if (i > 0)
                facts.setChecksum(i, *scan::contentChecksum(path));
        }
    }
    test::TempDir dir;
    DiscTree tree;
    DiscFacts facts;
};

TEST_F(VerifyTest, ReportsMissingNewAndChangedFiles)
{
    // A folder unchanged since the facts were taken reports no lines.
    EXPECT_TRUE(features::verifyDisc(tree, &facts, dir / "disc").lines.empty());

    std::filesystem::remove(dir / "disc" / "sub" / "gone");
    test::writeFileText(dir / "disc" / "sub" / "grows", "12");
    test::writeFileText(dir / "disc" / "new", "n");
    const auto time = std::filesystem::last_write_time(dir / "disc" / "same");
    test::writeFileText(dir / "disc" / "same", "SAME"); // same size, other content
    // With the old time restored, size and time both match, so only the checksum can tell that the
    // content changed.
    std::filesystem::last_write_time(dir / "disc" / "same", time);
    const auto report = features::verifyDisc(tree, &facts, dir / "disc");
    std::vector<std::string> lines;
    for (const auto& line : report.lines)
        lines.push_back(std::string(1, features::markOf(line.kind)) + " " + line.path +
                        (line.detail.empty() ? "" : " (" + line.detail.substr(0, 11) + ")"));
    // Here the lines appear sorted by path, paths use backslashes, and each detail is cut to 11
    // characters above.
    EXPECT_EQ(lines, (std::vector<std::string>{"+ new", "~ same (checksum)", "- sub\\gone",
                                               "~ sub\\grows (size 1 -> 2)"}));
    EXPECT_TRUE(report.errors.empty());
}

TEST_F(VerifyTest, WithoutFactsOnlyNamesAreComparedAndAMissingFolderThrows)
{
    test::writeFileText(dir / "disc" / "sub" / "grows", "12");
    // Without facts only names are compared, so the grown file is not reported.
    EXPECT_TRUE(features::verifyDisc(tree, nullptr, dir / "disc").lines.empty());
    // A folder that does not exist throws, even when facts are given.
    EXPECT_THROW(features::verifyDisc(tree, &facts, dir / "nowhere"), Error);
}

} // namespace
