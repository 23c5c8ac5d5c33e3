/*
 * Tests how a CatalogDocument ties a catalog file to its companion container on disk. They cover
 * where the container lives before and after Save As, how a failed or refused open leaves the open
 * catalog alone, and how saves handle outside changes, write failures, incomplete files and
 * permissions. Each test starts from the DocumentTest fixture, which gives a fresh document over
 * temporary folders and a small folder to scan. scanInto adds a disc whose descriptions land in
 * the container. Several tests build a second document with makeDocument to check the file lock
 * held by the first.
 */
#include "DocumentFixture.h"
#include "SampleCatalog.h"
#include "document/CatalogLock.h"
#include "document/ContainerPlacement.h"
#include "document/DefaultCatalog.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"

#include <fstream>
#include <unistd.h>

using namespace qb;
using namespace qb::doctest;
using document::ChangeKind;

TEST_F(DocumentTest, NewCatalogHasTheDefaultCategoriesWithPicturesAndADummyContainer)
{
    const auto& categories = doc->catalog().categories();
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].name, "Software");
    EXPECT_EQ(categories[2].type, model::CategoryType::Other);
    for (const auto& category : categories)
        EXPECT_NE(category.icon, model::Icon::blank()) << category.name;
    // A new catalog has no file yet and does not count as changed.
    EXPECT_FALSE(doc->hasFile());
    EXPECT_FALSE(doc->changed());
    // Before any save the container is the dummy in the program folder, and it already exists on
    // disk.
    EXPECT_EQ(doc->containerPath(), dir / "program" / "dummy.zip");
    EXPECT_TRUE(fs::exists(doc->containerPath()));
}

