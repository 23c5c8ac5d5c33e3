#include "scan/ScanFacts.h"

#include "TestSupport.h"
#include "model/Progress.h"
#include "scan/DiscScanner.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using qb::model::DiscFacts;

// Folders get the bytes below them; a link to a file outside the scanned
// folder gets its size but no checksum (its content is not the disc's).
TEST(ScanFacts, FoldersSumTheirFilesAndLinksOutsideAreNotRead)
{
    qb::test::TempDir temp;
    const fs::path disc = temp / "disc";
    fs::create_directories(disc / "a" / "b");
    qb::test::writeFileText(disc / "a" / "b" / "one", "12345");
    qb::test::writeFileText(disc / "a" / "two", "123");
    qb::test::writeFileText(temp / "outside", "secret");
    fs::create_symlink(temp / "outside", disc / "link");
    fs::create_directories(temp / "work");
    qb::scan::ScanOptions options;
    options.checksums = true;
    qb::model::Progress quiet;
    const auto result = qb::scan::DiscScanner(options).scan(disc, 0, 0, temp / "work", quiet);
    ASSERT_TRUE(result.facts);
    const DiscFacts& facts = *result.facts;
    // a/, a/b/, a/b/one, a/two, link
    ASSERT_EQ(result.tree.size(), 5);
    EXPECT_EQ(result.tree.name(2), "one");
    EXPECT_EQ(facts.bytes(0), 8u);
    EXPECT_EQ(facts.bytes(1), 5u);
    EXPECT_EQ(facts.bytes(4), 6u);
    EXPECT_TRUE(facts.hasChecksum(2));
    EXPECT_FALSE(facts.hasChecksum(1));
    EXPECT_FALSE(facts.hasChecksum(4));
    EXPECT_EQ(facts.checksum(2), *qb::scan::contentChecksum((disc / "a" / "b" / "one").string()));
    EXPECT_EQ(facts.totals, (DiscFacts::Totals{3, 2, 14}));
}

} // namespace
