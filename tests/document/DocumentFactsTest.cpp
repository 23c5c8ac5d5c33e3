/*
 * Tests the per-disc facts (file sizes, modification times, checksums and totals) that a scan
 * records, and their storage as separate members of the companion container. The DocumentFactsTest
 * fixture scans three one-file folders a, b and c with checksums and saves the catalog; reopen
 * drops the current document and opens the saved catalog in a new one. Facts are expected to
 * follow their discs through edits and saves, and to be found by the disc's tree after another
 * program renumbers discs. They must read as absent when that tree changed or the member is
 * damaged.
 */
#include "DocumentFixture.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/ContainerPair.h"
#include "storage/DiscFactsMember.h"
#include "storage/ZipArchive.h"

#include <algorithm>
#include <sys/stat.h>

using namespace qb;
using namespace qb::doctest;

namespace {

// A saved catalog "c.sav" of three discs a, b and c, each a folder with a
// file of its own size, scanned with checksums.
class DocumentFactsTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        scan::ScanOptions options;
        options.checksums = true;
        for (const std::string name : {"a", "b", "c"}) {
            fs::create_directories(dir / name);
            // Each file is 10 bytes plus its letter's offset from a, so a.dat has 10, b.dat 11 and
            // c.dat 12 bytes, and tests can tell the discs apart by size.
            test::writeFileText(dir / name / (name + ".dat"), std::string(10 + name[0] - 'a', 'x'));
            doc->scanNewDisc(0, dir / name, name, options, quiet);
        }
        doc->saveAs(catalog, quiet);
    }

    std::unique_ptr<document::CatalogDocument> reopen()
    {
        // The old document is destroyed before the new one opens the same catalog.
        doc.reset();
        auto d = makeDocument();
        d->open(catalog, quiet);
        return d;
    }

    // The size the facts give the disc's only file; -1 without facts.
    static std::int64_t fileSize(const document::CatalogDocument& d, std::size_t collection, std::size_t disc)
    {
        const auto facts = d.discFacts(collection, disc);
        // bytes(0) is the size of the first file, which in each fixture disc is its only file.
        return facts ? static_cast<std::int64_t>(facts->bytes(0)) : -1;
    }

    std::size_t factsMembers() const { return storage::facts::storedFingerprints(container).size(); }

    fs::path catalog = dir / "c.sav";
    fs::path container = dir / "c_ext.zip";
};

TEST_F(DocumentFactsTest, AScanRecordsSizesTimesChecksumsAndTotals)
{
    const auto facts = doc->discFacts(0, 1);
    ASSERT_TRUE(facts);
    ASSERT_EQ(facts->size(), 1);
    EXPECT_EQ(facts->bytes(0), 11u);
    struct stat st
    {
    };
    ASSERT_EQ(::stat((dir / "b" / "b.dat").c_str(), &st), 0);
    // The recorded modification time must equal the seconds of the file's mtime from stat.
    EXPECT_EQ(facts->modified(0), st.st_mtim.tv_sec);
    EXPECT_TRUE(facts->hasChecksum(0));
    // a.dat and b.dat differ in length, so their checksums must differ.
    EXPECT_NE(facts->checksum(0), doc->discFacts(0, 0)->checksum(0));
    EXPECT_EQ(facts->totals, (model::DiscFacts::Totals{1, 0, 11}));
    EXPECT_GT(facts->scanDate, 1'700'000'000);
}

// The catalog file and the members the original layout knows are what they
// would be without facts: the facts are members of their own.
TEST_F(DocumentFactsTest, TheCatalogFileAndTheOriginalMembersStayAsTheyWere)
{
    const auto plain = dir / "plain.sav";
    // Writing the catalog again with the plain catalog writer must give exactly the saved bytes,
    // so the facts add nothing to the catalog file.
    storage::CatalogFile::write(doc->catalog(), plain);
    EXPECT_EQ(test::readFileBytes(catalog), test::readFileBytes(plain));

    storage::ZipArchive zip;
    zip.open(container, storage::ZipArchive::Mode::ReadOnly);
    std::vector<std::string> names;
    for (int i = 0; i < zip.count(); ++i)
        names.push_back(zip.info(i).name);
    std::sort(names.begin(), names.end());
    const auto fingerprints = storage::fingerprintsOf(doc->catalog())[0];
    // Besides the three description members, data.ini and the pair member, the container may hold
    // only one facts member for each disc fingerprint of collection 0.
    std::vector<std::string> expected = {"0_0.obj", "0_1.obj", "0_2.obj", "data.ini", storage::kPairMember};
    for (const auto f : fingerprints)
        expected.push_back(storage::facts::memberName(f));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    const auto index = storage::CompanionContainer(container, dir / "w").readIndex();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->discMember(0, 2), "0_2.obj");
}