TEST_F(DocumentTest, SaveAsMovesTheDummyContainerThenCopiesItUnderAnotherName)
{
    scanInto(*doc, 0, "First");
    EXPECT_TRUE(doc->changed());
    // The first Save As moves the dummy into place as <title>_ext.zip beside the file, so the
    // dummy path no longer exists.
    doc->saveAs(dir / "one.sav", quiet);
    EXPECT_TRUE(doc->hasFile());
    EXPECT_FALSE(doc->changed());
    EXPECT_EQ(doc->title(), "one");
    EXPECT_EQ(doc->containerPath(), dir / "one_ext.zip");
    EXPECT_FALSE(fs::exists(dir / "program" / "dummy.zip"));

    // A second Save As leaves one_ext.zip where it is and writes a byte-identical copy as
    // two_ext.zip.
    doc->saveAs(dir / "two.sav", quiet);
    EXPECT_EQ(doc->containerPath(), dir / "two_ext.zip");
    EXPECT_EQ(test::readFileBytes(dir / "one_ext.zip"), test::readFileBytes(dir / "two_ext.zip"));

    // other is created while doc still holds two.sav, but it opens the file only after newCatalog;
    // an open of a held file fails with CatalogLocked.
    auto other = makeDocument();
    doc->newCatalog(); // lets go of two.sav
    other->open(dir / "two.sav", quiet);
    ASSERT_EQ(other->catalog().collection(0).discs.size(), 1u);
    // Found shows that the copied container still holds the scanned disc's descriptions.
    EXPECT_EQ(other->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
}

TEST_F(DocumentTest, ASavePathDifferingOnlyInCaseGetsItsOwnContainer)
{
    scanInto(*doc, 0, "First");
    doc->saveAs(dir / "Foo.sav", quiet);
    const auto before = test::readFileBytes(dir / "Foo_ext.zip");
    // The two names differ only in case, yet foo.sav gets its own foo_ext.zip rather than reusing
    // Foo_ext.zip.
    doc->saveAs(dir / "foo.sav", quiet);
    EXPECT_EQ(doc->containerPath(), dir / "foo_ext.zip");
    scanInto(*doc, 1, "Second");
    doc->save(quiet);
    // Foo_ext.zip keeps the bytes of the first save; only the new pair receives the second disc.
    EXPECT_EQ(test::readFileBytes(dir / "Foo_ext.zip"), before);
    EXPECT_NE(test::readFileBytes(dir / "foo_ext.zip"), before);

    // Each spelling counts as its own recent file.
    const auto recent = doc->recentFiles();
    EXPECT_EQ(recent.size(), 2u);
}

TEST_F(DocumentTest, RecentFilesKnowOneFileUnderTwoSpellings)
{
    doc->saveAs(dir / "a.sav", quiet);
    doc->newCatalog();
    // dir/./a.sav and the symlink link.sav name the same file as dir/a.sav, and all three opens
    // fold into one recent-files entry.
    doc->open(dir / "." / "a.sav", quiet);
    fs::create_symlink(dir / "a.sav", dir / "link.sav");
    doc->newCatalog();
    doc->open(dir / "link.sav", quiet);
    EXPECT_EQ(doc->recentFiles().size(), 1u);
}

TEST_F(DocumentTest, AnEmptyTitleGetsAContainerOfItsOwn)
{
    scanInto(*doc, 0, "First");
    doc->saveAs(dir / ".sav", quiet);
    // The container name is built from the whole name ".sav", giving .sav_ext.zip rather than a
    // bare _ext.zip.
    EXPECT_EQ(doc->containerPath(), dir / ".sav_ext.zip");
    EXPECT_TRUE(fs::exists(dir / ".sav_ext.zip"));
    EXPECT_FALSE(fs::exists(dir / "program" / "dummy.zip"));
    // A new start removes "dummy.zip"; the descriptions are not in it.
    doc->newCatalog();
    // Reopening finds the descriptions in .sav_ext.zip, so the save moved them out of the dummy.
    doc->open(dir / ".sav", quiet);
    EXPECT_EQ(doc->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
}

TEST_F(DocumentTest, AFailedOpenLeavesTheOpenCatalogAndSaysWhy)
{
    scanInto(*doc, 0, "Kept");
    doc->saveAs(dir / "good.sav", quiet);
    const auto good = test::readFileBytes(dir / "good.sav");
    // There are three bad inputs: plain text, the first half of a valid catalog's bytes, and a
    // path that does not exist.
    test::writeFileText(dir / "text.sav", "just some text, not a catalog\n");
    test::writeFileBytes(dir / "short.sav",
                         std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2));
    // The observer is added only after the good save, so any report it got would have to come from
    // a failed open.
    RecordingObserver observer;
    doc->addObserver(&observer);

    struct Case
    {
        const char* file;
        ErrorCode code;
    };
    for (const Case& c :
         {Case{"text.sav", ErrorCode::NotACatalog}, Case{"short.sav", ErrorCode::CatalogTruncated},
          Case{"missing.sav", ErrorCode::NoSuchFile}}) {
        try {
            doc->open(dir / c.file, quiet);
            ADD_FAILURE() << c.file << " opened";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), c.code) << c.file << ": " << e.what();
            // The error's first argument is the full path that was asked for.
            EXPECT_EQ(e.arg(0), (dir / c.file).string());
        }
    }
    // After all three failures no change was reported, and the document still shows good.sav with
    // its one disc.
    EXPECT_TRUE(observer.changes.empty());
    EXPECT_EQ(doc->filePath(), dir / "good.sav");
    ASSERT_EQ(doc->catalog().collection(0).discs.size(), 1u);
    EXPECT_EQ(doc->catalog().collection(0).discs[0].name, "Kept");
}

TEST_F(DocumentTest, AnUnreadableFileIsReportedAsNoPermission)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    doc->saveAs(dir / "locked.sav", quiet);
    // newCatalog lets go of the lock first, so the failure comes from the permissions and not from
    // CatalogLocked.
    doc->newCatalog();
    // perms::none clears every permission bit, including the owner's read bit.
    fs::permissions(dir / "locked.sav", fs::perms::none);
    EXPECT_EQ(errorOf([&] { doc->open(dir / "locked.sav", quiet); }), ErrorCode::NoPermission);
}

