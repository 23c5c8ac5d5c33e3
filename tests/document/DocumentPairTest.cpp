/*
 * Tests how a saved catalog and its container stay paired. Unsaved edits reach neither file, the
 * next open finishes or undoes a save stopped halfway, and a container from another save is
 * detected and matched to discs by their trees. Each test starts from c.sav with three discs, a, b
 * and c, each holding one description file named after its disc, so describedFile shows which
 * container entry a disc is read from. reopen drops doc, and with it the lock, before a new
 * document opens the file.
 */
#include "DocumentFixture.h"
#include "document/ContainerPairing.h"
#include "storage/Container.h"

using namespace qb;
using namespace qb::doctest;

namespace {

// A saved catalog "c.sav" of three discs, each a folder with one
// description file of its own (a.txt, b.txt, c.txt), so that every disc's
// tree differs from the others'.
class DocumentPairTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        for (const std::string name : {"a", "b", "c"}) {
            fs::create_directories(dir / name);
            test::writeFileText(dir / name / (name + ".txt"), "about " + name + "\n");
            doc->scanNewDisc(0, dir / name, name, scan::ScanOptions{}, quiet);
        }
        doc->saveAs(catalog, quiet);
    }

    // The file whose description the document shows for the disc's only file.
    static std::string describedFile(const document::CatalogDocument& d, std::size_t disc)
    {
        const auto details = d.storedDetails(0, disc, {0, 0});
        return details.outcome == storage::DetailsOutcome::Found ? details.record.fileName : "<none>";
    }

    std::unique_ptr<document::CatalogDocument> reopen(document::OperationNotes* notes = nullptr)
    {
        // doc is reset first so that its lock is gone before the new document opens catalog.
        doc.reset();
        auto d = makeDocument();
        const auto opened = d->open(catalog, quiet);
        if (notes != nullptr)
            *notes = opened;
        return d;
    }

    std::vector<std::string> discNames(const document::CatalogDocument& d) const
    {
        std::vector<std::string> names;
        for (const auto& disc : d.catalog().collection(0).discs)
            names.push_back(disc.name);
        return names;
    }

    // These paths are built from dir, which the base class declares and so initializes first.
    fs::path catalog = dir / "c.sav";
    fs::path container = dir / "c_ext.zip";
};

