/*
 * Unit tests of the catalog model. They cover DiscTree keys, building order and copy sharing, the
 * ItemKey record form, category rules, name cutting and legacy text decoding with case-insensitive
 * comparison.
 */
#include "model/Catalog.h"
#include "model/Text.h"

#include <gtest/gtest.h>

using namespace qb::model;

TEST(DiscTree, KeysAreDepthAndPreOrderPosition)
{
    // First top-level node with two leaf children, then two more top-level nodes.
    DiscTree tree;
    // Pre-order positions here are A=0, a1=1, a2=2, B=3 and C=4; the depth is the nesting level.
    const auto first = tree.append(DiscTree::None, "A", 1, 1);
    tree.append(first, "a1", 3, 3);
    const auto second = tree.append(first, "a2", 3, 3);
    tree.append(DiscTree::None, "B", 1, 1);
    const auto third = tree.append(DiscTree::None, "C", 1, 1);
    // finish is called before keys or sibling links are queried.
    tree.finish();

    EXPECT_EQ(tree.keyOf(first), (ItemKey{0, 0}));
    EXPECT_EQ(tree.keyOf(third), (ItemKey{0, 4}));
    EXPECT_EQ(tree.keyOf(second), (ItemKey{1, 2}));
    EXPECT_EQ(tree.keyOf(DiscTree::None), (ItemKey{-1, -1}));
    EXPECT_EQ(tree.topLevelCount(), 3);
    // A's subtree holds three nodes (A, a1 and a2), so its next sibling, B, sits at position 3.
    EXPECT_EQ(tree.nextSibling(first), 3);
    EXPECT_EQ(tree.child(DiscTree::None, 2), third);
    EXPECT_EQ(tree.find({1, 2}), second);
    EXPECT_EQ(tree.find({0, 2}), DiscTree::None); // right position, wrong depth

    DiscTree single;
    single.append(DiscTree::None, "ROOT", 1, 1);
    single.finish();
    // A single top-level node gets the key [0,0].
    EXPECT_EQ(single.keyOf(0), (ItemKey{0, 0}));
}

TEST(DiscTree, AppendOutsideTheOpenPathIsRefused)
{
    DiscTree tree;
    const auto a = tree.append(DiscTree::None, "A", 1, 1);
    const auto a1 = tree.append(a, "a1", 1, 1);
    tree.append(DiscTree::None, "B", 1, 1);
    // Appending B at top level closes A's subtree, so a later append under a1 throws
    // std::logic_error.
    EXPECT_THROW(tree.append(a1, "late", 3, 3), std::logic_error);
}

// A copy (a snapshot for work on another thread) shares the buffers until
// one side is built on; the other side never sees that change.
TEST(DiscTree, CopiesShareUntilOneIsChanged)
{
    DiscTree tree;
    const auto folder = tree.append(DiscTree::None, "Folder", 1, 1);
    tree.append(folder, "file.txt", 3, 3);
    tree.finish();

    const DiscTree snapshot = tree;
    EXPECT_TRUE(snapshot.sharesWith(tree));
    EXPECT_EQ(snapshot.namePool().data(), tree.namePool().data());

    // Building on the original after the copy separates the two; the snapshot keeps its two nodes
    // and its counts.
    tree.append(DiscTree::None, "Later", 3, 3);
    tree.finish();
    EXPECT_FALSE(snapshot.sharesWith(tree));
    EXPECT_EQ(snapshot.size(), 2);
    EXPECT_EQ(snapshot.node(folder).subtreeSize, 2);
    EXPECT_EQ(snapshot.topLevelCount(), 1);
    EXPECT_EQ(tree.size(), 3);
    EXPECT_EQ(tree.name(2), "Later");

    // Clearing the original leaves the snapshot's names readable, and a cleared tree equals a
    // default one.
    tree.clear();
    EXPECT_TRUE(tree.empty());
    EXPECT_EQ(snapshot.name(1), "file.txt");
    EXPECT_EQ(DiscTree(), tree);
}

TEST(ItemKey, RecordKeyForm)
{
    // The record key form is "[depth,position]" followed by a newline; any other shape gives an
    // invalid key.
    EXPECT_EQ((ItemKey{2, 17}).toRecordKey(), "[2,17]\n");
    EXPECT_EQ(ItemKey::fromRecordKey("[2,17]\n"), (ItemKey{2, 17}));
    for (const char* bad : {"", "2,17\n", "[a,1]\n", "[1;2]\n"})
        EXPECT_FALSE(ItemKey::fromRecordKey(bad).isValid()) << bad;
}

TEST(Catalog, CategoryInvariants)
{
    // The default catalog has three categories, with the single Other category last.
    Catalog catalog = Catalog::createDefault();
    ASSERT_EQ(catalog.categories().size(), 3u);
    EXPECT_EQ(catalog.categories()[0].name, "Software");
    EXPECT_EQ(catalog.categories()[1].name, "Music");
    EXPECT_EQ(catalog.categories()[2].name, "Films,Books ...");
    EXPECT_EQ(catalog.categories()[2].type, CategoryType::Other);

    // A new disc collection goes in before Other and returns its index, 2; a second Other is
    // refused.
    EXPECT_EQ(catalog.addDiscCollection("Games"), 2u);
    EXPECT_EQ(catalog.categories().back().type, CategoryType::Other);
    EXPECT_EQ(catalog.categories()[2].name, "Games");
    EXPECT_FALSE(catalog.addOther("Second other"));

    catalog.removeCategory(0);
    EXPECT_EQ(catalog.collectionCount(), 2u);
    EXPECT_EQ(catalog.categories()[0].name, "Music");
}

TEST(Catalog, StoredNamesAreCut)
{
    Disc disc;
    // Stored names are cut to 63 bytes.
    disc.setName(std::string(70, 'n'));
    EXPECT_EQ(disc.name, std::string(63, 'n'));
    // A multi-byte character straddling the limit is not split.
    disc.setName(std::string(62, 'n') + "\xC3\xA9" + "xyz");
    EXPECT_EQ(disc.name, std::string(62, 'n'));
    EntryList list(std::string(100, 'l'));
    EXPECT_EQ(list.name().size(), 63u);
}

TEST(Text, DecodingAndCaseFolding)
{
    EXPECT_EQ(text::toUtf8("caf\xC3\xA9"), "caf\xC3\xA9");
    // Bytes that are not valid UTF-8 are decoded with the legacy code page, Windows-1252 by
    // default.
    EXPECT_EQ(text::toUtf8("caf\xE9"), "caf\xC3\xA9"); // Windows-1252
    // The code page is global state, so it is set back to CP1252 before the test ends.
    text::setLegacyCodePage("CP1251");
    EXPECT_EQ(text::toUtf8("\xCF\xF0\xE8"), "\xD0\x9F\xD1\x80\xD0\xB8"); // "При"
    EXPECT_TRUE(
        text::containsNoCase("\xCF\xF0\xE8\xE2\xE5\xF2", "\xD0\xBF\xD1\x80\xD0\xB8")); // legacy vs UTF-8
    text::setLegacyCodePage("CP1252");

    // Case folding covers non-ASCII letters in UTF-8 as well as ASCII.
    EXPECT_TRUE(text::equalsNoCase("\xC3\x84RGER", "\xC3\xA4rger"));
    EXPECT_TRUE(text::containsNoCase("My Holiday PHOTOS", "photos"));
    EXPECT_FALSE(text::containsNoCase("abc", "abd"));
    EXPECT_LT(text::compareNoCase("apple", "BANANA"), 0);
    EXPECT_EQ(text::compareNoCase("Readme.TXT", "readme.txt"), 0);
}
