/*
 * Exercises CatalogFile's serialize, parse, save and load on sample and hand-built catalogs. Round
 * trips must give back the same content and the same bytes, and byte-exact expectations pin the
 * section layout that follows the icon image list. afterIcons skips that list with readImageList
 * so that layout checks start at the collection names, and expectSameContent compares the catalog
 * contents field by field. Other tests cover file layouts that end early, damage inside a section,
 * list adjustments applied on load, atomic saving, large trees, hostile input and name truncation.
 */
#include "storage/CatalogFile.h"

#include "SampleCatalog.h"
#include "TestSupport.h"
#include "storage/ArchiveReader.h"
#include "storage/ImageListStream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tuple>

using namespace qb::storage;
using namespace qb::model;
using qb::test::Bytes;

namespace {

// The bytes after section 1 (the image list), up to but without the trailer.
std::vector<std::uint8_t> afterIcons(const std::vector<std::uint8_t>& file)
{
    ArchiveReader in(file);
    readImageList(in);
    // The last 8 bytes are the trailer's two offsets, so they are left out.
    return {file.begin() + static_cast<std::ptrdiff_t>(in.position()), file.end() - 8};
}

void expectSameContent(const Catalog& a, const Catalog& b)
{
    // The sizes are asserted first so the element loops below never index past the shorter
    // catalog.
    ASSERT_EQ(a.categories().size(), b.categories().size());
    for (std::size_t i = 0; i < a.categories().size(); ++i) {
        EXPECT_EQ(a.categories()[i].name, b.categories()[i].name);
        EXPECT_EQ(a.categories()[i].type, b.categories()[i].type);
        EXPECT_EQ(a.categories()[i].icon, b.categories()[i].icon) << "icon " << i;
    }
    ASSERT_EQ(a.collectionCount(), b.collectionCount());
    for (std::size_t c = 0; c < a.collectionCount(); ++c) {
        const auto& da = a.collection(c).discs;
        const auto& db = b.collection(c).discs;
        ASSERT_EQ(da.size(), db.size());
        for (std::size_t d = 0; d < da.size(); ++d) {
            EXPECT_EQ(da[d].name, db[d].name);
            EXPECT_EQ(da[d].tree, db[d].tree);
            EXPECT_EQ(da[d].comment, db[d].comment);
            EXPECT_EQ(da[d].fileComments, db[d].fileComments);
        }
    }
    // The lists are compared only when both catalogs report an Other section.
    ASSERT_EQ(a.hasOther(), b.hasOther());
    if (a.hasOther()) {
        EXPECT_EQ(a.other().lists, b.other().lists);
    }
    EXPECT_EQ(a.debtors, b.debtors);
}

} // namespace

TEST(CatalogFile, RoundTripKeepsEverythingAndTheBytes)
{
    const Catalog sample = qb::test::makeSampleCatalog();
    Trailer trailer;
    const auto bytes = CatalogFile::serialize(sample, &trailer);
    const Catalog back = CatalogFile::parse(bytes);
    expectSameContent(sample, back);
    EXPECT_EQ(back.otherSectionOffset, trailer.otherSectionOffset);
    EXPECT_EQ(back.endOffset, trailer.endOffset);
    // Serialising the parsed catalog again must reproduce the bytes exactly, not just equal
    // content.
    EXPECT_EQ(CatalogFile::serialize(back), bytes);

    const Trailer read = CatalogFile::readTrailer(bytes);
    EXPECT_TRUE(read.valid);
    ArchiveReader in(bytes);
    in.seek(read.endOffset);
    // The trailer's endOffset points at the -33 marker, which, as
    // SectionsOfEmptyCollectionsWithoutOther shows, follows the Other section.
    EXPECT_EQ(in.readI32(), -33);
}

