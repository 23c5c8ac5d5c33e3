/*
 * Drives the catalog document directly (scanning, renaming, commenting, moving and deleting discs,
 * and adding, renaming and deleting categories) and checks that the main window's disc tabs,
 * category bar and titles follow each change without any command refreshing them. Two further
 * tests go through the window's commands. One checks that a comment on a file that vanished before
 * a disc update is reported through the question hooks. The other checks that saving over a file
 * another writer changed asks first, then either keeps that file or saves to a new path. Each test
 * builds its own TestWindow and fills the scripted question queues before the call that consumes
 * them.
 */
#include "DiscFixtures.h"
#include "GuiTest.h"
#include "TestWindow.h"
#include "app/discs/DiscCommands.h"
#include "app/DocumentSignals.h"
#include "app/FileCommands.h"
#include "app/discs/ScanCommands.h"
#include "toolkit/COutlookBar.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

using namespace qb;

// The views follow the document: whatever changes the catalog through it,
// the window shows without any command refreshing it.
class DocumentViewsTest : public QObject
{
    Q_OBJECT

private slots:
    // Both scans read the same sample folder into collection 0, so the two discs differ only in
    // name.
    void discsAddedRenamedAndMovedAppearInTheViews()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        document::CatalogDocument& document = t.document();
        // The final check needs at least one report per document change: two scans, a rename, a
        // comment, a move and a delete make six.
        QSignalSpy reports(&t.window->documentSignals(), &app::DocumentSignals::discsChanged);
        model::Progress quiet;

        document.scanNewDisc(0, guitest::TestWindow::toPath(folder), "First", t.window->scanOptions(), quiet);
        document.scanNewDisc(0, guitest::TestWindow::toPath(folder), "Second", t.window->scanOptions(),
                             quiet);
        // Discs live in per-collection views: view 0 shows collection 0 and view 1 shows
        // collection 1.
        views::CDiscTabView* software = t.window->discView(0);
        views::CDiscTabView* music = t.window->discView(1);
        QCOMPARE(software->tabCount(), 2);
        // After the second scan the newest disc, at index 1, is the current tab.
        QCOMPARE(software->currentTab(), 1);
        QCOMPARE(software->tabCaption(0), QStringLiteral("First"));
        // The disc summary on page 1 carries the file count of the sample disc, which this check
        // expects to be six.
        QVERIFY(software->page(1)->discText().contains(QStringLiteral("Files : 6")));

        document.renameDisc(0, 0, "Renamed & kept");
        // The tab widget shows "&&" because a single & in Qt tab text marks a mnemonic, while
        // tabCaption (as at the later check) returns the name as stored.
        QCOMPARE(software->tabWidget()->tabText(0), QStringLiteral("Renamed && kept"));

        document.setDiscComment(0, 1, "a note");
        QVERIFY(software->page(1)->discText().contains(QStringLiteral("a note")));

        // The disc at position 0 of collection 0 goes to collection 1, so "Second" moves up to
        // position 0 and keeps the comment set on it just before.
        document.moveDisc(0, 0, 1);
        QCOMPARE(software->tabCount(), 1);
        QCOMPARE(software->tabCaption(0), QStringLiteral("Second"));
        // The page's own position is renumbered along with the tab, not left at 1.
        QCOMPARE(software->page(0)->position(), 0);
        QVERIFY(software->page(0)->discText().contains(QStringLiteral("a note")));
        QCOMPARE(music->tabCount(), 1);
        QCOMPARE(music->tabCaption(0), QStringLiteral("Renamed & kept"));

