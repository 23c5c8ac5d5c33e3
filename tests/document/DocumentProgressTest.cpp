/*
 * Tests that cancelling through a Progress partway into an open, save or scan leaves the document,
 * its files and its lock as they were. They also check that the step-wise save and open calls
 * change the document only in finishSave and adoptLoaded. CancelAfter counts setStep calls and
 * asks to cancel once the count reaches its limit. Limits 0, 1 and 2 therefore cancel before any
 * step, after the first step and after the second.
 */
#include "DocumentFixture.h"

#include <string>

using namespace qb;
using namespace qb::doctest;

namespace {

// Asks to cancel once the work has reported `after` steps (0: at once).
class CancelAfter final : public model::Progress
{
public:
    explicit CancelAfter(int after) : m_after(after) {}
    void setStep(std::int64_t) override { ++m_steps; }
    // With after set to 0, the first check already cancels, since 0 >= 0.
    bool cancelRequested() const override { return m_steps >= m_after; }

private:
    int m_after;
    int m_steps = 0;
};

} // namespace

TEST_F(DocumentTest, ACancelledOpenLeavesTheOpenCatalogAndLetsGoOfTheFile)
{
    scanInto(*doc, 0, "Other file");
    doc->saveAs(dir / "other.sav", quiet);
    scanInto(*doc, 1, "Second");
    // Saving again to other.sav rewrites it, so the file ends with two discs.
    doc->saveAs(dir / "other.sav", quiet);
    // newCatalog lets go of other.sav before the document moves on to shown.sav.
    doc->newCatalog();
    scanInto(*doc, 0, "Shown");
    doc->saveAs(dir / "shown.sav", quiet);
    // This unsaved rename must survive every cancelled open.
    doc->renameDisc(0, 0, "Shown, changed");
    RecordingObserver observer;
    doc->addObserver(&observer);

    // Each limit cancels the open after a different number of reported steps: zero, one and two.
    for (int after : {0, 1, 2}) {
        CancelAfter cancel(after);
        EXPECT_EQ(errorOf([&] { doc->open(dir / "other.sav", cancel); }), ErrorCode::Cancelled);
    }
    EXPECT_TRUE(observer.changes.empty());
    EXPECT_EQ(doc->filePath(), dir / "shown.sav");
    EXPECT_TRUE(doc->changed());
    ASSERT_EQ(doc->catalog().discCount(), 1u);
    EXPECT_EQ(doc->catalog().collection(0).discs[0].name, "Shown, changed");
    // The document still uses shown_ext.zip as its container.
    EXPECT_EQ(doc->containerPath(), dir / "shown_ext.zip");
    // The cancelled open took no lock: another writer may open the file.
    auto other = makeDocument();
    other->open(dir / "other.sav", quiet);
    EXPECT_EQ(other->catalog().discCount(), 2u);
}

TEST_F(DocumentTest, ACancelledSaveLeavesTheFileAndContainerAndTheCatalogChanged)
{
    scanInto(*doc, 0, "First");
    scanInto(*doc, 1, "Second");
    doc->saveAs(dir / "kept.sav", quiet);
    const auto file = test::readFileBytes(dir / "kept.sav");
    const auto container = test::readFileBytes(dir / "kept_ext.zip");
    doc->renameDisc(0, 0, "Renamed");

    // None of the cancelled saves touches kept.sav, and each leaves the document marked changed.
    for (int after : {0, 1, 2}) {
        CancelAfter cancel(after);
        EXPECT_EQ(errorOf([&] { doc->save(cancel); }), ErrorCode::Cancelled);
        EXPECT_EQ(test::readFileBytes(dir / "kept.sav"), file);
        EXPECT_TRUE(doc->changed());
    }
    // Save As elsewhere: neither the new file nor a container copy remain.
    CancelAfter cancel(1);
    EXPECT_EQ(errorOf([&] { doc->saveAs(dir / "copy.sav", cancel); }), ErrorCode::Cancelled);
    EXPECT_FALSE(fs::exists(dir / "copy.sav"));
    EXPECT_FALSE(fs::exists(dir / "copy_ext.zip"));
    EXPECT_EQ(doc->filePath(), dir / "kept.sav");
    EXPECT_EQ(test::readFileBytes(dir / "kept_ext.zip"), container);
    EXPECT_TRUE(doc->changed());

    // A later save that is not cancelled still works and writes new bytes.
    doc->save(quiet);
    EXPECT_FALSE(doc->changed());
    EXPECT_NE(test::readFileBytes(dir / "kept.sav"), file);
}