// A loaded tree borrows its records from the file's bytes and builds its
// links when first walked; it reads as the tree that was saved, changes
// apart from the catalog it came from, and saves back to the same bytes.
TEST(CatalogFile, LoadedTreesAreBuiltWhenFirstWalked)
{
    const Catalog sample = qb::test::makeLargeCatalog(3, 300);
    const auto bytes = CatalogFile::serialize(sample);
    const Catalog back = CatalogFile::parse(bytes);
    const DiscTree& tree = back.collection(0).discs[1].tree;
    const DiscTree& original = sample.collection(0).discs[1].tree;
    // Neither nodeCount nor topLevelCount builds the links. Only the per-node walk below does, as
    // linksBuilt then shows.
    EXPECT_FALSE(tree.linksBuilt());
    EXPECT_EQ(back.nodeCount(), sample.nodeCount());
    EXPECT_EQ(tree.topLevelCount(), 1);
    EXPECT_FALSE(tree.linksBuilt());

    for (DiscTree::Index i = 0; i < tree.size(); ++i) {
        const DiscTree::Node a = tree.node(i);
        const DiscTree::Node b = original.node(i);
        ASSERT_EQ(tree.name(i), original.name(i)) << i;
        EXPECT_EQ(std::tie(a.image, a.selectedImage, a.childCount, a.depth, a.parent, a.row, a.subtreeSize),
                  std::tie(b.image, b.selectedImage, b.childCount, b.depth, b.parent, b.row, b.subtreeSize))
            << i;
    }
    EXPECT_TRUE(tree.linksBuilt());
    EXPECT_EQ(tree, original);

    // The copy's tree is changed by append and finish. The tree in back, and the bytes it
    // serialises to, stay as loaded.
    Catalog changed = back;
    DiscTree& mine = changed.collection(0).discs[1].tree;
    mine.append(DiscTree::None, "added", 3, 3);
    mine.finish();
    EXPECT_EQ(mine.size(), original.size() + 1);
    EXPECT_EQ(mine.name(mine.size() - 1), "added");
    EXPECT_EQ(mine.name(5), original.name(5));
    EXPECT_EQ(tree, original);
    EXPECT_EQ(CatalogFile::serialize(back), bytes);
}

TEST(CatalogFile, SectionsOfEmptyCollectionsWithoutOther)
{
    Catalog catalog;
    catalog.addDiscCollection("A");
    catalog.addDiscCollection("B");
    const auto sections = afterIcons(CatalogFile::serialize(catalog));
    // The layout runs in this order: the name count and names; the collection count, with a marker
    // and a zero disc count per collection; the debtor marker and count; the empty Other section;
    // the disc comment and file comment sections, each with a marker and a zero count per
    // collection; and the debtor details, ending in a zero count.
    const auto expected = Bytes()
                              .u32(2)
                              .text("A")
                              .text("B") // names
                              .u32(2)
                              .i32(-11111111)
                              .u32(0)
                              .i32(-11111111)
                              .u32(0) // collections
                              .i32(-2222222)
                              .u32(0) // debtors
                              .i32(-3333333)
                              .u32(0)
                              .u8(0)
                              .u32(0) // no "Other": 13 bytes
                              .i32(-33)
                              .i32(-11)
                              .u32(0)
                              .i32(-11)
                              .u32(0) // disc comments
                              .i32(-44)
                              .i32(-11)
                              .u32(0)
                              .i32(-11)
                              .u32(0) // file comments
                              .i32(55)
                              .u32(0); // debtor details
    EXPECT_EQ(sections, expected.data());
    // Without addOther, the catalog writes the 13-byte empty section and reads back without Other.
    EXPECT_FALSE(CatalogFile::parse(CatalogFile::serialize(catalog)).hasOther());
}

TEST(CatalogFile, EmptyDiscTreeIsStoredAsPlaceholderAndReadBackEmpty)
{
    Catalog catalog;
    catalog.addDiscCollection("A");
    Disc disc;
    disc.setName("blank");
    catalog.collection(0).discs.push_back(std::move(disc));
    const auto bytes = CatalogFile::serialize(catalog);
    const auto sections = afterIcons(bytes);
    // The empty tree is written as fixed placeholder fields between the disc name and the debtor
    // marker, and parse turns them back into an empty tree.
    const auto expectedStart =
        Bytes().u32(1).text("A").u32(1).i32(-11111111).u32(1).text("blank").u8(0).i32(-1).i32(-1).i32(0).i32(
            -2222222);
    ASSERT_GE(sections.size(), expectedStart.data().size());
    EXPECT_EQ(std::vector<std::uint8_t>(sections.begin(),
                                        sections.begin() +
                                            static_cast<std::ptrdiff_t>(expectedStart.data().size())),
              expectedStart.data());
    const Catalog back = CatalogFile::parse(bytes);
    ASSERT_EQ(back.collection(0).discs.size(), 1u);
    EXPECT_TRUE(back.collection(0).discs[0].tree.empty());
}

