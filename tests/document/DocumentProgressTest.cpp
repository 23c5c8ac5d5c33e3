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
    doc->saveAs(dir / "other.sav", quiet);
    doc->newCatalog();
    scanInto(*doc, 0, "Shown");
    doc->saveAs(dir / "shown.sav", quiet);
    doc->renameDisc(0, 0, "Shown, changed");
    RecordingObserver observer;
    doc->addObserver(&observer);

    for (int after : {0, 1, 2}) {
        CancelAfter cancel(after);
        EXPECT_EQ(errorOf([&] { doc->open(dir / "other.sav", cancel); }), ErrorCode::Cancelled);
    }
    EXPECT_TRUE(observer.changes.empty());
    EXPECT_EQ(doc->filePath(), dir / "shown.sav");
    EXPECT_TRUE(doc->changed());
    ASSERT_EQ(doc->catalog().discCount(), 1u);
    EXPECT_EQ(doc->catalog().collection(0).discs[0].name, "Shown, changed");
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
    EXPECT_EQ(doc->containerPath(), dir / "program" / "dummy.zip");
}

TEST_F(DocumentTest, ACancelledScanChangesNeitherCatalogNorContainer)
{
    scanInto(*doc, 1, "First");
    const auto container = test::readFileBytes(doc->containerPath());
    const auto tree = doc->catalog().collection(1).discs[0].tree;

    CancelAfter cancel(0);
    EXPECT_EQ(errorOf([&] { doc->scanNewDisc(1, dir / "disc", "Second", scan::ScanOptions{}, cancel); }),
              ErrorCode::Cancelled);
    ASSERT_EQ(doc->catalog().collection(1).discs.size(), 1u);
    EXPECT_EQ(doc->catalog().collection(1).discs[0].name, "First");
    EXPECT_EQ(doc->catalog().collection(1).discs[0].tree, tree);
    EXPECT_EQ(test::readFileBytes(doc->containerPath()), container);
    EXPECT_TRUE(fs::is_empty(doc->workingFolder()));
}
