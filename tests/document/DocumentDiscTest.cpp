/*
 * Exercises CatalogDocument's disc and category edits through the DocumentTest fixture. Each edit
 * must change the in-memory catalog, keep the companion container's members in step and notify
 * observers with one Change per edit. memberOf reads the container index to find which member
 * holds a disc. Bad arguments must raise a typed error and leave the catalog, the container bytes
 * and the observers untouched. Later tests cover a rescan that carries file comments over to the
 * new tree, a scan prepared before a disc was deleted, and containers that cannot be opened or are
 * not zip archives.
 */
#include "DocumentFixture.h"
#include "storage/Container.h"

#include <sys/stat.h>

using namespace qb;
using namespace qb::doctest;
using document::Change;
using document::ChangeKind;

namespace {

// Returns the member name that the container's index gives for collection k, disc d. It returns an
// empty string when no index can be read. The w folder next to the container is passed as the
// working folder.
std::string memberOf(const fs::path& container, int k, int d)
{
    const auto index = storage::CompanionContainer(container, container.parent_path() / "w").readIndex();
    return index ? index->discMember(k, d) : std::string();
}

} // namespace

TEST_F(DocumentTest, DiscOperationsChangeCatalogAndContainerAndReportIt)
{
    scanInto(*doc, 0, "A");
    scanInto(*doc, 0, "B");
    scanInto(*doc, 0, "C");
    doc->saveAs(dir / "c.sav", quiet);
    RecordingObserver observer;
    doc->addObserver(&observer);

    doc->renameDisc(0, 1, "Bee");
    doc->setDiscComment(0, 1, "about B");
    doc->setFileComment(0, 1, {1, 1}, "the readme");
    // After the three scans, disc 1 is B, renamed Bee. Deleting A moves Bee to position 0 and C to
    // 1, so the move below takes Bee.
    doc->deleteDisc(0, 0);
    doc->moveDisc(0, 0, 1); // "Bee" goes to the end of collection 1

    const auto& first = doc->catalog().collection(0).discs;
    const auto& second = doc->catalog().collection(1).discs;
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "C");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].name, "Bee");
    EXPECT_EQ(second[0].comment, "about B");
    ASSERT_EQ(second[0].fileComments.size(), 1u);
    // The changes lie in the working copy until the catalog is saved.
    EXPECT_EQ(memberOf(doc->containerPath(), 0, 0), "0_0.obj");
    EXPECT_EQ(memberOf(doc->containerPath(), 0, 1), "");
    EXPECT_EQ(memberOf(doc->containerPath(), 1, 0), "1_0.obj");
    // The saved container still has the layout from before the edits: disc 2 of collection 0 maps
    // to 0_2.obj there.
    EXPECT_EQ(memberOf(dir / "c_ext.zip", 0, 2), "0_2.obj");
    // Bee's stored file descriptions moved with it to collection 1.
    EXPECT_EQ(doc->storedDetails(1, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
    EXPECT_TRUE(doc->changed());

    const std::vector<ChangeKind> discKinds = {ChangeKind::DiscRenamed, ChangeKind::DiscCommentChanged,
                                               ChangeKind::FileCommentChanged, ChangeKind::DiscRemoved,
                                               ChangeKind::DiscMoved};
    std::vector<ChangeKind> seen;
    // FileStateChanged notices are skipped. The other kinds must arrive one per edit, in call
    // order.
    for (const Change& c : observer.changes)
        if (c.kind != ChangeKind::FileStateChanged)
            seen.push_back(c.kind);
    EXPECT_EQ(seen, discKinds);
    // The move is the last change and records both the source and the target positions.
    const Change& moved = observer.changes.back();
    EXPECT_EQ(moved.collection, 0u);
    EXPECT_EQ(moved.disc, 0u);
    EXPECT_EQ(moved.targetCollection, 1u);
    EXPECT_EQ(moved.targetDisc, 0u);
}

TEST_F(DocumentTest, BadArgumentsChangeNothing)
{
    scanInto(*doc, 0, "A");
    const model::Catalog before = doc->catalog();
    const auto container = test::readFileBytes(doc->containerPath());
    RecordingObserver observer;
    doc->addObserver(&observer);

    EXPECT_EQ(errorOf([&] { doc->renameDisc(0, 5, "x"); }), ErrorCode::NoSuchDisc);
    EXPECT_EQ(errorOf([&] { doc->deleteDisc(7, 0); }), ErrorCode::NoSuchCategory);
    // Moving a disc to its own collection is InvalidArgument, while an out-of-range target
    // collection is NoSuchCategory.
    EXPECT_EQ(errorOf([&] { doc->moveDisc(0, 0, 0); }), ErrorCode::InvalidArgument);
    EXPECT_EQ(errorOf([&] { doc->moveDisc(0, 0, 9); }), ErrorCode::NoSuchCategory);
    EXPECT_EQ(errorOf([&] { doc->setFileComment(0, 0, {0, 99}, "x"); }), ErrorCode::InvalidArgument);
    // Category names clash regardless of case: music collides with the existing Music, and
    // renaming to MUSIC below does too.
    EXPECT_EQ(errorOf([&] { doc->addCategory("music", model::CategoryType::DiscCollection, {}); }),
              ErrorCode::NameExists);
    EXPECT_EQ(errorOf([&] { doc->addCategory("", model::CategoryType::DiscCollection, {}); }),
              ErrorCode::InvalidArgument);
    EXPECT_EQ(errorOf([&] { doc->addCategory("Books", model::CategoryType::Other, {}); }),
              ErrorCode::InvalidArgument);
    EXPECT_EQ(errorOf([&] { doc->renameCategory(1, "MUSIC"); }), ErrorCode::NameExists);
    EXPECT_EQ(errorOf([&] { doc->deleteCategory(3); }), ErrorCode::NoSuchCategory);
    EXPECT_EQ(errorOf([&] { doc->save(quiet); }), ErrorCode::InvalidArgument);

    // After all the failures nothing has changed: same category count, same disc name, same
    // container bytes and no notifications.
    EXPECT_EQ(doc->catalog().categories().size(), before.categories().size());
    EXPECT_EQ(doc->catalog().collection(0).discs[0].name, "A");
    EXPECT_EQ(test::readFileBytes(doc->containerPath()), container);
    EXPECT_TRUE(observer.changes.empty());
}

TEST_F(DocumentTest, CategoriesFollowTheirContainerSections)
{
    scanInto(*doc, 1, "in Music");
    RecordingObserver observer;
    doc->addObserver(&observer);
    const std::size_t added =
        doc->addCategory("Games", model::CategoryType::DiscCollection, model::Icon::blank());
    EXPECT_EQ(added, 2u); // before "Other", which stays last
    EXPECT_EQ(doc->catalog().categories().back().type, model::CategoryType::Other);
    doc->renameCategory(2, "Old games");
    model::Icon red = model::Icon::blank();
    // Making pixel 0 opaque red gives an icon that differs from blank, so the change can be
    // checked.
    red.transparent[0] = false;
    red.rgb[0] = 255;
    doc->setCategoryIcon(2, red);
    doc->deleteCategory(0); // "Music" becomes collection 0, its member follows
    EXPECT_EQ(doc->catalog().categories()[0].name, "Music");
    EXPECT_EQ(doc->catalog().categories()[1].icon, red);
    // After the renumbering, the index maps Music's disc to 0_0.obj, and its descriptions are
    // still found.
    EXPECT_EQ(memberOf(doc->containerPath(), 0, 0), "0_0.obj");
    EXPECT_EQ(doc->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);

    std::vector<ChangeKind> seen;
    for (const Change& c : observer.changes)
        if (c.kind != ChangeKind::FileStateChanged)
            seen.push_back(c.kind);
    EXPECT_EQ(seen, (std::vector<ChangeKind>{ChangeKind::CategoryAdded, ChangeKind::CategoryRenamed,
                                             ChangeKind::CategoryIconChanged, ChangeKind::CategoryRemoved}));
}

TEST_F(DocumentTest, RescanKeepsFileCommentsWithTheirFilesAndReportsTheDropped)
{
    scanInto(*doc, 0, "Disc");
    doc->setDiscComment(0, 0, "disc note");
    doc->setFileComment(0, 0, {0, 2}, "about notes.nfo");
    doc->setFileComment(0, 0, {1, 1}, "about the readme");
    // A new file sorts before the others and shifts every position; the
    // readme goes away.
    test::writeFileText(dir / "disc" / "aaa.txt", "new\n");
    fs::remove(dir / "disc" / "docs" / "readme.txt");

    RecordingObserver observer;
    doc->addObserver(&observer);
    // rescanScan prepares the scan for the existing disc and scanFolder runs it. rescanDisc then
    // applies the result under a new name and returns notes on the comments it could not keep.
    const auto spec = doc->rescanScan(0, 0, dir / "disc", scan::ScanOptions{});
    const auto notes = doc->rescanDisc(0, 0, document::CatalogDocument::scanFolder(spec, quiet), "Renamed");

    const model::Disc& disc = doc->catalog().collection(0).discs[0];
    EXPECT_EQ(disc.name, "Renamed");
    EXPECT_EQ(disc.comment, "disc note");
    ASSERT_EQ(disc.fileComments.size(), 1u);
    // The kept comment is looked up by its new depth and position, which must now name notes.nfo.
    const auto node = disc.tree.find({disc.fileComments[0].depth, disc.fileComments[0].position});
    ASSERT_NE(node, model::DiscTree::None);
    EXPECT_EQ(disc.tree.name(node), "notes.nfo");
    EXPECT_EQ(disc.fileComments[0].text, "about notes.nfo");
    // The readme's comment is reported with its slash-separated path and its text.
    ASSERT_EQ(notes.droppedComments.size(), 1u);
    EXPECT_EQ(notes.droppedComments[0].path, "docs/readme.txt");
    EXPECT_EQ(notes.droppedComments[0].text, "about the readme");
    // The stored descriptions are the new scan's.
    const auto details = doc->storedDetails(0, 0, disc.tree.keyOf(node));
    EXPECT_EQ(details.outcome, storage::DetailsOutcome::Found);
    EXPECT_EQ(details.record.fileName, "notes.nfo");
    ASSERT_FALSE(observer.changes.empty());
    // The rescan is reported first, before any other change.
    EXPECT_EQ(observer.changes.front().kind, ChangeKind::DiscRescanned);
}

TEST_F(DocumentTest, AScanAppliedAfterAnEarlierDiscWentStillStoresItsOwnRecords)
{
    scanInto(*doc, 0, "A");
    // The scan is prepared for position 1, then disc 0 is deleted meanwhile.
    const auto spec = doc->newDiscScan(0, dir / "disc", scan::ScanOptions{});
    auto scanned = document::CatalogDocument::scanFolder(spec, quiet);
    doc->deleteDisc(0, 0);
    doc->addScannedDisc(0, "B", std::move(scanned));
    ASSERT_EQ(doc->catalog().collection(0).discs.size(), 1u);
    EXPECT_EQ(doc->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
    // Once the scan is applied, nothing of it may be left in the working folder.
    EXPECT_TRUE(fs::is_empty(doc->workingFolder()));
}

TEST_F(DocumentTest, AContainerThatCannotBeOpenedIsReportedNotSetAside)
{
    scanInto(*doc, 0, "A");
    doc->saveAs(dir / "c.sav", quiet);
    const fs::path container = dir / "c_ext.zip";
    fs::remove(container);
    ASSERT_EQ(::mkfifo(container.c_str(), 0600), 0); // would block a plain open
    // Both a scan and a delete fail with ContainerUnreadable and change nothing; the fifo itself
    // stays in place.
    EXPECT_EQ(errorOf([&] { scanInto(*doc, 0, "B"); }), ErrorCode::ContainerUnreadable);
    EXPECT_EQ(errorOf([&] { doc->deleteDisc(0, 0); }), ErrorCode::ContainerUnreadable);
    EXPECT_EQ(doc->catalog().collection(0).discs.size(), 1u);
    EXPECT_TRUE(fs::is_fifo(container));
    // No file with unreadable in its name may appear, so nothing was set aside.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << entry.path();
}

TEST_F(DocumentTest, AContainerThatIsNoZipArchiveIsSetAsideWithANote)
{
    doc->saveAs(dir / "c.sav", quiet);
    // Plain text in place of the container, so it cannot be read as a zip archive.
    test::writeFileText(dir / "c_ext.zip", "this is not a zip archive");
    doc->newCatalog();
    doc->open(dir / "c.sav", quiet);
    // The scan still succeeds. Its notes give the path the old container was moved to, and the new
    // disc's descriptions are found afterwards.
    const auto notes = doc->scanNewDisc(0, dir / "disc", "A", scan::ScanOptions{}, quiet);
    ASSERT_FALSE(notes.containerSetAside.empty());
    EXPECT_TRUE(fs::exists(notes.containerSetAside));
    EXPECT_EQ(doc->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
}