TEST_F(DocumentTest, ASecondWriterIsRefusedWhileTheFirstHoldsTheCatalog)
{
    doc->saveAs(dir / "shared.sav", quiet);
    auto second = makeDocument();
    EXPECT_EQ(errorOf([&] { second->open(dir / "shared.sav", quiet); }), ErrorCode::CatalogLocked);
    // Save As onto the held file is refused too, and second is left without a file.
    EXPECT_EQ(errorOf([&] { second->saveAs(dir / "shared.sav", quiet); }), ErrorCode::CatalogLocked);
    EXPECT_FALSE(second->hasFile());
    // A bare CatalogLock on the same path fails in the same way, so the refusal comes from the
    // lock itself.
    EXPECT_EQ(errorOf([&] { document::CatalogLock lock(dir / "shared.sav"); }), ErrorCode::CatalogLocked);
    // The lock follows the file and not its spelling: an open through a symlink is refused as
    // well.
    fs::create_symlink(dir / "shared.sav", dir / "other-name.sav");
    EXPECT_EQ(errorOf([&] { second->open(dir / "other-name.sav", quiet); }), ErrorCode::CatalogLocked);

    doc->newCatalog(); // the window moves on: the lock goes with the file
    second->open(dir / "shared.sav", quiet);
    EXPECT_TRUE(second->hasFile());
}

TEST_F(DocumentTest, SavingOverAFileChangedOnDiskAsksFirst)
{
    doc->saveAs(dir / "c.sav", quiet);
    // Another program writes the file meanwhile (without the lock).
    model::Catalog elsewhere = storage::CatalogFile::load(dir / "c.sav");
    elsewhere.collection(0).discs.emplace_back().setName("from elsewhere");
    storage::CatalogFile::save(elsewhere, dir / "c.sav");
    // theirs records the outside version, so the test can check that it survives the refused save.
    const auto theirs = test::readFileBytes(dir / "c.sav");

    doc->renameCategory(0, "Programs");
    // The document notices that the file changed since its own save and refuses; the file and the
    // changed flag stay as they were.
    EXPECT_EQ(errorOf([&] { doc->save(quiet); }), ErrorCode::CatalogChangedOnDisk);
    EXPECT_EQ(test::readFileBytes(dir / "c.sav"), theirs);
    EXPECT_TRUE(doc->changed());

    // overwriteChangedOnDisk forces the write over the outside version.
    document::SaveOptions overwrite;
    overwrite.overwriteChangedOnDisk = true;
    doc->save(quiet, overwrite);
    EXPECT_FALSE(doc->changed());
    doc->renameCategory(0, "Programs 2");
    doc->save(quiet); // our own write is no change by someone else
}

TEST_F(DocumentTest, AFailedCatalogWriteTakesTheContainerBack)
{
    scanInto(*doc, 0, "First");
    const auto dummy = test::readFileBytes(dir / "program" / "dummy.zip");
    // With a directory at the target path, the catalog write fails with CannotWrite.
    fs::create_directories(dir / "taken.sav"); // a folder where the file would go
    EXPECT_EQ(errorOf([&] { doc->saveAs(dir / "taken.sav", quiet); }), ErrorCode::CannotWrite);
    // No taken_ext.zip is left and the dummy keeps its bytes, so the container move was taken
    // back.
    EXPECT_FALSE(fs::exists(dir / "taken_ext.zip"));
    EXPECT_EQ(test::readFileBytes(dir / "program" / "dummy.zip"), dummy);
    EXPECT_FALSE(doc->hasFile());

    // Save As over another catalog's place: its container comes back too.
    doc->saveAs(dir / "mine.sav", quiet);
    // other_ext.zip stands for another catalog's container; the failed Save As to other.sav must
    // restore its contents.
    test::writeFileText(dir / "other_ext.zip", "their container");
    fs::create_directories(dir / "other.sav");
    // Any specific error will do here, as long as it is not Unknown.
    EXPECT_NE(errorOf([&] { doc->saveAs(dir / "other.sav", quiet); }), ErrorCode::Unknown);
    std::ifstream in(dir / "other_ext.zip");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "their container");
    // The document stays on mine.sav after the failure.
    EXPECT_EQ(doc->filePath(), dir / "mine.sav");
}

