/*
 * Tests the helpers that remember where a user was. findTreePath and treePathOf convert between a
 * DiscTree node and its list of names from the root. The settings functions store and load the
 * last place and the scan folder of each catalog and disc, refusing or dropping values that a
 * settings line cannot hold.
 */
#include "document/LastPlace.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace qb;

namespace {

model::DiscTree sampleTree()
{
    model::DiscTree tree;
    // None as parent makes docs and music top-level nodes.
    const auto docs = tree.append(model::DiscTree::None, "docs", 0, 0);
    tree.append(docs, "readme.txt", 0, 0);
    const auto music = tree.append(model::DiscTree::None, "music", 0, 0);
    tree.append(music, "one.mp3", 0, 0);
    tree.append(music, "two.mp3", 0, 0);
    // finish is called once all nodes are appended, before any lookup.
    tree.finish();
    return tree;
}

} // namespace

TEST(LastPlaceTest, TreePathsFindTheirNodeOrNone)
{
    const model::DiscTree tree = sampleTree();
    const auto two = document::findTreePath(tree, {"music", "two.mp3"});
    ASSERT_NE(two, model::DiscTree::None);
    EXPECT_EQ(tree.name(two), "two.mp3");
    EXPECT_EQ(document::treePathOf(tree, two), (std::vector<std::string>{"music", "two.mp3"}));
    EXPECT_EQ(document::findTreePath(tree, {"music", "three.mp3"}), model::DiscTree::None);
    // readme.txt exists only under docs, so a path naming it at the top level finds nothing.
    EXPECT_EQ(document::findTreePath(tree, {"readme.txt"}), model::DiscTree::None);
    EXPECT_TRUE(document::treePathOf(tree, model::DiscTree::None).empty());
}

TEST(LastPlaceTest, PlaceRoundTripsAndOddNamesAreLeftOut)
{
    test::TempDir dir;
    settings::SettingsStore store(dir / "q.ini");
    const document::LastPlace place{"/c/a.sav", 2, "Disc", {"music", "two.mp3"}};
    ASSERT_TRUE(document::storeLastPlace(store, place));
    EXPECT_EQ(document::loadLastPlace(store), place);

    // A name the settings line cannot hold leaves the tree out, not the disc.
    ASSERT_TRUE(document::storeLastPlace(store, {"/c/a.sav", 1, "Disc", {"a\nb"}}));
    EXPECT_EQ(document::loadLastPlace(store), (document::LastPlace{"/c/a.sav", 1, "Disc", {}}));

    // Storing an empty place reads back as the empty place.
    ASSERT_TRUE(document::storeLastPlace(store, {}));
    EXPECT_EQ(document::loadLastPlace(store), document::LastPlace{});
}

TEST(LastPlaceTest, ScanFoldersBelongToTheirCatalogAndDisc)
{
    test::TempDir dir;
    settings::SettingsStore store(dir / "q.ini");
    // The '=' in the catalog path does not break the stored entry.
    ASSERT_TRUE(document::storeScanFolder(store, "/c/a=b.sav", "One", "/media/one"));
    ASSERT_TRUE(document::storeScanFolder(store, "/c/other.sav", "One", "/media/two"));
    EXPECT_EQ(document::lastScanFolder(store, "/c/a=b.sav", "One"), "/media/one");
    EXPECT_EQ(document::lastScanFolder(store, "/c/other.sav", "One"), "/media/two");
    // No folder was stored for disc Two of that catalog.
    EXPECT_EQ(document::lastScanFolder(store, "/c/a=b.sav", "Two"), std::nullopt);
    // A newline in the folder, or an empty catalog path, is refused.
    EXPECT_FALSE(document::storeScanFolder(store, "/c/a.sav", "One", "/bad\nfolder"));
    EXPECT_FALSE(document::storeScanFolder(store, "", "One", "/media/one"));
}