TEST_F(DocumentFactsTest, FactsFollowTheirDiscsThroughDeleteMoveRenameAndSaveAs)
{
    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 2), 12);
    doc->deleteDisc(0, 0);
    doc->moveDisc(0, 0, 1); // b to the second collection
    doc->renameDisc(1, 0, "bee");
    // After deleting a and moving b, c (12 bytes) is first in collection 0 and the renamed b (11
    // bytes) is first in collection 1.
    EXPECT_EQ(fileSize(*doc, 0, 0), 12);
    EXPECT_EQ(fileSize(*doc, 1, 0), 11);

    catalog = dir / "other.sav";
    container = dir / "other_ext.zip";
    doc->saveAs(catalog, quiet);
    // Saving under a new name writes a new container, and only two facts members go into it.
    EXPECT_EQ(factsMembers(), 2u) << "the deleted disc's facts are gone";
    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 0), 12);
    EXPECT_EQ(fileSize(*doc, 1, 0), 11);
}

// Another program deletes a disc: it renumbers the others and their
// description members, and knows nothing of our members.
TEST_F(DocumentFactsTest, DiscsRenumberedElsewhereFindTheirFactsByTheirTrees)
{
    doc.reset();
    model::Catalog other = storage::CatalogFile::load(catalog);
    auto& discs = other.collection(0).discs;
    discs.erase(discs.begin());
    // The catalog loses its first disc and the container deletes disc 0's member, renumbering the
    // rest, as another program would.
    storage::CatalogFile::write(other, catalog);
    storage::CompanionContainer(container, dir / "w").deleteDisc(0, 0);

    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 0), 11);
    EXPECT_EQ(fileSize(*doc, 0, 1), 12);
    // All three facts members are still there, and b and c find theirs by tree at their new
    // positions.
    EXPECT_EQ(factsMembers(), 3u);
    doc->save(quiet);
    EXPECT_EQ(factsMembers(), 2u) << "facts whose tree is gone go at the next save";
    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 1), 12);
}

TEST_F(DocumentFactsTest, ATreeChangedElsewhereShowsNoFacts)
{
    doc.reset();
    model::Catalog other = storage::CatalogFile::load(catalog);
    model::DiscTree changed;
    changed.append(model::DiscTree::None, "a.dat", 3, 3);
    changed.append(model::DiscTree::None, "added.dat", 3, 3);
    changed.finish();
    // Disc a gets a different tree, so its facts no longer match it, while b's still do.
    other.collection(0).discs[0].tree = changed;
    storage::CatalogFile::write(other, catalog);

    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 0), -1);
    EXPECT_EQ(fileSize(*doc, 0, 1), 11);
}

TEST_F(DocumentFactsTest, ARescanReplacesTheFacts)
{
    test::writeFileText(dir / "a" / "more.dat", "12345");
    // Rescans with default options, so this time no checksums are taken.
    auto scanned = document::CatalogDocument::scanFolder(doc->rescanScan(0, 0, dir / "a", {}), quiet);
    doc->rescanDisc(0, 0, std::move(scanned), std::nullopt);
    const auto facts = doc->discFacts(0, 0);
    ASSERT_TRUE(facts);
    // 15 bytes: a.dat's 10 plus more.dat's 5.
    EXPECT_EQ(facts->totals.bytes, 15u);
    EXPECT_FALSE(facts->hasChecksums()) << "scanned without checksums this time";
    doc->save(quiet);
    // Still three facts members after the save, so a's facts were replaced rather than added.
    EXPECT_EQ(factsMembers(), 3u);
}

TEST_F(DocumentFactsTest, ADamagedFactsMemberReadsAsNoFacts)
{
    doc.reset();
    // The fingerprint of disc b, collection 0 position 1, names the facts member to overwrite.
    const auto fingerprint = storage::fingerprintsOf(storage::CatalogFile::load(catalog))[0][1];
    {
        storage::ZipArchive zip;
        zip.open(container, storage::ZipArchive::Mode::ReadWrite);
        const auto bad = dir / storage::facts::memberName(fingerprint);
        // Junk text replaces b's facts member. Only b must lose its facts; c's still read.
        test::writeFileText(bad, "QBFACTS garbage");
        zip.addFile(bad);
        zip.close();
    }
    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 1), -1);
    EXPECT_EQ(fileSize(*doc, 0, 2), 12);
}

TEST_F(DocumentFactsTest, ACatalogWithoutFactsOpensAsBefore)
{
    doc.reset();
    // Removes every facts member, opening and closing the archive once per member.
    for (const auto f : storage::facts::storedFingerprints(container)) {
        storage::ZipArchive zip;
        zip.open(container, storage::ZipArchive::Mode::ReadWrite);
        zip.remove(zip.find(storage::facts::memberName(f)));
        zip.close();
    }
    const auto before = test::readFileBytes(catalog);
    doc = reopen();
    EXPECT_EQ(fileSize(*doc, 0, 0), -1);
    doc->save(quiet);
    // Saving a catalog without facts must leave the catalog file byte-identical.
    EXPECT_EQ(test::readFileBytes(catalog), before);
}

} // namespace
