/*
 * Tests that scanning a folder into a catalog appends a named disc to a collection and writes that
 * disc's records into a companion container, and that a cancelled scan leaves the catalog entry,
 * the container bytes and the working folder as they were. The fixture builds a small disc with
 * one subfolder and two files, plus a working folder that must be empty after every scan. A
 * separate test checks that a folder bind-mounted into itself is listed once and not walked again.
 */
#include "scan/ScanIntoCatalog.h"

#include "ScanTestSupport.h"
#include "TestSupport.h"
#include "storage/StoredDetails.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace qb;

namespace {

class ScanIntoCatalog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories(dir / "work");
        fs::create_directories(dir / "disc" / "docs");
        test::writeFileText(dir / "disc" / "docs" / "readme.txt", "hello\nworld\n");
        test::writeFileText(dir / "disc" / "notes.nfo", "nfo\n");
        // Collection 1 already holds one disc, so a scanned disc lands at index 1 and the tests
        // can check that index 0 is left in place.
        catalog.collection(1).discs.emplace_back().setName("already there");
    }

    scan::ScanRequest request(const std::string& name) const
    {
        return {dir / "disc", name, scan::ScanOptions{}, dir / "work"};
    }

    // Counts the records in this disc's member of the container; a missing member also gives 0, so
    // a zero here does not tell an empty member from an absent one.
    std::size_t recordsOf(int collection, int disc) const
    {
        const auto member =
            storage::CompanionContainer(containerPath, dir / "work").readDiscMember(collection, disc);
        return member.bytes ? storage::countRecords(*member.bytes).records : 0;
    }

    bool workingFolderEmpty() const { return fs::is_empty(dir / "work"); }

    test::TempDir dir;
    model::Catalog catalog = model::Catalog::createDefault();
    fs::path containerPath = dir / "c_ext.zip";
    model::Progress quiet;
};

} // namespace

TEST_F(ScanIntoCatalog, AddsTheDiscAndItsRecords)
{
    const auto outcome = scan::addScannedDisc(catalog, 1, containerPath, request("First"), quiet);
    EXPECT_FALSE(outcome.cancelled);
    ASSERT_EQ(catalog.collection(1).discs.size(), 2u);
    const auto& disc = catalog.collection(1).discs[1];
    EXPECT_EQ(disc.name, "First");
    EXPECT_EQ(disc.tree.size(), 3); // docs, readme.txt, notes.nfo
    EXPECT_EQ(recordsOf(1, 1), 2u);
    EXPECT_TRUE(workingFolderEmpty());
}

TEST_F(ScanIntoCatalog, CancelledScanChangesNothing)
{
    scan::addScannedDisc(catalog, 1, containerPath, request("First"), quiet);
    // Both snapshots are taken after a completed scan, so the cancelled scan below is checked
    // against a container that already holds data.
    const auto containerBefore = test::readFileBytes(containerPath);
    const auto treeBefore = catalog.collection(1).discs[1].tree;

    scantest::RecordingProgress cancel;
    // With a limit of 0 the first call to cancelRequested counts 1 check, and 1 > 0 returns true,
    // so the scan is cancelled at its first check.
    cancel.cancelAfterChecks = 0;
    EXPECT_TRUE(scan::addScannedDisc(catalog, 1, containerPath, request("Second"), cancel).cancelled);

    EXPECT_EQ(catalog.collection(1).discs.size(), 2u);
    EXPECT_EQ(catalog.collection(1).discs[1].name, "First");
    EXPECT_EQ(catalog.collection(1).discs[1].tree, treeBefore);
    EXPECT_EQ(test::readFileBytes(containerPath), containerBefore);
    EXPECT_TRUE(workingFolderEmpty());
}

TEST(FolderLoops, BindMountOfAFolderInsideItselfEnds)
{
    test::TempDir dir;
    fs::create_directories(dir / "root" / "inner");
    fs::create_directories(dir / "work");
    test::writeFileText(dir / "root" / "a.txt", "a\n");
    const std::string target = (dir / "root" / "inner").string();
    const std::string command = "mount --bind '" + (dir / "root").string() + "' '" + target + "' 2>/dev/null";
    // A non-zero result from the mount command, as without the needed privileges, skips the test
    // rather than failing it.
    if (std::system(command.c_str()) != 0)
        GTEST_SKIP() << "bind mounts need privileges here";
    model::Progress quiet;
    // The scan runs while the mount is active; the unmount follows whatever the scan returns.
    const auto result = scan::DiscScanner(scan::ScanOptions{}).scan(dir / "root", 0, 0, dir / "work", quiet);
    (void)std::system(("umount '" + target + "'").c_str());
    // "inner" shows the root again: listed, but not entered a second time.
    ASSERT_EQ(result.tree.size(), 2);
    EXPECT_EQ(result.tree.name(0), "inner");
    // A child count of 0 shows the looping folder was recorded as an entry but its contents were
    // not read again.
    EXPECT_EQ(result.tree.node(0).childCount, 0);
}
