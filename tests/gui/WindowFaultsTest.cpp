/*
 * Checks main-window behaviour around discs, categories, files and drives: confirming before a
 * disc is deleted, ampersands in tab, menu and recent-file texts, the quick-jump chooser, keyboard
 * access, where file and folder dialogs start, a drive service that fails, the current tab per
 * collection after loading, a very deep tree, scan notes, the save question, and the text viewer's
 * encodings. Discs are made by scanning sample folders through the window's scan commands. All
 * user input comes from queues in the test window's scripted questions, which also record each
 * question as a "kind: text" string that the tests inspect.
 */
#include "DiscFixtures.h"
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "app/FileCommands.h"
#include "app/NotesReport.h"
#include "app/discs/DiscCommands.h"
#include "app/discs/ScanCommands.h"
#include "storage/CatalogFile.h"
#include "toolkit/COutlookBar.h"
#include "views/CDiscChooserDlg.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/CTextViewDlg.h"
#include "views/DiscTreeModel.h"
#include "views/DiscTreeView.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace qb;
using app::Answer;
using app::Command;
using views::CDiscTabView;
using views::TabCommand;

namespace {

// QString::toStdString yields UTF-8.
std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

void addDisc(guitest::TestWindow& t, int k, const QString& name)
{
    // The folder is discs/<k>, where k is the collection index, so further discs for the same
    // collection scan the same sample folder again.
    const QString folder = t.path(QStringLiteral("discs/%1").arg(k));
    guitest::makeSampleDisc(folder);
    // scanIntoNewDisc returns false on failure; QVERIFY then returns from this helper only.
    QVERIFY(t.window->scans().scanIntoNewDisc(*t.window->discView(k), toPath(folder), name));
}

// Drives that cannot be listed.
class BrokenDrives final : public platform::DriveService
{
public:
    // Listing throws, and the window must report that as an error.
    std::vector<platform::DriveInfo> listDrives() const override
    {
        throw std::runtime_error("no access to /sys/block");
    }
    // Every other call answers as it would for a drive with no medium.
    std::optional<std::filesystem::path> root(const platform::DriveInfo&) const override { return {}; }
    platform::DriveState state(const platform::DriveInfo&) const override
    {
        return platform::DriveState::NoMedium;
    }
    std::string volumeLabel(const platform::DriveInfo&) const override { return {}; }
    bool eject(const platform::DriveInfo&) override { return false; }
    bool ejectMediumHolding(const std::filesystem::path&) override { return false; }
    std::unique_ptr<platform::MediaChangeWatcher> watchMediaChanges() const override { return nullptr; }
};

} // namespace

class WindowFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void deletingADiscAsksFirst()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("Rock & Roll"));
        CDiscTabView* view = t.window->discView(0);

        // Declining the confirmation keeps the tab, and no failure message appears.
        t.questions.confirmations.push_back(false);
        emit view->tabCommand(0, {TabCommand::Delete});
        QCOMPARE(t.questions.asked.last(), QStringLiteral("confirm: Delete 'Rock & Roll' ?"));
        QCOMPARE(view->tabCount(), 1);
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("fail:")).size(), 0);

        t.questions.confirmations.push_back(true);
        emit view->tabCommand(0, {TabCommand::Delete});
        QCOMPARE(view->tabCount(), 0);
        // The deletion marks the window changed.
        QVERIFY(t.window->changed());
    }

    void ampersandsInCatalogTextsStayVisible()
    {
        guitest::TestWindow t;
        t.document().renameCategory(1, "Films & Books");
        addDisc(t, 0, QStringLiteral("Rock & Roll"));
        CDiscTabView* view = t.window->discView(0);
        // The tab text doubles "&" so the tab bar shows it instead of underlining the next letter;
        // tabCaption returns the name unchanged.
        QCOMPARE(view->tabWidget()->tabText(0), QStringLiteral("Rock && Roll"));
        QCOMPARE(view->tabCaption(0), QStringLiteral("Rock & Roll"));

        std::unique_ptr<QMenu> menu(view->createTabMenu(nullptr));
        // Action 7 of the tab menu carries the submenu for moving a disc to another category, and
        // its first entry is the renamed category 1.
        const QList<QAction*> move = menu->actions().at(7)->menu()->actions();
        QCOMPARE(move.at(0)->text(), QStringLiteral("Films && Books"));

        const QString file = t.path(QStringLiteral("Salt & Pepper.sav"));
        t.questions.fileNames.push_back(file);
        t.window->action(Command::SaveAs)->trigger();
        // The recent-file entry doubles every "&" in the full path.
        QCOMPARE(t.window->recentMenu()->actions().at(0)->text(),
                 QString(file).replace(QStringLiteral("&"), QStringLiteral("&&")));

        // Renaming and the quick jump list take the name itself.
        t.questions.names.push_back(QStringLiteral("A & B"));
        emit view->tabCommand(0, {TabCommand::Rename});
        // The rename prompt starts with the plain name; only the tab text doubles the new name's
        // "&".
        QCOMPARE(t.questions.prompts.back().text, QStringLiteral("Rock & Roll"));
        QCOMPARE(view->tabWidget()->tabText(0), QStringLiteral("A && B"));
        // A QListWidget item shows "&" literally, so the quick-jump list gets the name unchanged.
        QCOMPARE(view->openQuickJump()->list()->item(0)->text(), QStringLiteral("A & B"));
    }

    void quickJumpChangesNothingUntilARowIsPicked()
    {
        guitest::TestWindow t;
        for (const char* name : {"One", "Two", "Three"})
            addDisc(t, 0, QString::fromLatin1(name));
        CDiscTabView* view = t.window->discView(0);
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        // Tab 2 is current before the chooser opens, and the chooser's row must match it.
        view->selectDiscTab(2);

        views::CDiscChooserDlg* chooser = view->openQuickJump();
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        chooser->list()->setFocus();
        // Giving the list focus and processing events must not move the current tab; only picking
        // a row does.
        QApplication::processEvents();
        QCOMPARE(view->currentTab(), 2);
        QCOMPARE(chooser->list()->currentRow(), 2);

        chooser->list()->setCurrentRow(1);
        // Picking row 1 switches the tab while the chooser stays open.
        QTRY_COMPARE(view->currentTab(), 1);
        QVERIFY(chooser->isVisible());
        chooser->close();
    }

    void keyboardReachesTheCommands()
    {
        guitest::TestWindow t;
        QCOMPARE(t.window->action(Command::Exit)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(t.window->action(Command::SaveAs)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

        // The category bar moves with the arrow keys and marks the category shown.
        toolkit::COutlookBar* bar = t.window->categoryBar();
        QCOMPARE(bar->currentIndex(), 0);
        // Down moves from category 0 to 1. The two Ups that follow end at 0, so the bar stops at
        // the top instead of wrapping.
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(t.window->selectedCategory(), 1);
        QCOMPARE(bar->currentIndex(), 1);
        QTest::keyClick(bar, Qt::Key_Up);
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(t.window->selectedCategory(), 0);

        // Enter on a file with details opens them.
        addDisc(t, 0, QStringLiteral("Disc"));
        views::CDiscTreePage* page = t.window->discView(0)->page(0);
        // findNode looks up readme.txt in the sample disc, and indexOf maps that node to the
        // tree's model index.
        const auto node = guitest::findNode(page->disc().tree, "readme.txt");
        page->tree()->setCurrentIndex(page->treeModel()->indexOf(node));
        QTest::keyClick(page->tree(), Qt::Key_Return);
        // Each text shown is recorded as a pair whose first element is its title.
        QTRY_COMPARE(t.questions.shownTexts.size(), std::size_t{1});
        QCOMPARE(t.questions.shownTexts[0].first, QStringLiteral("readme.txt"));
    }

    void tabMenuOpensFromTheKeyboard()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("Disc"));
        t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(t.window.get()));
        QTabBar* tabs = t.window->discView(0)->tabWidget()->tabBar();
        tabs->setFocus();
        QTRY_VERIFY(tabs->hasFocus());
        // Shift+F10 opens the context menu from the keyboard. The popup is closed afterwards so it
        // cannot block later tests.
        QTest::keyClick(tabs, Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
        QApplication::activePopupWidget()->close();
    }

    void fileDialogsStartInAnExistingFolderWithoutAName()
    {
        guitest::TestWindow t;
        // nullopt cancels Save As; only the recorded start folder is checked, and it must exist.
        t.questions.fileNames.push_back(std::nullopt);
        t.window->action(Command::SaveAs)->trigger();
        QCOMPARE(t.questions.fileDialogStarts.size(), std::size_t{1});
        QVERIFY(QFileInfo(t.questions.fileDialogStarts[0]).isDir());
    }

    void folderSelectRemembersTheFolderAndOffersItsName()
    {
        guitest::TestWindow t;
        const QString folder = t.path(QStringLiteral("My Disc"));
        guitest::makeSampleDisc(folder);
        t.questions.folders.push_back(folder);
        t.questions.names.push_back(QStringLiteral("Named"));
        t.window->scans().folderAsDisc();
        // The name prompt offers the folder's own name.
        QCOMPARE(t.questions.prompts.back().text, QStringLiteral("My Disc"));
        QVERIFY(t.questions.asked.contains(QStringLiteral("folder: Select the folder to scan")));

        // A second, cancelled run must start in the folder chosen the first time.
        t.questions.folders.push_back(std::nullopt);
        t.window->scans().folderAsDisc();
        QCOMPARE(t.questions.folderStarts.back(), folder);
    }

    void updateOffersTheCurrentName()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("Current"));
        t.questions.confirmations.push_back(true);
        // The drive answer gives index -1 together with the disc's sample folder.
        t.questions.driveChoices.push_back(app::DriveChoice{-1, t.path(QStringLiteral("discs/0"))});
        // Cancelling the name prompt; only its starting text is checked.
        t.questions.names.push_back(std::nullopt);
        t.window->discCommands().run(*t.window->discView(0), 0, {TabCommand::Update});
        QCOMPARE(t.questions.prompts.back().text, QStringLiteral("Current"));
    }

    void newCategoryIsShownAndIconPickerGetsTheCurrentIcon()
    {
        guitest::TestWindow t;
        t.questions.newCategories.push_back(app::NewCategory{
            QStringLiteral("Games"), model::CategoryType::DiscCollection, model::Icon::blank()});
        t.window->action(Command::AddCategory)->trigger();
        // The added category is selected, titled and marked on the bar, all at index 2.
        QCOMPARE(t.window->selectedCategory(), 2);
        QCOMPARE(t.window->categoryTitle(), QStringLiteral("Games"));
        QCOMPARE(t.window->categoryBar()->currentIndex(), 2);

        t.questions.icons.push_back(std::nullopt);
        // The nullopt answer cancels the icon picker; the picker must have been preset with
        // category 0's current icon.
        emit t.window->categoryBar()->changeIconRequested(0);
        QCOMPARE(t.questions.iconPresets.size(), std::size_t{1});
        QVERIFY(t.questions.iconPresets[0] == t.catalog().categories()[0].icon);
    }

    void selectCdRomWithoutDrivesSaysSo()
    {
        guitest::TestWindow t;
        t.window->action(Command::SelectDrive)->trigger();
        // With no drives the window says so instead of asking which drive to use.
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("drive:")).isEmpty());
        QVERIFY(t.questions.asked.last().endsWith(QStringLiteral("No CD-ROM drive was found.")));
    }

    void drivesThatCannotBeListedGiveError()
    {
        guitest::TestWindow t;
        BrokenDrives broken;
        app::AppEnvironment environment = t.environment;
        environment.drives = &broken;
        app::CMainDlg window(environment, 1);
        // A window built on the broken drive service reports exactly one failure, and its last
        // message ends with the error title.
        QTRY_COMPARE(t.questions.askedStartingWith(QStringLiteral("fail: ")).size(), 1);
        QVERIFY(t.questions.asked.last().endsWith(QStringLiteral("|Error !")));
    }

    void eachCollectionShowsItsLastDiscAfterLoading()
    {
        guitest::TestWindow t;
        for (const char* name : {"A", "B", "C"})
            addDisc(t, 0, QString::fromLatin1(name));
        addDisc(t, 1, QStringLiteral("M1"));
        addDisc(t, 1, QStringLiteral("M2"));
        const QString file = t.path(QStringLiteral("tabs.sav"));
        QVERIFY(t.window->files().saveTo(file, QStringLiteral("tabs")));
        // A new catalog releases the saved file so the second window can open it.
        t.document().newCatalog(); // lets go of the file

        guitest::TestWindow other;
        QVERIFY(other.window->files().open(file));
        // Each collection opens on its last disc: index 2 of three discs, and index 1 of two.
        QCOMPARE(other.window->discView(0)->currentTab(), 2);
        QCOMPARE(other.window->discView(1)->currentTab(), 1);
    }

    void expandAllOnTheDeepestTreeReachesTheBottom()
    {
        guitest::TestWindow t;
        t.edit([](model::Catalog& catalog) {
            model::Disc disc;
            disc.name = "deep";
            auto parent = model::DiscTree::None;
            for (int level = 0; level < 2048; ++level) // as deep as a real file system goes
                parent = disc.tree.append(parent, "d", 1, 1);
            disc.tree.finish();
            catalog.collection(0).discs.push_back(std::move(disc));
        });
        views::CDiscTreePage* page = t.window->discView(0)->page(0);
        QVERIFY(page);
        views::DiscTreeView* tree = page->tree();
        QModelIndex index = tree->model()->index(0, 0);
        tree->setCurrentIndex(index);
        // Asterisk expands every level below the current item.
        QTest::keyClick(tree, Qt::Key_Asterisk);
        int levels = 1;
        // Walks down through first children, counting levels; each node that has children must be
        // expanded, and 2048 levels means the walk reached the bottom.
        for (; tree->model()->rowCount(index) > 0; ++levels) {
            QVERIFY(tree->isExpanded(index));
            index = tree->model()->index(0, 0, index);
        }
        QCOMPARE(levels, 2048);
    }

    void scanNoteNamesTheFoldersThatCouldNotBeRead()
    {
        guitest::TestWindow t;
        document::OperationNotes notes;
        notes.unreadableFolders = 3;
        notes.unreadableFolderNames = {"private", "deep/locked"};
        app::NotesReport::show(t.window->commandContext(), notes);
        // The note gives the count of 3, lists the two names, and ends with "...".
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("warn: ")),
                 QStringList{
                     QStringLiteral("warn: Quillerbrooke v1.121|3 folder(s) could not be read and are listed "
                                    "without their contents:\nprivate\ndeep/locked\n...")});
    }

    void saveFileIsAskedWheneverTheCatalogChanged()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("other.sav"));
        // Written by storage directly rather than through the window, so opening the file leaves
        // the catalog unchanged.
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, toPath(file));

        // Untouched: Open and Exit ask nothing.
        QVERIFY(t.window->files().open(file));
        QVERIFY(t.questions.askedStartingWith(QStringLiteral("ask: ")).isEmpty());
        guitest::TestWindow fresh;
        fresh.window->show();
        // An untouched window closes without asking anything.
        QVERIFY(fresh.window->close());
        QVERIFY(fresh.questions.asked.isEmpty());

        // A renamed category is a change worth a question.
        guitest::TestWindow renamed;
        renamed.questions.names.push_back(QStringLiteral("Programs 2"));
        // The category is renamed through the bar's signal, using the queued name.
        emit renamed.window->categoryBar()->renameRequested(0);
        // Cancel to the save question makes open fail and keeps the renamed catalog.
        renamed.questions.answers.push_back(Answer::Cancel);
        QVERIFY(!renamed.window->files().open(file));
        QCOMPARE(renamed.questions.askedStartingWith(QStringLiteral("ask: ")),
                 QStringList{QStringLiteral("ask: Save file ?")});
        // No lets the window close without saving.
        renamed.questions.answers.push_back(Answer::No);
        renamed.window->show();
        QVERIFY(renamed.window->close());
    }

    void textViewerOffersAndRemembersTheEncoding()
    {
        const std::vector<std::string> lines{"\xd0\xf3\xf1\xf1\xea\xe8\xe9\r\n"}; // "Русский" in Windows-1251
        // The fourth argument sets the encoding the viewer starts with.
        views::CTextViewDlg viewer(QStringLiteral("ru.nfo"), lines, nullptr, QStringLiteral("WINDOWS-1251"));
        QCOMPARE(viewer.textEdit()->toPlainText(),
                 QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439"));
        QSignalSpy chosen(&viewer, &views::CTextViewDlg::encodingChosen);
        // Choosing another encoding emits encodingChosen once with its name, and the text is then
        // decoded differently.
        viewer.encodingList()->setCurrentIndex(viewer.encodingList()->findData(QStringLiteral("CP866")));
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("CP866"));
        QVERIFY(viewer.textEdit()->toPlainText() !=
                QStringLiteral("\u0420\u0443\u0441\u0441\u043a\u0438\u0439"));
        QVERIFY(views::CTextViewDlg::encodingNames().contains(QStringLiteral("KOI8-R")));

        // Automatic: a text that is not UTF-8 has its code page guessed.
        const std::vector<std::string> russian{
            "\xcf\xf0\xe8\xe2\xe5\xf2, \xfd\xf2\xee \xf2\xe5\xea\xf1\xf2 \xed\xe0 "
            "\xf0\xf3\xf1\xf1\xea\xee\xec "
            "\xff\xe7\xfb\xea\xe5, \xe7\xe0\xef\xe8\xf1\xe0\xed\xed\xfb\xe9 \xe2 "
            "\xea\xee\xe4\xe8\xf0\xee\xe2\xea\xe5 "
            "Windows-1251.\r\n"};
        // The guess must yield the same opening characters that fromStored gives for the matching
        // bytes in TranslationTest.
        QVERIFY(views::CTextViewDlg::textOf(russian).startsWith(
            QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442")));
    }
};

QB_GUI_TEST(WindowFaultsTest)
#include "WindowFaultsTest.moc"