TEST(CatalogFile, EarlierLayoutsReadAsFarAsTheyGo)
{
    const Catalog sample = qb::test::makeSampleCatalog();
    Trailer trailer;
    const auto full = CatalogFile::serialize(sample, &trailer);

    // Ends after section 7, then the two offsets. Section 8 of the sample
    // is marker, count, item marker, e-mail, item count, one pair, 4 ints.
    const std::size_t end7 = full.size() - 8 - (4 + 4 + 4 + 17 + 4 + 5 + 6 + 16);
    std::vector<std::uint8_t> file7(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(end7));
    // The two offsets are appended again, so the shorter file still ends with a trailer.
    auto with7 = Bytes().raw(file7).u32(trailer.otherSectionOffset).u32(trailer.endOffset);
    const Catalog back7 = CatalogFile::parse(with7.data());
    ASSERT_EQ(back7.debtors.size(), 1u);
    EXPECT_EQ(back7.debtors[0].name, "Anna");
    // E-mail addresses are stored in section 8, so a file without that section loads the debtor
    // with no address.
    EXPECT_TRUE(back7.debtors[0].email.empty());
    EXPECT_EQ(back7.otherSectionOffset, trailer.otherSectionOffset);
    EXPECT_EQ(back7.endOffset, trailer.endOffset);
    EXPECT_EQ(back7.collection(0).discs[0].comment, "Bought in 2003");

    // Ends after section 4: collections and debtors, nothing else.
    std::vector<std::uint8_t> file4(full.begin(), full.begin() + trailer.otherSectionOffset);
    const Catalog back4 = CatalogFile::parse(file4);
    EXPECT_EQ(back4.collectionCount(), 2u);
    EXPECT_FALSE(back4.hasOther());
    EXPECT_EQ(back4.collection(0).discs.size(), 2u);
    EXPECT_EQ(back4.debtors.size(), 1u);
}

TEST(CatalogFile, DamageInsideADataSectionFailsTheLoad)
{
    const auto full = CatalogFile::serialize(qb::test::makeSampleCatalog());
    const Trailer trailer = CatalogFile::readTrailer(full);
    // Cut inside the disc trees, inside the "Other" lists, and after a lone
    // section 1.
    for (const std::size_t cut : {std::size_t{trailer.otherSectionOffset - 30},
                                  std::size_t{trailer.otherSectionOffset + 14}, std::size_t{100}}) {
        std::vector<std::uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(CatalogFile::parse(bytes), ReadError) << "cut at " << cut;
    }
}

TEST(CatalogFile, LoadedListsGetCommentsAndStatusColumns)
{
    Catalog catalog;
    catalog.addOther("Other");
    EntryList list("Games");
    // Column 1 has width 0. After loading it is hidden, and two columns are added at the end.
    list.insertColumn(0, {0, 100, "Title", false});
    list.insertColumn(1, {0, 0, "Language", false});
    list.insertColumn(2, {0, 60, "Genre", false});
    // Values 100 and 7 show that loading keeps 100 and turns 7 into 0.
    list.appendRow().texts = {"Doom", "EN", "Shooter"};
    list.rows()[0].value = 100;
    list.appendRow().texts = {"Myst", "EN", "Adventure"};
    list.rows()[1].value = 7;
    catalog.other().lists.push_back(list);
    const auto bytes = CatalogFile::serialize(catalog);

    const Catalog back = CatalogFile::parse(bytes);
    const EntryList& loaded = back.other().lists.at(0);
    ASSERT_EQ(loaded.columns().size(), 5u);
    EXPECT_TRUE(loaded.columns()[1].hidden);
    EXPECT_EQ(loaded.columns()[3].header, "Comments");
    EXPECT_EQ(loaded.columns()[3].width, 80);
    EXPECT_EQ(loaded.columns()[4].header, "Status");
    EXPECT_EQ(loaded.columns()[4].width, 40);
    EXPECT_EQ(loaded.rows()[0].texts[4], " ");
    EXPECT_EQ(loaded.rows()[0].value, 100);
    EXPECT_EQ(loaded.rows()[1].value, 0);

    LoadOptions raw;
    // With the adjustments turned off, the list reads back exactly as saved.
    raw.applyListAdjustments = false;
    EXPECT_EQ(CatalogFile::parse(bytes, raw).other().lists.at(0), list);
}