TEST_F(DocumentTest, ACancelledFirstSaveKeepsTheDummyContainer)
{
    scanInto(*doc, 0, "First");
    const auto dummy = test::readFileBytes(dir / "program" / "dummy.zip");
    CancelAfter cancel(1);
    EXPECT_EQ(errorOf([&] { doc->saveAs(dir / "new.sav", cancel); }), ErrorCode::Cancelled);
    EXPECT_FALSE(doc->hasFile());
    EXPECT_FALSE(fs::exists(dir / "new.sav"));
    EXPECT_FALSE(fs::exists(dir / "new_ext.zip"));
    EXPECT_EQ(test::readFileBytes(dir / "program" / "dummy.zip"), dummy);
    // The document keeps using the dummy rather than new_ext.zip.
    EXPECT_EQ(doc->containerPath(), dir / "program" / "dummy.zip");
}

// The window writes the file on another thread from the save's snapshot and
// reads a file into a catalog of its own; the document changes only in the
// steps that run on its own thread.
TEST_F(DocumentTest, SaveAndOpenInStepsTouchTheDocumentOnlyAtTheEnds)
{
    scanInto(*doc, 0, "Before");
    // prepareSave takes the snapshot here, so the rename that follows is not in the written file.
    document::PendingSave pending = doc->prepareSave(dir / "steps.sav");
    doc->renameDisc(0, 0, "Meanwhile");
    RecordingObserver observer;
    doc->addObserver(&observer);
    // writeSave is static and works only on pending, so observers hear nothing and the document
    // still has no file.
    document::CatalogDocument::writeSave(pending, quiet);
    EXPECT_TRUE(observer.changes.empty());
    EXPECT_FALSE(doc->hasFile());
    // finishSave, back on the document's thread, takes on the file path.
    doc->finishSave(std::move(pending));
    EXPECT_EQ(doc->filePath(), dir / "steps.sav");
    EXPECT_TRUE(doc->changed()); // the rename came after the snapshot
    EXPECT_EQ(storage::CatalogFile::load(dir / "steps.sav").collection(0).discs.at(0).name, "Before");

    auto other = makeDocument();
    other->newCatalog();
    // The file is held by doc: the lock is refused before anything is read.
    EXPECT_EQ(errorOf([&] { (void)other->lockForOpen(dir / "steps.sav"); }), ErrorCode::CatalogLocked);
    doc->newCatalog(); // lets go of steps.sav
    // lockForOpen takes the lock and returns a LoadedCatalog that is filled in later.
    document::LoadedCatalog loaded = other->lockForOpen(dir / "steps.sav");
    RecordingObserver reports;
    other->addObserver(&reports);
    // readCatalog fills loaded without touching other, which still has zero discs.
    document::CatalogDocument::readCatalog(loaded, quiet);
    EXPECT_TRUE(reports.changes.empty());
    EXPECT_EQ(other->catalog().discCount(), 0u);
    // adoptLoaded reports CatalogReplaced and then FileStateChanged.
    other->adoptLoaded(std::move(loaded));
    EXPECT_EQ(reports.kinds(),
              (std::vector{document::ChangeKind::CatalogReplaced, document::ChangeKind::FileStateChanged}));
    EXPECT_EQ(other->catalog().collection(0).discs.at(0).name, "Before");
    EXPECT_EQ(other->filePath(), dir / "steps.sav");
}

TEST_F(DocumentTest, ACancelledScanChangesNeitherCatalogNorContainer)
{
    scanInto(*doc, 1, "First");
    const auto container = test::readFileBytes(doc->containerPath());
    const auto tree = doc->catalog().collection(1).discs[0].tree;

    // A limit of 0 cancels at the first check.
    CancelAfter cancel(0);
    EXPECT_EQ(errorOf([&] { doc->scanNewDisc(1, dir / "disc", "Second", scan::ScanOptions{}, cancel); }),
              ErrorCode::Cancelled);
    ASSERT_EQ(doc->catalog().collection(1).discs.size(), 1u);
    EXPECT_EQ(doc->catalog().collection(1).discs[0].name, "First");
    EXPECT_EQ(doc->catalog().collection(1).discs[0].tree, tree);
    EXPECT_EQ(test::readFileBytes(doc->containerPath()), container);
    // The working folder holds no leftovers from the cancelled scan.
    EXPECT_TRUE(fs::is_empty(doc->workingFolder()));
}