        // Deleting the only disc of collection 1 leaves its view with no tabs.
        document.deleteDisc(1, 0);
        QCOMPARE(music->tabCount(), 0);
        QVERIFY(reports.size() >= 6);
    }

    // Category changes made through the document reach the category bar, the per-collection disc
    // views and the window and category titles.
    void categoriesFollowTheDocument()
    {
        guitest::TestWindow t;
        document::CatalogDocument& document = t.document();
        toolkit::COutlookBar* bar = t.window->categoryBar();

        // addCategory returns the new category's index; in the default catalog the new disc
        // collection lands at index 2, and the bar grows from three items to four.
        const std::size_t added =
            document.addCategory("Games", model::CategoryType::DiscCollection, model::Icon::blank());
        QCOMPARE(added, std::size_t{2});
        QCOMPARE(bar->count(), 4);
        QCOMPARE(bar->item(2).name, QStringLiteral("Games"));
        // A new disc collection gets its own disc view at the same index.
        QVERIFY(t.window->discView(2) != nullptr);

        document.renameCategory(0, "Programs");
        QCOMPARE(bar->item(0).name, QStringLiteral("Programs"));
        // Category 0 is the one shown, so its rename also changes the category title.
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Programs"));

        // Removing category 1 shifts "Games" down to index 1; its view now reports collection 1
        // and index 2 has no view left.
        document.deleteCategory(1);
        QCOMPARE(bar->count(), 3);
        QCOMPARE(bar->item(1).name, QStringLiteral("Games"));
        QCOMPARE(t.window->discView(1)->collection(), std::size_t{1});
        QVERIFY(t.window->discView(2) == nullptr);

        // A whole new catalog replaces every view.
        document.newCatalog();
        // The fresh catalog has the default first category and no file, so the title is the bare
        // product title.
        QCOMPARE(bar->item(0).name, QStringLiteral("Software"));
        QCOMPARE(t.window->windowTitle(), app::CMainDlg::productTitle());
    }

    // A comment on a file that is gone when the disc is updated is not dropped silently but handed
    // to the questions object.
    void droppedFileCommentsAreReportedAfterUpdate()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("disc"));
        guitest::makeSampleDisc(folder);
        // The scan goes through the window's scan commands into a new disc named "A" in collection
        // 0.
        QVERIFY(t.window->scans().scanIntoNewDisc(*t.window->discView(0), guitest::TestWindow::toPath(folder),
                                                  QStringLiteral("A")));
        views::CDiscTreePage* page = t.window->discView(0)->page(0);
        const auto notes = guitest::findNode(page->disc().tree, "notes.nfo");
        // The comment is attached through the tree key of the notes.nfo node; the file is then
        // deleted from disk so the next update cannot find it.
        t.document().setFileComment(0, 0, page->disc().tree.keyOf(notes), "about the notes");
        QVERIFY(QFile::remove(folder + QStringLiteral("/docs/notes.nfo")));

        // update consumes these scripted answers: one confirmation, one drive choice pointing at
        // the sample folder and the disc's name.
        t.questions.confirmations.push_back(true);
        t.questions.driveChoices.push_back(app::DriveChoice{-1, folder});
        t.questions.names.push_back(QStringLiteral("A"));
        t.window->discCommands().update(*t.window->discView(0), 0);
        // One report holds exactly one dropped comment, carrying the file's path and the comment
        // text.
        QCOMPARE(t.questions.droppedComments.size(), std::size_t{1});
        QCOMPARE(t.questions.droppedComments[0].size(), std::size_t{1});
        QVERIFY(t.questions.droppedComments[0][0].path.ends_with("notes.nfo"));
        QCOMPARE(t.questions.droppedComments[0][0].text, std::string("about the notes"));
    }

    void aFileChangedOnDiskIsNotOverwrittenWithoutAsking()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("shared.sav"));
        // saveTo names the document after the file, so the later plain save targets it.
        QVERIFY(t.window->files().saveTo(file));
        // Another writer changes the file behind the window's back.
        QVERIFY(guitest::writeFile(file, QByteArray("changed elsewhere, longer than before")));
        const QByteArray written = QByteArray("changed elsewhere, longer than before");

        // Cancel at the changed-on-disk question makes save return false after asking exactly
        // once, and the other writer's bytes stay.
        t.questions.changedOnDisk.push_back(app::ChangedOnDiskChoice::Cancel);
        QVERIFY(!t.window->files().save());
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("changed on disk: ")).size(), 1);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), written);
        kept.close();

        const QString elsewhere = t.path(QStringLiteral("mine.sav"));
        // SaveElsewhere consumes a scripted file name, writes there, and the document's file path
        // switches to the new file.
        t.questions.changedOnDisk.push_back(app::ChangedOnDiskChoice::SaveElsewhere);
        t.questions.fileNames.push_back(elsewhere);
        QVERIFY(t.window->files().save());
        QVERIFY(QFileInfo::exists(elsewhere));
        QCOMPARE(QString::fromStdString(t.document().filePath().string()), elsewhere);
    }
};

QB_GUI_TEST(DocumentViewsTest)
#include "DocumentViewsTest.moc"