TEST(CatalogFile, SaveIsAtomic)
{
    qb::test::TempDir dir;
    const auto path = dir / "c.sav";
    Catalog catalog = qb::test::makeSampleCatalog();
    CatalogFile::save(catalog, path);
    const auto before = qb::test::readFileBytes(path);

    // A target that cannot be replaced: the old content is not touched and
    // no temporary file stays behind.
    std::filesystem::create_directory(dir / "d.sav");
    qb::test::writeFileText(dir / "d.sav" / "keep", "x");
    EXPECT_THROW(CatalogFile::save(catalog, dir / "d.sav"), WriteError);
    EXPECT_THROW(CatalogFile::save(catalog, dir / "missing" / "e.sav"), WriteError);
    EXPECT_EQ(qb::test::readFileBytes(path), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path()))
        ++files;
    // Only c.sav and the d.sav folder remain, so neither failed save left a temporary file behind.
    EXPECT_EQ(files, 2u);
    EXPECT_EQ(CatalogFile::load(path).debtors.size(), 1u);
}

// Trees large enough to be written from the catalog's own records instead
// of a copy: the file holds exactly the serialised bytes, saved from a
// catalog built in memory and from one loaded from a file.
TEST(CatalogFile, LargeTreesAreSavedAsSerialised)
{
    qb::test::TempDir dir;
    Catalog built = qb::test::makeLargeCatalog(3, 5000);
    Trailer trailer;
    const auto bytes = CatalogFile::serialize(built, &trailer);
    CatalogFile::save(built, dir / "a.sav");
    EXPECT_EQ(qb::test::readFileBytes(dir / "a.sav"), bytes);
    // Saving also sets the catalog's endOffset to the value the serialised trailer holds.
    EXPECT_EQ(built.endOffset, trailer.endOffset);

    Catalog loaded = CatalogFile::load(dir / "a.sav");
    CatalogFile::save(loaded, dir / "b.sav");
    EXPECT_EQ(qb::test::readFileBytes(dir / "b.sav"), bytes);
    // Saving over the very file the catalog was loaded from still writes the same bytes.
    CatalogFile::save(loaded, dir / "a.sav");
    EXPECT_EQ(qb::test::readFileBytes(dir / "a.sav"), bytes);
}

TEST(CatalogFile, HostileOrOddInputIsRefused)
{
    // A collection count far beyond the names and icons: 8 bytes would
    // otherwise cost an icon and a category each.
    Catalog one;
    one.addDiscCollection("A");
    auto bytes = CatalogFile::serialize(one);
    ArchiveReader in(bytes);
    readImageList(in);
    // Past the name count and the two bytes of "A", the next four bytes are the collection count.
    // Setting its two low bytes to 0xFF asks for at least 65535 collections.
    const std::size_t countAt = in.position() + 4 + 2; // names: count, "A"
    bytes[countAt] = 0xFF;
    bytes[countAt + 1] = 0xFF;
    EXPECT_THROW(CatalogFile::parse(bytes), ReadError);

    qb::test::TempDir dir;
    // A named pipe, the folder itself and a missing path must all throw ReadError. Loading the
    // pipe must return rather than wait for a writer.
    ASSERT_EQ(::mkfifo((dir / "pipe.sav").c_str(), 0600), 0);
    EXPECT_THROW(CatalogFile::load(dir / "pipe.sav"), ReadError); // and does not block
    EXPECT_THROW(CatalogFile::load(dir.path()), ReadError);
    EXPECT_THROW(CatalogFile::load(dir / "missing.sav"), ReadError);
}

TEST(CatalogFile, LongNamesAreCutAtACharacterBoundary)
{
    Catalog catalog;
    catalog.addDiscCollection("A");
    Disc disc;
    // The last two bytes are one UTF-8 character. Shortening the name drops that character whole,
    // leaving the 62 x bytes instead of half a character.
    disc.name = std::string(62, 'x') + "\xC3\xA9"; // 64 bytes, as read from a file
    catalog.collection(0).discs.push_back(std::move(disc));
    const Catalog back = CatalogFile::parse(CatalogFile::serialize(catalog));
    EXPECT_EQ(back.collection(0).discs[0].name, std::string(62, 'x'));
}