TEST_F(DocumentPairTest, ContainerChangesReachTheFileOnlyWithTheCatalog)
{
    const auto savedContainer = test::readFileBytes(container);
    doc->deleteDisc(0, 0);
    doc->moveDisc(0, 0, 1);
    // These edits, including correctMp3 and deleting category 1, stay in memory, and the container
    // on disk remains byte-identical.
    doc->correctMp3(0, 0, {0, 0}, {});
    doc->deleteCategory(1);
    // After a is deleted, b is moved to category 1 and that category is deleted, only c is left in
    // category 0.
    EXPECT_EQ(describedFile(*doc, 0), "c.txt");
    EXPECT_EQ(test::readFileBytes(container), savedContainer);

    // "Don't save": the old pair, each disc with its own descriptions.
    document::OperationNotes notes;
    doc = reopen(&notes);
    EXPECT_FALSE(notes.containerMismatch);
    EXPECT_EQ(discNames(*doc), (std::vector<std::string>{"a", "b", "c"}));
    // Disc d is read from the file of letter 'a' + d; for example, disc 2 reads c.txt.
    for (std::size_t d = 0; d < 3; ++d)
        EXPECT_EQ(describedFile(*doc, d), std::string(1, static_cast<char>('a' + d)) + ".txt");

    doc->deleteDisc(0, 0);
    // This save writes both files of the pair after deleting a.
    doc->save(quiet);
    doc = reopen();
    EXPECT_EQ(discNames(*doc), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(describedFile(*doc, 0), "b.txt");
    EXPECT_EQ(describedFile(*doc, 1), "c.txt");
    // After the save the program folder holds no pending- file, and no staged container is left
    // beside c_ext.zip.
    for (const auto& entry : fs::directory_iterator(dir / "program"))
        EXPECT_FALSE(entry.path().filename().string().starts_with("pending-")) << entry.path();
    EXPECT_FALSE(fs::exists(document::stagedContainer(container)));
}

TEST_F(DocumentPairTest, ASaveStoppedHalfWayIsFinishedOrUndoneByTheNextOpen)
{
    // Keeps a copy of the pair as it was before the save.
    const fs::path oldPair = dir / "old";
    fs::create_directories(oldPair);
    fs::copy_file(catalog, oldPair / "c.sav");
    fs::copy_file(container, oldPair / "c_ext.zip");
    doc->deleteDisc(0, 0);
    doc->save(quiet);
    // Moving the new container to its staged name and then copying the old container back
    // recreates a save stopped after the catalog write.
    fs::rename(container, document::stagedContainer(container));

    // Stopped after the catalog was written: the new catalog's container is
    // still staged beside the old one.
    fs::copy_file(oldPair / "c_ext.zip", container);
    // containerForReading picks the staged container because it matches the new catalog.
    EXPECT_EQ(document::containerForReading(catalog, doc->catalog(), dir / "reader"),
              document::stagedContainer(container));
    // The open finishes the save: disc 0 is b, and the staged file is gone.
    doc = reopen();
    EXPECT_EQ(describedFile(*doc, 0), "b.txt");
    EXPECT_FALSE(fs::exists(document::stagedContainer(container)));

    // Stopped before the catalog was written: the old pair, and a staged
    // container that no catalog matches.
    doc.reset();
    // Now the staged file holds the new container, while catalog and container are back to the old
    // pair.
    fs::copy_file(container, document::stagedContainer(container));
    fs::copy_file(oldPair / "c.sav", catalog, fs::copy_options::overwrite_existing);
    fs::copy_file(oldPair / "c_ext.zip", container, fs::copy_options::overwrite_existing);
    // The open drops the unmatched staged file and keeps all three discs with their own
    // descriptions.
    doc = reopen();
    EXPECT_EQ(discNames(*doc), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(describedFile(*doc, 0), "a.txt");
    EXPECT_FALSE(fs::exists(document::stagedContainer(container)));
}

TEST_F(DocumentPairTest, AContainerFromAnotherSaveIsSaidAndReadByTheTreesOfTheDiscs)
{
    const auto oldCatalog = dir / "old.sav";
    fs::copy_file(catalog, oldCatalog);
    doc->deleteDisc(0, 0);
    doc->save(quiet);
    // The catalog restored from a backup, the container not.
    doc.reset();
    // Only the catalog goes back to the three-disc version; the container keeps its two-disc
    // state.
    fs::copy_file(oldCatalog, catalog, fs::copy_options::overwrite_existing);
    const auto newerContainer = test::readFileBytes(container);

    document::OperationNotes notes;
    doc = reopen(&notes);
    // Disc a has no entry in the newer container, so one disc is left without descriptions, while
    // b and c are found by their trees.
    EXPECT_TRUE(notes.containerMismatch);
    EXPECT_EQ(notes.discsWithoutDescriptions, 1);
    EXPECT_EQ(describedFile(*doc, 0), "<none>");
    EXPECT_EQ(describedFile(*doc, 1), "b.txt");
    EXPECT_EQ(describedFile(*doc, 2), "c.txt");
    // The rematch marks the document changed but writes nothing to disk.
    EXPECT_TRUE(doc->changed());
    EXPECT_EQ(test::readFileBytes(container), newerContainer) << "put right at the next save only";

    fs::create_directories(dir / "r");
    bool mismatch = false;
    // On a mismatch, containerForReading reports it and returns a copy placed in the given reader
    // folder r.
    const auto copy = document::containerForReading(catalog, doc->catalog(), dir / "r", &mismatch);
    EXPECT_TRUE(mismatch);
    EXPECT_EQ(copy.parent_path(), dir / "r");

    // The save writes a matching pair, so the next open reports no mismatch.
    doc->save(quiet);
    doc = reopen(&notes);
    EXPECT_FALSE(notes.containerMismatch);
    EXPECT_EQ(describedFile(*doc, 1), "b.txt");
}

TEST_F(DocumentPairTest, RescanKeepsTheDiscComment)
{
    doc->setDiscComment(0, 1, "my own words");
    // rescanScan prepares the scan of folder b, scanFolder runs it, and rescanDisc applies the
    // result with no new name.
    const auto spec = doc->rescanScan(0, 1, dir / "b", scan::ScanOptions{});
    doc->rescanDisc(0, 1, document::CatalogDocument::scanFolder(spec, quiet), std::nullopt);
    EXPECT_EQ(doc->catalog().collection(0).discs[1].comment, "my own words");
}

} // namespace
