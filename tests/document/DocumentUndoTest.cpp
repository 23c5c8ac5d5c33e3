/*
 * Tests the document's undo history. Destructive disc and category changes come back with their
 * container members, a step groups the follow-up changes of one command, and other changes and
 * saves end the history, which holds at most UndoHistory::Limit steps. memberOf reads the
 * container index through a CompanionContainer with a w folder beside the container; it returns a
 * disc's member name, or an empty string when there is no index. undoFiles counts the files in a
 * folder whose names contain "-undo", to track the undo data kept in the program folder.
 */
#include "DocumentFixture.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"

using namespace qb;
using namespace qb::doctest;
using document::UndoKind;

namespace {

std::string memberOf(const fs::path& container, int k, int d)
{
    const auto index = storage::CompanionContainer(container, container.parent_path() / "w").readIndex();
    return index ? index->discMember(k, d) : std::string();
}

std::vector<std::string> discNames(const model::Catalog& catalog, std::size_t k)
{
    std::vector<std::string> names;
    for (const auto& disc : catalog.collection(k).discs)
        names.push_back(disc.name);
    return names;
}

std::size_t undoFiles(const fs::path& folder)
{
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().find("-undo") != std::string::npos ? 1 : 0;
    return count;
}

} // namespace

// Each destructive change comes back with its container members, newest
// first; the file on disk is not touched until the next save.
TEST_F(DocumentTest, UndoTakesBackDiscChangesWithTheirContainerMembers)
{
    scanInto(*doc, 0, "A");
    scanInto(*doc, 0, "B");
    doc->saveAs(dir / "c.sav", quiet);
    const auto savedContainer = test::readFileBytes(dir / "c_ext.zip");
    EXPECT_FALSE(doc->canUndo());

    doc->deleteDisc(0, 0);
    doc->moveDisc(0, 0, 1);
    // The newest step is the move.
    ASSERT_EQ(doc->nextUndo(), UndoKind::MoveDisc);
    // The moved disc B is now member 1_0.obj of collection 1.
    EXPECT_EQ(memberOf(doc->containerPath(), 1, 0), "1_0.obj");

    doc->undo();
    EXPECT_EQ(discNames(doc->catalog(), 0), std::vector<std::string>{"B"});
    EXPECT_TRUE(doc->catalog().collection(1).discs.empty());
    // Undoing the move also removes that member from the container.
    EXPECT_EQ(memberOf(doc->containerPath(), 1, 0), "");
    ASSERT_EQ(doc->nextUndo(), UndoKind::DeleteDisc);

    doc->undo();
    EXPECT_EQ(discNames(doc->catalog(), 0), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(doc->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
    // Undoing the delete puts A back at 0, and B is again member 0_1.obj.
    EXPECT_EQ(memberOf(doc->containerPath(), 0, 1), "0_1.obj");
    EXPECT_FALSE(doc->canUndo());
    EXPECT_FALSE(doc->changed()); // back as saved
    // The container file on disk kept its saved bytes throughout.
    EXPECT_EQ(test::readFileBytes(dir / "c_ext.zip"), savedContainer);

    // Saved after an undo, the pair on disk holds both discs.
    doc->deleteDisc(0, 1);
    doc->undo();
    // The designated initializers spell out the default SaveOptions.
    doc->save(quiet, {.overwriteChangedOnDisk = false, .stepText = {}});
    const model::Catalog reread = storage::CatalogFile::load(dir / "c.sav");
    EXPECT_EQ(discNames(reread, 0), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(memberOf(dir / "c_ext.zip", 0, 1), "0_1.obj");
    // The save leaves no undo files in the program folder.
    EXPECT_EQ(undoFiles(dir / "program"), 0u);
}

TEST_F(DocumentTest, UndoBringsBackADeletedCategoryAndAnUpdatedDisc)
{
    scanInto(*doc, 1, "In music");
    doc->setFileComment(1, 0, {1, 1}, "mine");
    // Rescanning from docs with a new name counts as an UpdateDisc step.
    doc->rescanDisc(
        1, 0, document::CatalogDocument::scanFolder(doc->rescanScan(1, 0, dir / "disc" / "docs", {}), quiet),
        std::string("Renamed"));
    EXPECT_EQ(doc->catalog().collection(1).discs[0].name, "Renamed");
    doc->deleteCategory(1);
    EXPECT_EQ(doc->catalog().collectionCount(), 1u);

    doc->undo();
    ASSERT_EQ(doc->catalog().collectionCount(), 2u);
    // Undoing deleteCategory also brings back its disc's member.
    EXPECT_EQ(memberOf(doc->containerPath(), 1, 0), "1_0.obj");
    ASSERT_EQ(doc->nextUndo(), UndoKind::UpdateDisc);
    doc->undo();
    const auto& disc = doc->catalog().collection(1).discs[0];
    EXPECT_EQ(disc.name, "In music");
    ASSERT_EQ(disc.fileComments.size(), 1u);
    EXPECT_EQ(disc.fileComments[0].text, "mine");
}

// Taking back an older change under a newer one would lose the newer one;
// failed and empty steps leave nothing to undo; saving ends the history.
TEST_F(DocumentTest, UndoHistoryEndsWithOtherChangesAndSaves)
{
    scanInto(*doc, 0, "A");
    scanInto(*doc, 0, "B");
    doc->deleteDisc(0, 0);
    doc->renameDisc(0, 0, "Bee");
    // The rename cannot be undone, and because it is newer it ends the history, so the earlier
    // delete is lost as well and no undo files remain.
    EXPECT_FALSE(doc->canUndo());
    EXPECT_EQ(undoFiles(dir / "program"), 0u);

    // deleteDisc with an index past the end throws and adds no step.
    EXPECT_THROW(doc->deleteDisc(0, 4), Error);
    EXPECT_FALSE(doc->canUndo());
    {
        // An UndoStep with no change inside it adds nothing.
        const document::CatalogDocument::UndoStep nothing(*doc, UndoKind::DeleteEntries);
    }
    EXPECT_FALSE(doc->canUndo());
    // undo on an empty history throws InvalidArgument.
    EXPECT_EQ(errorOf([&] { doc->undo(); }), ErrorCode::InvalidArgument);

    // A command's follow-up changes belong to its step.
    {
        // Everything done while step is alive, the added debtor and the deleted disc, becomes one
        // DeleteList step.
        const document::CatalogDocument::UndoStep step(*doc, UndoKind::DeleteList);
        model::DebtorRecord ann;
        ann.name = "Ann";
        doc->changeDebtors([&](auto& debtors) { debtors.push_back(ann); });
        doc->deleteDisc(0, 0);
    }
    ASSERT_EQ(doc->nextUndo(), UndoKind::DeleteList);
    doc->undo();
    EXPECT_TRUE(doc->catalog().debtors.empty());
    EXPECT_EQ(discNames(doc->catalog(), 0), std::vector<std::string>{"Bee"});
    EXPECT_EQ(memberOf(doc->containerPath(), 0, 0), "0_0.obj");

    doc->deleteDisc(0, 0);
    // Save As ends the history.
    doc->saveAs(dir / "s.sav", quiet);
    EXPECT_FALSE(doc->canUndo());
}

TEST_F(DocumentTest, UndoHistoryIsBounded)
{
    for (int i = 0; i < 20; ++i)
        scanInto(*doc, 0, "D" + std::to_string(i));
    doc->saveAs(dir / "b.sav", quiet);
    // Twenty deletions are more than Limit for this test to hold, and only the newest Limit steps
    // keep their undo files.
    for (int i = 0; i < 20; ++i)
        doc->deleteDisc(0, 0);
    EXPECT_EQ(undoFiles(dir / "program"), document::UndoHistory::Limit);
    std::size_t undone = 0;
    while (doc->canUndo()) {
        doc->undo();
        ++undone;
    }
    EXPECT_EQ(undone, document::UndoHistory::Limit);
    // Undoing every kept step brings back Limit discs; the rest stay deleted.
    EXPECT_EQ(doc->catalog().collection(0).discs.size(), document::UndoHistory::Limit);
    EXPECT_EQ(undoFiles(dir / "program"), 0u);
}
