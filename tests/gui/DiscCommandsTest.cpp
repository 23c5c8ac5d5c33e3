/*
 * Tests the commands run on discs from a collection's tab view: the tab menu, delete, move to
 * another collection, update by rescanning, quick jump, comments, rename and the windows for
 * stored file details. Each test builds a TestWindow, pushes scripted answers onto t.questions
 * before a command, and checks the tabs, the catalog, the companion container of disc members and,
 * where saved, the catalog file. addDisc scans a sample folder into a new disc so that real stored
 * details exist. The helpers read the container beside the working document, or the container a
 * reader pairs with a saved file, to compare what was stored.
 */
#include "app/discs/DiscCommands.h"

#include "DiscFixtures.h"
#include "GuiTest.h"
#include "TestWindow.h"
#include "app/FileCommands.h"
#include "app/discs/ScanCommands.h"
#include "document/ContainerPairing.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/StoredDetails.h"
#include "views/CDiscChooserDlg.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/CTextViewDlg.h"
#include "views/DiscTreeModel.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>

using namespace qb;
using views::CDiscTabView;
using views::TabCommand;

namespace {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

// Scans a folder made for the name into a new disc of collection k.
void addDisc(guitest::TestWindow& t, std::size_t k, const QString& name)
{
    // Each disc gets its own folder under discs/ and a docs/<name>.txt holding the name, so the
    // members stored for different discs differ.
    const QString folder = t.path(QStringLiteral("discs/") + name);
    guitest::makeSampleDisc(folder);
    guitest::writeFile(folder + QStringLiteral("/docs/") + name + QStringLiteral(".txt"), name.toUtf8());
    t.window->scans().scanIntoNewDisc(*t.window->discView(static_cast<int>(k)), toPath(folder), name);
}

storage::CompanionContainer containerOf(guitest::TestWindow& t)
{
    // Opens the container beside the working document, using the working folder for its own files.
    return storage::CompanionContainer(t.document().containerPath(), t.environment.folders.workingFolder());
}

std::vector<std::uint8_t> memberBytes(guitest::TestWindow& t, int k, int d)
{
    // The stored bytes of disc d in collection k, or empty when the container has none.
    return containerOf(t).readDiscMember(k, d).bytes.value_or(std::vector<std::uint8_t>{});
}

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as binary. A missing file gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stored description of a file as a reader of the files on disk finds it.
std::string describedFile(const std::filesystem::path& file, guitest::TestWindow& t, std::size_t k,
                          std::size_t d, std::string_view name)
{
    const model::Catalog loaded = storage::CatalogFile::load(file);
    const auto& tree = loaded.collection(k).discs.at(d).tree;
    const auto node = guitest::findNode(tree, name);
    if (node == model::DiscTree::None)
        return "<no such file>";
    const auto work = t.environment.folders.programFolder() / "reader";
    std::filesystem::create_directories(work);
    const auto container = document::containerForReading(file, loaded, work);
    const auto details =
        storage::findStoredDetails(storage::CompanionContainer(container, work), static_cast<int>(k),
                                   static_cast<int>(d), tree.keyOf(node));
    return details.outcome == storage::DetailsOutcome::Found ? details.record.fileName : "<none>";
}

QStringList captions(CDiscTabView* view)
{
    QStringList names;
    for (int i = 0; i < view->tabCount(); ++i)
        names << view->tabCaption(i);
    return names;
}

model::ItemKey keyOf(views::CDiscTreePage* page, std::string_view name)
{
    return page->disc().tree.keyOf(guitest::findNode(page->disc().tree, name));
}

void triggerItemMenu(views::CDiscTreePage* page, std::string_view name, const QString& text)
{
    // The menu is owned here and deleted on return. Every action whose text matches exactly is
    // triggered.
    std::unique_ptr<QMenu> menu(page->createItemMenu(guitest::findNode(page->disc().tree, name), nullptr));
    for (QAction* item : menu->actions())
        if (item->text() == text)
            item->trigger();
}

bool sameDisc(const model::Disc& a, const model::Disc& b)
{
    // Compares the parts of a disc the user and the scan give it: name, tree, disc comment and
    // file comments.
    return a.name == b.name && a.tree == b.tree && a.comment == b.comment && a.fileComments == b.fileComments;
}

} // namespace

class DiscCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void tabMenuHoldsTheCommandsAndTheOtherCollections()
    {
        guitest::TestWindow t;
        // One debtor, so the "Add to debtor" submenu has an entry for someone.
        t.edit([](model::Catalog& catalog) {
            catalog.debtors.push_back(model::DebtorRecord{"Ann", {}, {}, {}, {}, {}, {}, 0, 0, 0, 0});
        });
        std::unique_ptr<QMenu> menu(t.window->discView(0)->createTabMenu(nullptr));
        QStringList items;
        for (QAction* item : menu->actions())
            items << (item->isSeparator() ? QStringLiteral("|") : item->text());
        // Separators appear as "|". Delete is the third action and Quick jump the tenth. The
        // debtor submenu ends with Ann at debtor index 0. "Move to " lists only the other
        // collection, Music, as target 1.
        QCOMPARE(items, (QStringList{QStringLiteral("Comments"), QStringLiteral("|"),
                                     QStringLiteral("Delete"), QStringLiteral("Rename"),
                                     QStringLiteral("Update"), QStringLiteral("Add to debtor"),
                                     QStringLiteral("|"), QStringLiteral("Move to "), QStringLiteral("|"),
                                     QStringLiteral("Quick jump")}));
        QCOMPARE(menu->actions().at(2)->data().value<TabCommand>(), TabCommand{TabCommand::Delete});
        QCOMPARE(menu->actions().at(9)->data().value<TabCommand>(), TabCommand{TabCommand::QuickJump});
        const QList<QAction*> lend = menu->actions().at(5)->menu()->actions();
        QCOMPARE(lend.size(), 3);
        QVERIFY(lend.at(0)->isEnabled());
        QCOMPARE(lend.at(2)->text(), QStringLiteral("Ann"));
        QCOMPARE(lend.at(2)->data().value<TabCommand>(), (TabCommand{TabCommand::LendToDebtor, 0}));
        const QList<QAction*> move = menu->actions().at(7)->menu()->actions();
        QCOMPARE(move.size(), 1);
        QCOMPARE(move.at(0)->text(), QStringLiteral("Music"));
        QCOMPARE(move.at(0)->data().value<TabCommand>(), (TabCommand{TabCommand::MoveTo, 1}));
    }

    void deletingTheFirstOfThreeSelectsItsNeighbour()
    {
        guitest::TestWindow t;
        for (const char* name : {"A", "B", "C"})
            addDisc(t, 0, QString::fromLatin1(name));
        // Members of B and C are read before the delete, to show they move down one slot.
        const auto bBytes = memberBytes(t, 0, 1);
        const auto cBytes = memberBytes(t, 0, 2);
        CDiscTabView* view = t.window->discView(0);
        view->selectDiscTab(0);

        t.questions.confirmations.push_back(true);
        // The confirmation is asked with the disc's name. Afterwards B is at 0 and selected, C's
        // page reports position 1, and the container's index holds two members, the second named
        // "0_1.obj".
        t.window->discCommands().run(*view, 0, {TabCommand::Delete});
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("confirm: ")),
                 QStringList{QStringLiteral("confirm: Delete 'A' ?")});
        QCOMPARE(captions(view), (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
        QCOMPARE(view->currentTab(), 0);
        QCOMPARE(t.catalog().collection(0).discs.size(), std::size_t{2});
        QCOMPARE(t.catalog().collection(0).discs[1].name, std::string("C"));
        QCOMPARE(view->page(1)->position(), 1);
        QCOMPARE(memberBytes(t, 0, 0), bBytes);
        QCOMPARE(memberBytes(t, 0, 1), cBytes);
        const auto index = containerOf(t).readIndex();
        QCOMPARE(index->discCount(0), 2);
        QCOMPARE(index->discMember(0, 1), std::string("0_1.obj"));

        // Deleting the last tab moves the selection back to 0. Deleting the only one left leaves
        // no tabs and a count of 0 in the index.
        t.questions.confirmations.push_back(true);
        t.window->discCommands().run(*view, 1, {TabCommand::Delete});
        QCOMPARE(view->currentTab(), 0);
        t.questions.confirmations.push_back(true);
        t.window->discCommands().run(*view, 0, {TabCommand::Delete});
        QCOMPARE(view->tabCount(), 0);
        QCOMPARE(containerOf(t).readIndex()->discCount(0), 0);
    }

    void movingADiscKeepsItsCommentsAndTheContainerFollows()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("A"));
        addDisc(t, 0, QStringLiteral("B"));
        CDiscTabView* from = t.window->discView(0);
        views::CDiscTreePage* page = from->page(1);
        t.document().setDiscComment(0, 1, "disc note");
        t.document().setFileComment(0, 1, keyOf(page, "readme.txt"), "file note");
        const model::Disc before = page->disc();
        const auto bBytes = memberBytes(t, 0, 1);

        // Moves B into collection 1. It becomes that view's only and current tab, while the
        // selected collection stays 0. Its member is now at (1,0) with the same bytes, and slot
        // (0,1) is no longer indexed.
        t.window->discCommands().run(*from, 1, TabCommand{TabCommand::MoveTo, 1});
        CDiscTabView* to = t.window->discView(1);
        QCOMPARE(captions(from), QStringList{QStringLiteral("A")});
        QCOMPARE(captions(to), QStringList{QStringLiteral("B")});
        QCOMPARE(to->currentTab(), 0);
        QCOMPARE(t.window->selectedCategory(), 0);
        QVERIFY(sameDisc(t.catalog().collection(1).discs.at(0), before));
        QVERIFY(to->page(0)->discText().contains(QStringLiteral("disc note")));
        QCOMPARE(memberBytes(t, 1, 0), bBytes);
        QVERIFY(!containerOf(t).readDiscMember(0, 1).indexed);

        // The catalog file keeps the moved disc with its comments.
        const QString file = t.path(QStringLiteral("moved.sav"));
        QVERIFY(t.window->files().saveTo(file, QStringLiteral("moved")));
        const model::Catalog loaded = storage::CatalogFile::load(toPath(file));
        QVERIFY(sameDisc(loaded.collection(1).discs.at(0), before));
    }

    void updateScansAgainKeepingFileComments()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("A"));
        CDiscTabView* view = t.window->discView(0);
        views::CDiscTreePage* page = view->page(0);
        t.document().setDiscComment(0, 0, "old note");
        const model::ItemKey readme = keyOf(page, "readme.txt");
        t.document().setFileComment(0, 0, readme, "kept");
        const QString folder = t.path(QStringLiteral("discs/A"));
        guitest::writeFile(folder + QStringLiteral("/docs/added.nfo"), "new\n");
        const auto oldBytes = memberBytes(t, 0, 0);

        // Refused by the confirmation, the first update changes nothing.
        t.questions.confirmations.push_back(false);
        t.window->discCommands().run(*view, 0, {TabCommand::Update});
        QCOMPARE(page->disc().comment, std::string("old note"));

        // The second update is confirmed, is given no drive (-1) but the folder to scan, and a new
        // name. Afterwards the added file is in the tree, the one file comment is still found
        // under readme.txt's new key, the member grew, the working folder is empty again, the root
        // is asked for once and no unscripted question came up.
        t.questions.confirmations.push_back(true);
        t.questions.driveChoices.push_back(app::DriveChoice{-1, folder});
        t.questions.names.push_back(QStringLiteral("Renewed"));
        t.window->discCommands().run(*view, 0, {TabCommand::Update});

        QCOMPARE(view->tabCaption(0), QStringLiteral("Renewed"));
        // The disc comment is the user's own text: it stays.
        QCOMPARE(page->disc().comment, std::string("old note"));
        QVERIFY(guitest::findNode(page->disc().tree, "added.nfo") != model::DiscTree::None);
        QCOMPARE(page->disc().fileComments.size(), std::size_t{1});
        // The comment follows its file to the file's new place in the tree.
        QCOMPARE(page->fileComment(keyOf(page, "readme.txt")), QStringLiteral("kept"));
        QVERIFY(page->discText().contains(QStringLiteral("old note")));
        const auto newBytes = memberBytes(t, 0, 0);
        QVERIFY(newBytes.size() > oldBytes.size());
        QVERIFY(std::filesystem::is_empty(t.environment.folders.workingFolder()));
        QCOMPARE(t.questions.asked.filter(QStringLiteral("drive: root")).size(), 1);
        QVERIFY(t.questions.unexpected.isEmpty());
    }

    void discChangesReachTheFilesBesideTheCatalogOnlyWithTheSave()
    {
        guitest::TestWindow t;
        for (const char* name : {"A", "B", "C"})
            addDisc(t, 0, QString::fromLatin1(name));
        const QString file = t.path(QStringLiteral("pair.sav"));
        QVERIFY(t.window->files().saveTo(file, QStringLiteral("pair")));
        // The container written beside pair.sav. Its bytes are kept to show later commands leave
        // it alone until the next save.
        const auto beside = toPath(t.path(QStringLiteral("pair_ext.zip")));
        const auto saved = fileBytes(beside);
        CDiscTabView* view = t.window->discView(0);

        // One confirmation, for the delete. The move asks for none.
        t.questions.confirmations.push_back(true);
        t.window->discCommands().run(*view, 0, {TabCommand::Delete});
        t.window->discCommands().run(*view, 0, TabCommand{TabCommand::MoveTo, 1});
        QCOMPARE(fileBytes(beside), saved);
        // What another program reads meanwhile is the saved pair.
        QCOMPARE(describedFile(toPath(file), t, 0, 1, "B.txt"), std::string("B.txt"));

        // After the save, C is disc 0 of collection 0, B is disc 0 of collection 1, and no staged
        // container is left beside the file.
        QVERIFY(t.window->files().save());
        QCOMPARE(describedFile(toPath(file), t, 0, 0, "C.txt"), std::string("C.txt"));
        QCOMPARE(describedFile(toPath(file), t, 1, 0, "B.txt"), std::string("B.txt"));
        QVERIFY(!std::filesystem::exists(document::stagedContainer(beside)));
    }

    void updateFromADriveTakesItsLabel()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("A"));
        t.drives.addDrive("A", "/dev/sr0");
        t.drives.insertMedium(0, toPath(t.path(QStringLiteral("discs/A"))), "VOLUME_1");
        // The main window is rebuilt on the same environment after the drive and its medium are
        // set up, then given a disc A with an empty tree.
        t.window.reset();
        t.window = std::make_unique<app::CMainDlg>(t.environment, 1);
        t.edit([](model::Catalog& catalog) {
            catalog.collection(0).discs.push_back(model::Disc{"A", {}, {}, {}});
        });
        CDiscTabView* view = t.window->discView(0);
        scan::ScanOptions options = t.window->scanOptions();
        // With the label used as the name, the update must rename the disc after the medium's
        // label.
        options.useLabelAsName = true;
        t.window->setScanOptions(options);

        t.questions.confirmations.push_back(true);
        // Chooses drive 0. The update scans the medium, names the disc VOLUME_1, fills its tree,
        // ejects that drive and stores the disc's member.
        t.questions.driveChoices.push_back(app::DriveChoice{0, {}});
        t.window->discCommands().update(*view, 0);
        QCOMPARE(view->tabCaption(0), QStringLiteral("VOLUME_1"));
        QVERIFY(view->page(0)->disc().tree.size() > 5);
        QCOMPARE(t.drives.ejected(), std::vector<std::string>{"/dev/sr0"});
        QVERIFY(containerOf(t).readDiscMember(0, 0).bytes.has_value());
    }

    void quickJumpSelectsTabsWhileItStaysOpen()
    {
        guitest::TestWindow t;
        t.window->show();
        t.edit([](model::Catalog& catalog) {
            for (const char* name : {"A", "B", "C"})
                catalog.collection(0).discs.push_back(model::Disc{name, {}, {}, {}});
        });
        CDiscTabView* view = t.window->discView(0);
        view->selectDiscTab(0);

        // The chooser lists the three discs. A click selects a tab and keeps the chooser open, and
        // a double click selects and closes it. The QTRY checks wait while the event loop delivers
        // these changes.
        t.window->discCommands().run(*view, 0, {TabCommand::QuickJump});
        views::CDiscChooserDlg* chooser = view->quickJump();
        QVERIFY(chooser != nullptr);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->list()->count(), 3);
        QCOMPARE(chooser->list()->item(1)->text(), QStringLiteral("B"));

        const QRect third = chooser->list()->visualItemRect(chooser->list()->item(2));
        QTest::mouseClick(chooser->list()->viewport(), Qt::LeftButton, {}, third.center());
        QTRY_COMPARE(view->currentTab(), 2);
        QVERIFY(chooser->isVisible());

        const QRect first = chooser->list()->visualItemRect(chooser->list()->item(0));
        QTest::mouseClick(chooser->list()->viewport(), Qt::LeftButton, {}, first.center());
        QTest::mouseDClick(chooser->list()->viewport(), Qt::LeftButton, {}, first.center());
        QTRY_COMPARE(view->currentTab(), 0);
        QTRY_VERIFY(view->quickJump() == nullptr);
    }

    // Among many discs the user types part of a name: the list keeps only the
    // names holding it, the arrow keys walk what is left, Enter picks.
    void quickJumpFiltersAsTheUserTypes()
    {
        guitest::TestWindow t;
        t.window->show();
        t.edit([](model::Catalog& catalog) {
            for (int i = 0; i < 40; ++i)
                catalog.collection(0).discs.push_back(model::Disc{"Backup " + std::to_string(i), {}, {}, {}});
        });
        CDiscTabView* view = t.window->discView(0);
        view->selectDiscTab(0);
        views::CDiscChooserDlg* chooser = view->openQuickJump();
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        QListWidget* list = chooser->list();

        // Matching ignores case and looks inside names: "UP 3" is found in "Backup 3" and "Backup
        // 30" to "Backup 39". Down goes to Backup 30. Typing "7" leaves only Backup 37, whose row
        // stays 37 because hidden rows keep their numbers. Return picks it and closes the chooser.
        QTest::keyClicks(chooser->filter(), QStringLiteral("UP 3"));
        QStringList shown;
        for (int row = 0; row < list->count(); ++row)
            if (!list->isRowHidden(row))
                shown << list->item(row)->text();
        QCOMPARE(shown, (QStringList{QStringLiteral("Backup 3"), QStringLiteral("Backup 30"),
                                     QStringLiteral("Backup 31"), QStringLiteral("Backup 32"),
                                     QStringLiteral("Backup 33"), QStringLiteral("Backup 34"),
                                     QStringLiteral("Backup 35"), QStringLiteral("Backup 36"),
                                     QStringLiteral("Backup 37"), QStringLiteral("Backup 38"),
                                     QStringLiteral("Backup 39")}));
        QTRY_COMPARE(view->currentTab(), 3); // the shown disc was filtered out: the first left
        QTest::keyClick(chooser->filter(), Qt::Key_Down);
        QTRY_COMPARE(view->currentTab(), 30);
        QTest::keyClicks(chooser->filter(), QStringLiteral("7"));
        QCOMPARE(list->currentRow(), 37);
        QTest::keyClick(chooser->filter(), Qt::Key_Return);
        QTRY_COMPARE(view->currentTab(), 37);
        QTRY_VERIFY(view->quickJump() == nullptr);
    }

    void commentsAndRenameChangeTheDisc()
    {
        guitest::TestWindow t;
        t.edit([](model::Catalog& catalog) {
            catalog.collection(0).discs.push_back(
                model::Disc{"A name that is rather longer than thirty", {}, "before", {}});
        });
        CDiscTabView* view = t.window->discView(0);

        // The comment is typed with \n, stored with \r\n and shown in the info text with \n again.
        // The prompt was preset with the old comment "before".
        t.questions.comments.push_back(QStringLiteral("Nice\ndisc"));
        t.window->discCommands().run(*view, 0, {TabCommand::Comments});
        QCOMPARE(t.questions.commentPresets.back(), QStringLiteral("before"));
        QCOMPARE(view->page(0)->disc().comment, std::string("Nice\r\ndisc"));
        QVERIFY(view->page(0)->infoText().endsWith(QStringLiteral("CD Comments:\n\nNice\ndisc")));

        // The rename prompt is preset with the first 29 characters of the long name. The new name
        // changes both the tab and the catalog.
        t.questions.names.push_back(QStringLiteral("Short"));
        t.window->discCommands().run(*view, 0, {TabCommand::Rename});
        QCOMPARE(t.questions.prompts.back().text, QStringLiteral("A name that is rather longer "));
        QCOMPARE(view->tabCaption(0), QStringLiteral("Short"));
        QCOMPARE(t.catalog().collection(0).discs[0].name, std::string("Short"));
    }

    // readme.txt shows its text, pack.zip a listing of three entries, and plain.bin a message that
    // it has no description.
    void storedDetailsOpenTheirWindows()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("A"));
        CDiscTabView* view = t.window->discView(0);
        views::CDiscTreePage* page = view->page(0);

        triggerItemMenu(page, "readme.txt", QStringLiteral("Show detail"));
        QTRY_COMPARE(t.questions.shownTexts.size(), std::size_t{1});
        QCOMPARE(t.questions.shownTexts[0].first, QStringLiteral("readme.txt"));
        QCOMPARE(views::CTextViewDlg::textOf(t.questions.shownTexts[0].second),
                 QStringLiteral("Hello\nWorld"));

        t.window->discCommands().showFileDetails(*view, 0, keyOf(page, "pack.zip"));
        QCOMPARE(t.questions.shownListings.size(), std::size_t{1});
        QCOMPARE(t.questions.shownListings[0].second.size(), std::size_t{3});

        t.window->discCommands().showFileDetails(*view, 0, keyOf(page, "plain.bin"));
        QVERIFY(t.questions.asked.last().endsWith(
            QStringLiteral("No description for selected file available !")));

        // A disc the container knows nothing about.
        const model::ItemKey readme = keyOf(page, "readme.txt");
        t.edit([](model::Catalog& catalog) {
            catalog.collection(0).discs.push_back(
                model::Disc{"Loose", catalog.collection(0).discs[0].tree, {}, {}});
        });
        view = t.window->discView(0);
        t.window->discCommands().showFileDetails(*view, 1, readme);
        QVERIFY(t.questions.asked.last().endsWith(QStringLiteral("Entry not exists !")));
    }

    void selectedMp3FileShowsItsDataAndCorrectionChangesOnlyItsRecord()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("A"));
        CDiscTabView* view = t.window->discView(0);
        views::CDiscTreePage* page = view->page(0);
        const auto one = guitest::findNode(page->disc().tree, "one.mp3");
        const model::ItemKey oneKey = page->disc().tree.keyOf(one);
        const auto oldMember = memberBytes(t, 0, 0);

        page->selectNode(one);
        // Selecting the file shows the disc text, then the file's MP3 fields, one per line.
        QTRY_VERIFY(page->infoText().contains(QStringLiteral("Title :First\n")));
        QCOMPARE(page->infoText(),
                 page->discText() + QStringLiteral("\n \n\n\nFilename :one.mp3\nBitrate :128\n"
                                                   "Freq :44100\nMode :Joint-stereo\nTitle :First\n"
                                                   "Artist :Band\nAlbum :Album\nYear :1999\n"
                                                   "Comment :Nice\nGenre :Rock\n"));

        storage::Mp3Fields corrected =
            storage::splitMp3Line("one.mp3~128~44100~Joint-stereo~First~Band~Album~1999~Nice~Rock~");
        // The corrected title holds a "~", the field separator. The stored line shows it as "_",
        // and the dialog was opened on the old title.
        corrected[4] = "Fixed~Title";
        t.questions.mp3Corrections.push_back(corrected);
        t.window->discCommands().showFileDetails(*view, 0, oneKey);
        QCOMPARE(t.questions.shownMp3.size(), std::size_t{1});
        QCOMPARE(t.questions.shownMp3[0][4], std::string("First"));

        const auto newMember = memberBytes(t, 0, 0);
        // The member keeps its number of records. Only one.mp3's record changes, and the records
        // of the other files stay as they were.
        const auto oldCount = storage::countRecords(oldMember);
        QCOMPARE(storage::countRecords(newMember).records, oldCount.records);
        const auto changed = storage::findRecord(newMember, oneKey.toRecordKey());
        QVERIFY(changed.has_value());
        QCOMPARE(changed->record.lines.at(0),
                 std::string("one.mp3~128~44100~Joint-stereo~Fixed_Title~Band~Album~1999~Nice~Rock~"));
        for (const char* other : {"two.mp3", "readme.txt", "pack.zip", "notes.nfo"}) {
            const std::string key = keyOf(page, other).toRecordKey();
            QCOMPARE(storage::findRecord(newMember, key)->record,
                     storage::findRecord(oldMember, key)->record);
        }
        QTRY_VERIFY(page->infoText().contains(QStringLiteral("Title :Fixed_Title\n")));

        // A cancelled dialog leaves the member's bytes unchanged.
        t.questions.mp3Corrections.push_back(std::nullopt); // Cancel changes nothing
        t.window->discCommands().showFileDetails(*view, 0, oneKey);
        QCOMPARE(memberBytes(t, 0, 0), newMember);
    }

    void fileCommentFromTheItemMenu()
    {
        guitest::TestWindow t;
        addDisc(t, 0, QStringLiteral("A"));
        views::CDiscTreePage* page = t.window->discView(0)->page(0);
        // The first comment is set from the item menu. The second prompt is preset with it, and
        // the new text replaces it, so the disc still holds one file comment.
        t.questions.comments.push_back(QStringLiteral("first"));
        triggerItemMenu(page, "plain.bin", QStringLiteral("Comment"));
        QTRY_COMPARE(page->fileComment(keyOf(page, "plain.bin")), QStringLiteral("first"));
        QVERIFY(page->infoText().endsWith(QStringLiteral("File comment: first\n\n")));
        t.questions.comments.push_back(QStringLiteral("second"));
        triggerItemMenu(page, "plain.bin", QStringLiteral("Comment"));
        QTRY_COMPARE(t.questions.commentPresets.size(), std::size_t{2});
        QCOMPARE(t.questions.commentPresets[1], QStringLiteral("first"));
        QCOMPARE(page->disc().fileComments.size(), std::size_t{1});
        QCOMPARE(page->fileComment(keyOf(page, "plain.bin")), QStringLiteral("second"));
    }
};

QB_GUI_TEST(DiscCommandsTest)
#include "DiscCommandsTest.moc"