TEST_F(DocumentTest, AContainerAheadOfItsCatalogIsRepairedOnOpen)
{
    scanInto(*doc, 0, "First");
    doc->saveAs(dir / "c.sav", quiet);
    doc->newCatalog();
    // Another program stored discs whose catalog was never written (killed,
    // disk full).
    storage::CompanionContainer beside(dir / "c_ext.zip", dir / "w");
    beside.storeScannedDisc(0, 1);
    beside.storeScannedDisc(1, 0);
    const auto written = test::readFileBytes(dir / "c_ext.zip");

    // Both stray entries count as repaired keys.
    const auto notes = doc->open(dir / "c.sav", quiet);
    EXPECT_EQ(notes.repairedKeys, 2);
    // A fresh read of the index shows the extents left by the stray entries.
    const auto index = storage::CompanionContainer(doc->containerPath(), dir / "w").readIndex();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->discExtent(0), 1);
    EXPECT_EQ(index->discExtent(1), 0);
    EXPECT_EQ(test::readFileBytes(dir / "c_ext.zip"), written) << "opening writes nothing";
    EXPECT_EQ(doc->storedDetails(0, 0, {1, 1}).outcome, storage::DetailsOutcome::Found);
    // The next scan takes the freed place with its own descriptions.
    scanInto(*doc, 0, "Next");
    // Disc 1 of collection 0 is the new scan "Next", and its own descriptions are found.
    EXPECT_EQ(doc->storedDetails(0, 1, {0, 2}).outcome, storage::DetailsOutcome::Found);
}

TEST_F(DocumentTest, FileStateChangesAreReported)
{
    RecordingObserver observer;
    doc->addObserver(&observer);
    doc->saveAs(dir / "c.sav", quiet);
    doc->newCatalog();
    doc->open(dir / "c.sav", quiet);
    // saveAs reports FileStateChanged; newCatalog and open each report CatalogReplaced followed by
    // FileStateChanged, five reports in all.
    EXPECT_EQ(observer.kinds(),
              (std::vector<ChangeKind>{ChangeKind::FileStateChanged, ChangeKind::CatalogReplaced,
                                       ChangeKind::FileStateChanged, ChangeKind::CatalogReplaced,
                                       ChangeKind::FileStateChanged}));
    doc->removeObserver(&observer);
    // After removeObserver the rename reaches no one, so the count stays at five.
    doc->renameCategory(0, "x");
    EXPECT_EQ(observer.changes.size(), 5u);
}

namespace {

// A copy of the sample catalog cut where the reader still returns a
// catalog but reports that parts are missing.
std::vector<std::uint8_t> incompleteCatalogBytes()
{
    // Shortens the serialized sample one byte at a time from the end and returns the longest
    // prefix that parses and is flagged incomplete, or an empty vector if no prefix qualifies.
    const auto full = storage::CatalogFile::serialize(test::makeSampleCatalog());
    for (std::size_t size = full.size() - 1; size > 0; --size) {
        const std::vector<std::uint8_t> bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(size));
        storage::LoadReport report;
        try {
            // The report is filled as an out parameter next to the parsed catalog.
            storage::CatalogFile::parse(bytes, {}, &report);
        } catch (const std::exception&) {
            // Prefixes that the parser rejects by throwing are skipped.
            continue;
        }
        if (report.incomplete)
            return bytes;
    }
    return {};
}

} // namespace

TEST_F(DocumentTest, AnIncompleteCatalogIsReportedAndKeptBeforeTheFirstSave)
{
    const auto bytes = incompleteCatalogBytes();
    // Guards against the search finding no such prefix.
    ASSERT_FALSE(bytes.empty());
    test::writeFileBytes(dir / "cut.sav", bytes);
    const auto notes = doc->open(dir / "cut.sav", quiet);
    EXPECT_TRUE(notes.incomplete);
    EXPECT_FALSE(notes.missing.empty());
    doc->renameCategory(0, "Changed");
    // The first save after opening an incomplete file keeps the file's original bytes in
    // cut.sav.bak.
    doc->save(quiet);
    EXPECT_EQ(test::readFileBytes(dir / "cut.sav.bak"), bytes);
    // Only the first save keeps a copy: the next one leaves it alone.
    doc->renameCategory(0, "Changed again");
    doc->save(quiet);
    EXPECT_EQ(test::readFileBytes(dir / "cut.sav.bak"), bytes);
}

TEST_F(DocumentTest, CopiesOfAPrivateCatalogStayPrivate)
{
    scanInto(*doc, 0, "A");
    doc->saveAs(dir / "private.sav", quiet);
    // Makes the container readable and writable only by its owner.
    fs::permissions(dir / "private_ext.zip", fs::perms::owner_read | fs::perms::owner_write);
    doc->saveAs(dir / "copy.sav", quiet); // the container is copied
    // Masking with perms::all keeps only the permission bits, so copy_ext.zip must carry the same
    // owner-only mode.
    EXPECT_EQ(fs::status(dir / "copy_ext.zip").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}
