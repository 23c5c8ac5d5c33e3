/*
 * GUI tests of searching a catalog. They cover the search dialog's checks, the list and two-page
 * sheet windows that SearchCommands opens for results, following a hit back to its disc or list,
 * the quick-search box with its background search, and agreement with the command-line tool. Most
 * tests build a SearchWindow, which loads the sample search catalog and answers the search dialog
 * through ScriptedSearchQuestions. A search there is one queued request followed by
 * SearchCommands::search. Box drives the quick search and waits for it to finish before counts and
 * rows are read. Messages are read back from the TestWindow's scripted question log.
 */
#include "../features/SearchCatalog.h"
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "ScriptedSearchQuestions.h"
#include "TestWindow.h"
#include "app/search/CSearchDlg.h"
#include "app/search/CSearchResultDlg.h"
#include "app/search/CSearchResultSheet.h"
#include "app/search/QuickSearch.h"
#include "app/search/SearchCommands.h"
#include "app/search/SearchResultView.h"
#include "document/CatalogDocument.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

using namespace qb;
using app::CSearchDlg;

namespace {

// Builds a plain request: the key, an optional category index, where none searches every category,
// and both flags off; the command-line test sets the last flag and pairs it with --comments.
features::SearchRequest request(const char* key, std::optional<int> category = {})
{
    return features::SearchRequest{key, category, false, false};
}

// A window on the search catalog whose search dialog answers from a script.
struct SearchWindow
{
    guitest::TestWindow t;
    // Owned here; the window's SearchCommands only gets the raw pointer through setQuestions.
    std::unique_ptr<guitest::ScriptedSearchQuestions> questions =
        std::make_unique<guitest::ScriptedSearchQuestions>();

    SearchWindow()
    {
        t.window->document().newCatalog(test::makeSearchCatalog());
        searches().setQuestions(questions.get());
    }
    app::SearchCommands& searches() const { return t.window->searches(); }
    void search(const features::SearchRequest& r)
    {
        // One request per call; a second dialog in the same call would find the queue empty and be
        // cancelled.
        questions->requests.push_back(r);
        searches().search();
    }
    // Precondition: a result list is open, since resultList() is used without a check.
    app::SearchResultView* list() const { return searches().resultList()->list(); }
    views::CDiscTabView* discs(int c) const { return t.window->discView(c); }
};

// The same request with a pattern kind, e.g. Wildcard for "*.TXT" or Regex for "(key".
features::SearchRequest patterned(const char* key, features::PatternKind kind,
                                  std::optional<int> category = {})
{
    features::SearchRequest r = request(key, category);
    r.pattern = kind;
    return r;
}

// The search box of a window: types a key and waits for its search to end.
struct Box
{
    app::QuickSearch& quick;

    // Starts the search directly instead of waiting on the typing trigger, then returns the count
    // label once it has ended.
    QString type(const QString& key)
    {
        quick.keyBox()->setEditText(key);
        quick.search();
        return waitForCount();
    }
    QString waitForCount()
    {
        // Gives up after ten seconds and returns a marker text instead of a count, so a stuck
        // search fails the caller's comparison instead of hanging.
        if (!QTest::qWaitFor([this] { return !quick.running(); }, 10000))
            return QStringLiteral("still running");
        // Lets the finished search's queued signals reach the label and model before they are
        // read.
        QCoreApplication::processEvents();
        return quick.countLabel()->text();
    }
    int rows() const { return quick.resultView()->model()->rowCount(); }
    QString cell(int row, int column) const
    {
        return quick.resultView()->model()->index(row, column).data().toString();
    }
};

void doubleClick(app::SearchResultView* view, int row)
{
    // Emits the signal itself, on column 1 of the row, so no mouse event or visible view is
    // needed.
    emit view->doubleClicked(view->model()->index(row, 1));
}

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Whitespace is trimmed before the three-character minimum is checked: "  ab  " leaves the
    // dialog open and unanswered, while a padded three-character key whose first character is not
    // ASCII is accepted.
    void startNeedsThreeCharactersOnceTrimmed()
    {
        CSearchDlg dialog(nullptr, {QStringLiteral("Software"), QStringLiteral("Music")}, 1);
        dialog.show();
        QCOMPARE(dialog.categoryList()->currentIndex(), 1);
        QVERIFY(dialog.keyEdit()->hasFocus() || !QApplication::focusWidget());
        dialog.keyEdit()->setText(QStringLiteral("  ab  "));
        dialog.startButton()->click();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        dialog.keyEdit()->setText(QStringLiteral("  \u00e4bc  "));
        dialog.allCategoriesBox()->setChecked(true);
        // Ticking all categories disables the single-category list, and the request then has no
        // category.
        QVERIFY(!dialog.categoryList()->isEnabled());
        dialog.startButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto r = dialog.request();
        // The key comes back as a UTF-8 std::string without the surrounding spaces.
        QCOMPARE(r.key, std::string("\xC3\xA4"
                                    "bc"));
        QVERIFY(!r.category.has_value());
    }

    void choosingACategoryShowsItEvenWhenCancelled()
    {
        guitest::TestWindow t;
        t.window->document().newCatalog(test::makeSearchCatalog());
        t.window->showCategory(0);
        bool seen = false;
        // A zero timer runs inside the modal loop that search() starts; search() returns only
        // after the lambda has rejected the dialog.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSearchDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            // The window follows the dialog's category at once, before the dialog is answered.
            dialog->categoryList()->setCurrentIndex(2);
            QCOMPARE(t.window->selectedCategory(), 2);
            dialog->reject();
        });
        t.window->searches().search();
        QVERIFY(seen);
        QCOMPARE(t.window->selectedCategory(), 2);
        // Rejected, so neither result window opens, but the chosen category stays.
        QVERIFY(!t.window->searches().resultList() && !t.window->searches().resultSheet());
    }

    void oneWindowAtATimeRefilledByTheNextSearch()
    {
        SearchWindow w;
        w.search(request("key"));
        // A search over all categories opens the sheet, 6 disc and 3 entry hits, and no list; only
        // one of the two windows exists at a time.
        auto* sheet = w.searches().resultSheet();
        QVERIFY(sheet && sheet->isVisible() && !w.searches().resultList());
        QCOMPARE(sheet->discPage()->model()->rowCount(), 6);
        QCOMPARE(sheet->entryPage()->model()->rowCount(), 3);

        // A category search closes the sheet and opens the list in disc mode, with three columns.
        w.search(request("key", 0));
        QVERIFY(!w.searches().resultSheet());
        auto* list = w.searches().resultList();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->mode(), app::CSearchResultDlg::Mode::Discs);
        QCOMPARE(list->list()->model()->rowCount(), 5);
        QCOMPARE(list->list()->model()->columnCount(), 3);

        w.search(request("key", 2));
        // The same list window is reused and switches to entry mode with two columns.
        QCOMPARE(w.searches().resultList(), list);
        QCOMPARE(list->mode(), app::CSearchResultDlg::Mode::Entries);
        QCOMPARE(list->list()->model()->rowCount(), 3);
        QCOMPARE(list->list()->model()->columnCount(), 2);

        w.search(request("key"));
        QVERIFY(!w.searches().resultList() && w.searches().resultSheet());
        w.searches().resultSheet()->close();
        // Closing the sheet clears SearchCommands' pointer to it.
        QVERIFY(!w.searches().resultSheet());
    }

    void doubleClickShowsTheItemOnItsDisc()
    {
        SearchWindow w;
        // Starting on category 1 shows that following a hit switches the window back to the hit's
        // category.
        w.t.window->showCategory(1);
        w.search(request("key", 0));
        doubleClick(w.list(), 4); // "ANOTHER KEY" on the second disc
        QCOMPARE(w.t.window->selectedCategory(), 0);
        QCOMPARE(w.discs(0)->currentTab(), 1);
        QCOMPARE(w.discs(0)->currentPage()->selectedNode(), 0);
        doubleClick(w.list(), 0); // "KeyNotes" inside "Docs" on the first
        QCOMPARE(w.discs(0)->currentTab(), 0);
        QCOMPARE(w.discs(0)->currentPage()->selectedNode(), 1);

        w.search(request("key"));
        auto* sheet = w.searches().resultSheet();
        doubleClick(sheet->discPage(), 5); // "Keyboard.wav" in "Music"
        QCOMPARE(w.t.window->selectedCategory(), 1);
        QCOMPARE(w.discs(1)->currentPage()->selectedNode(), 0);
        doubleClick(sheet->entryPage(), 2); // "Monkey Island" of "Games"
        QCOMPARE(w.t.window->selectedCategory(), 2);
    }

    // A hit whose item is gone or moved is not followed, and the user is
    // told why.
    void goneHitsSayWhyAndANewCatalogClosesTheWindows()
    {
        SearchWindow w;
        const auto stale = [&] {
            return w.t.questions.asked.filter(QStringLiteral("no longer where")).size();
        };
        w.search(request("key", 0));
        // After the disc is renamed, the hit on row 4 no longer leads anywhere: the category stays
        // at 1 and one stale message is logged.
        w.t.document().renameDisc(0, 1, "Renamed");
        w.t.window->showCategory(1);
        doubleClick(w.list(), 4);
        QCOMPARE(w.t.window->selectedCategory(), 1);
        QCOMPARE(stale(), 1);

        // A copy of the first disc hit with another name stands for an item removed since the
        // search, passed straight to showDiscHit.
        auto changed = w.searches().resultList()->list()->resultModel()->discHits().at(0);
        changed.hit.name = "Gone";
        w.searches().showDiscHit(changed);
        QCOMPARE(w.t.window->selectedCategory(), 1);
        QCOMPARE(stale(), 2);

        // A list changed since the search: the hit's row holds another entry.
        w.search(request("key"));
        // Each list gets a copy of its first row, with a changed first text, at index 0, so the
        // row a hit remembers now holds the entry that was one above it; every list must have a
        // row.
        w.t.document().changeEntryLists([](model::OtherCollection& other) {
            for (auto& list : other.lists) {
                auto first = list.rows().front();
                first.texts.at(0) = "Inserted";
                list.rows().insert(list.rows().begin(), first);
            }
        });
        doubleClick(w.searches().resultSheet()->entryPage(), 2);
        QCOMPARE(w.t.window->selectedCategory(), 1);
        QCOMPARE(stale(), 3);
        // The stale message is an inform titled Search.
        QVERIFY(w.t.questions.asked.last().startsWith(QStringLiteral("inform: Search|")));

        // Loading a new catalog closes the open result window.
        w.t.window->document().newCatalog(test::makeSearchCatalog());
        QVERIFY(!w.searches().resultList());
    }

    // song.mp3 holds "Keymaker" only in its stored artist field (dup.mp3's
    // first record names another); the boxes are ticked as the user does.
    void mp3TagsFindAFileByItsArtist()
    {
        guitest::TestWindow t;
        t.document().newCatalog(test::makeSearchCatalog());
        const auto working = t.document().workingFolder();
        const auto member = test::searchCatalogMember();
        // Writes the sample member bytes as 0_0.obj in the working folder and stores them into the
        // companion container, so stored tag data exists for the search to read.
        QVERIFY(guitest::writeBytes(
            QString::fromStdString((working / "0_0.obj").string()),
            QByteArray(reinterpret_cast<const char*>(member.data()), static_cast<qsizetype>(member.size()))));
        storage::CompanionContainer(t.document().containerPath(), working).storeScannedDisc(0, 0);

        const auto searchWithMp3 = [&t](bool mp3) {
            // Queued before search() opens its modal dialog, so it can fill the dialog and click
            // Start inside that loop.
            QTimer::singleShot(0, [mp3] {
                auto* dialog = qobject_cast<CSearchDlg*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->keyEdit()->setText(QStringLiteral("keymaker"));
                dialog->categoryList()->setCurrentIndex(0);
                dialog->mp3Box()->setChecked(mp3);
                dialog->startButton()->click();
            });
            t.window->searches().search();
            QStringList names;
            for (const auto& shown : t.window->searches().resultList()->list()->resultModel()->discHits())
                names << QString::fromStdString(shown.hit.name);
            return names;
        };
        // With the mp3 box ticked only song.mp3 matches; without it the same key finds nothing,
        // which the single Nothing found inform shows.
        QCOMPARE(searchWithMp3(true), QStringList{QStringLiteral("song.mp3")});
        searchWithMp3(false);
        QCOMPARE(t.questions.askedStartingWith(QStringLiteral("inform: Search|Nothing found")).size(), 1);
    }

    void theCommandLineFindsWhatTheWindowShows()
    {
        SearchWindow w;
        // Saves a copy of the shown catalog, so the separate process reads the same data.
        const QString file = w.t.path(QStringLiteral("search.sav"));
        model::Catalog copy = w.t.catalog();
        storage::CatalogFile::save(copy, file.toStdString());
        w.search(features::SearchRequest{"key", {}, false, true});
        QStringList shown;
        const auto* sheet = w.searches().resultSheet();
        // Rebuilds the tab-separated lines the tool must print: every disc hit, then every entry
        // hit, in the sheet's order.
        for (const auto& hit : sheet->discPage()->resultModel()->discHits())
            shown << QStringLiteral("disc\t%1\t%2\t%3\t%4\t%5\t%6")
                         .arg(QString::fromStdString(hit.categoryName), QString::fromStdString(hit.discName))
                         .arg(hit.hit.depth)
                         .arg(hit.hit.position)
                         .arg(QString::fromStdString(hit.hit.path), QString::fromStdString(hit.hit.name));
        for (const auto& hit : sheet->entryPage()->resultModel()->entryHits())
            shown << QStringLiteral("entry\t%1\t%2\t%3")
                         .arg(QString::fromStdString(hit.listName))
                         .arg(hit.row)
                         .arg(QString::fromStdString(hit.title));

        QProcess cli;
        // QB_CLI_PATH must expand to a string literal for QStringLiteral; empty output lines are
        // dropped before the comparison.
        cli.start(QStringLiteral(QB_CLI_PATH),
                  {QStringLiteral("search"), file, QStringLiteral("key"), QStringLiteral("--comments")});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QStringList printed =
            QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(printed, shown);
        // 12 lines, the same count the quick box finds for "key".
        QCOMPARE(shown.size(), 12);
    }

    // The dialog starts on the key and options of the last search, also in
    // the next run of the program.
    void theDialogRemembersItsLastRequest()
    {
        SearchWindow w;
        w.search(patterned("*.TXT", features::PatternKind::Wildcard));
        // A queued nullopt cancels the second dialog, which is opened only to see what it starts
        // with.
        w.questions->requests.push_back(std::nullopt);
        w.searches().search();
        QCOMPARE(w.questions->shownLast.key, std::string("*.TXT"));
        QVERIFY(!w.questions->shownLast.category);
        QCOMPARE(w.questions->shownLast.pattern, features::PatternKind::Wildcard);

        // Given the last request, a new dialog restores the key and ticks All categories because
        // the request had none; the list keeps the index passed to the constructor.
        CSearchDlg dialog(nullptr, {QStringLiteral("Software"), QStringLiteral("Music")}, 1);
        dialog.setStartRequest(w.questions->shownLast);
        QCOMPARE(dialog.keyEdit()->text(), QStringLiteral("*.TXT"));
        QVERIFY(dialog.allCategoriesBox()->isChecked());
        QCOMPARE(dialog.categoryList()->currentIndex(), 1);
        dialog.patternList()->setCurrentIndex(2);
        // Pattern list index 2 maps to Regex.
        QCOMPARE(dialog.request().pattern, features::PatternKind::Regex);
    }

    void nothingFoundSaysSoAndOpensNoWindow()
    {
        SearchWindow w;
        // One search over all categories and one over category 0 each inform once, and neither
        // opens a window.
        w.search(request("zzz"));
        w.search(request("zzz", 0));
        QVERIFY(!w.searches().resultList() && !w.searches().resultSheet());
        QCOMPARE(w.t.questions.askedStartingWith(QStringLiteral("inform: Search|Nothing found")).size(), 2);

        // An open window keeps the hits it had.
        w.search(request("key", 0));
        // A search that finds nothing leaves the open list's 5 hits in place.
        w.search(request("zzz", 0));
        QCOMPARE(w.list()->model()->rowCount(), 5);
        // A regular expression that does not compile is said in words.
        w.search(patterned("(key", features::PatternKind::Regex, 0));
        QVERIFY(w.t.questions.asked.last().contains(QStringLiteral("not a valid regular expression")));
    }

    // A header click sorts; a double click then shows the hit of that row.
    void resultColumnsSortAndFitTheirTexts()
    {
        SearchWindow w;
        w.search(request("key", 0));
        app::SearchResultView* view = w.list();
        // Every text in the first two columns must be narrower than its column.
        for (int column = 0; column < 2; ++column)
            for (int row = 0; row < view->model()->rowCount(); ++row)
                QVERIFY(view->columnWidth(column) > view->fontMetrics().horizontalAdvance(
                                                        view->model()->index(row, column).data().toString()));
        // Sorting by name puts "ANOTHER KEY" first, and the double click follows the sorted row,
        // so it lands on tab 1.
        view->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("ANOTHER KEY"));
        doubleClick(view, 0);
        QCOMPARE(w.discs(0)->currentTab(), 1);
        // Sorting by path in descending order brings KeyNotes to the top, and following it selects
        // node 1 on tab 0.
        view->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder); // by path
        QCOMPARE(view->model()->index(0, 0).data().toString(), QStringLiteral("KeyNotes"));
        doubleClick(view, 0);
        QCOMPARE(w.discs(0)->currentTab(), 0);
        QCOMPARE(w.discs(0)->currentPage()->selectedNode(), 1);
    }

    // Names, comments and entries of every category, from the third
    // character on; the drop-down limits the search to one category.
    void theBoxFindsAsTheUserTypes()
    {
        SearchWindow w;
        Box box{w.t.window->quickSearch()};
        // Two characters start no search: after 200 ms there are no rows and nothing is running.
        box.quick.keyBox()->setEditText(QStringLiteral("ke"));
        QTest::qWait(200);
        QCOMPARE(box.rows(), 0);
        QVERIFY(!box.quick.running());
        box.quick.keyBox()->setEditText(QStringLiteral("key"));
        // Typing alone starts the search; QTRY_VERIFY polls until the count label reports hits.
        QTRY_VERIFY(box.quick.countLabel()->text().contains(QStringLiteral("hits in")));
        QCOMPARE(box.rows(), 12); // as the dialog's search with comments
        QVERIFY(box.quick.dock()->isVisibleTo(w.t.window.get()));
        QCOMPARE(box.cell(0, 0), QStringLiteral("KeyNotes"));
        // The path column ends with a backslash; for entry hits column 1 holds the list's name
        // instead, as row 11 shows.
        QCOMPARE(box.cell(0, 1), QStringLiteral("Docs\\KeyNotes\\"));
        QCOMPARE(box.cell(0, 2), QStringLiteral("Disc A"));
        QCOMPARE(box.cell(0, 3), QStringLiteral("Software"));
        QCOMPARE(box.cell(11, 0), QStringLiteral("Monkey Island"));
        QCOMPARE(box.cell(11, 1), QStringLiteral("Games"));

        // Limiting the box to one category; "KEY" still finds Keyboard.wav, so case does not
        // matter.
        box.quick.categoryList()->setCurrentIndex(2); // "Music"
        const QString one = box.type(QStringLiteral("KEY"));
        QVERIFY2(one.startsWith(QStringLiteral("1 hit in ")), qPrintable(one));
        QCOMPARE(box.cell(0, 0), QStringLiteral("Keyboard.wav"));
        box.quick.categoryList()->setCurrentIndex(0);

        // With pattern index 1, "*.txt" matches as a wildcard and gives 4 rows.
        box.quick.patternList()->setCurrentIndex(1);
        box.type(QStringLiteral("*.txt"));
        QCOMPARE(box.rows(), 4);
        box.quick.patternList()->setCurrentIndex(2);
        // A regular expression that does not compile is reported in the count label, and the rows
        // are emptied.
        QVERIFY(box.type(QStringLiteral("(key")).contains(QStringLiteral("not a valid regular expression")));
        QCOMPARE(box.rows(), 0);
    }

    // A new key cancels the search of the one before: none of its hits
    // arrive after it.
    void aNewKeyCancelsTheRunningSearch()
    {
        SearchWindow w;
        Box box{w.t.window->quickSearch()};
        // Two searches started back to back; only the second key's result, 0 hits, may be shown.
        box.quick.keyBox()->setEditText(QStringLiteral("key"));
        box.quick.search();
        box.quick.keyBox()->setEditText(QStringLiteral("zzz"));
        box.quick.search();
        QVERIFY(box.waitForCount().startsWith(QStringLiteral("0 hits in ")));
        QCOMPARE(box.rows(), 0);
    }

    void f3StepsThroughTheHitsAndEscapeEmptiesTheBox()
    {
        SearchWindow w;
        // Starting on category 2 shows that F3 leaves it for the first hit's category.
        w.t.window->showCategory(2);
        Box box{w.t.window->quickSearch()};
        box.type(QStringLiteral("key"));
        QCOMPARE(box.quick.nextAction()->shortcut(), QKeySequence(Qt::Key_F3));
        QCOMPARE(box.quick.previousAction()->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F3));
        QCOMPARE(box.quick.findAction()->shortcut(), QKeySequence(QKeySequence::Find));
        box.quick.nextAction()->trigger();
        QCOMPARE(w.t.window->selectedCategory(), 0);
        QCOMPARE(w.discs(0)->currentPage()->selectedNode(), 1); // KeyNotes
        box.quick.nextAction()->trigger();
        QCOMPARE(w.discs(0)->currentPage()->selectedNode(), 3); // keys
        box.quick.previousAction()->trigger();
        // Two steps back from the second hit: the first goes to hit one, the second wraps round.
        box.quick.previousAction()->trigger(); // round to the last: an entry
        QCOMPARE(w.t.window->selectedCategory(), 2);

        // Showing a hit keeps its key among the recent ones, also for the
        // next window.
        QCOMPARE(box.quick.keyBox()->itemText(0), QStringLiteral("key"));
        SearchWindow again;
        QCOMPARE(again.t.window->quickSearch().keyBox()->count(), 0); // other settings
        // The box's line edit receives the key events below.
        QLineEdit* edit = box.quick.keyBox()->lineEdit();
        w.t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.t.window.get()));
        box.quick.findAction()->trigger();
        // Escape is sent first as ShortcutOverride, as Qt does before a key press; the edit must
        // accept it so no window shortcut takes the key, and the press then empties the box and
        // its results without closing the window.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent over(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &over);
        QVERIFY(over.isAccepted());
        QCoreApplication::sendEvent(edit, &escape);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(box.rows(), 0);
        QVERIFY(w.t.window->isVisible());
    }

    // The README's picture of the search box, taken by scripts/screenshot-search.
    void searchBoxPicture()
    {
        const QString file = qEnvironmentVariable("QB_SEARCH_BOX_PICTURE");
        // Skipped unless the environment variable names the output file.
        if (file.isEmpty())
            QSKIP("QB_SEARCH_BOX_PICTURE names no picture to take");
        SearchWindow w;
        w.t.window->resize(1100, 620);
        w.t.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.t.window.get()));
        Box box{w.t.window->quickSearch()};
        box.quick.findAction()->trigger();
        box.type(QStringLiteral("key"));
        box.quick.nextAction()->trigger();
        // A short wait lets the window paint before grab().
        QTest::qWait(300);
        QVERIFY(w.t.window->grab().save(file));
    }

    // The README's picture, taken by scripts/screenshot-search.
    void resultSheetPicture()
    {
        const QString file = qEnvironmentVariable("QB_SEARCH_PICTURE");
        if (file.isEmpty())
            QSKIP("QB_SEARCH_PICTURE names no picture to take");
        SearchWindow w;
        w.t.window->show();
        w.search(request("key"));
        auto* sheet = w.searches().resultSheet();
        sheet->resize(620, 280);
        sheet->activateWindow();
        // The same wait, so the sheet is painted before it is grabbed.
        QTest::qWait(300);
        QVERIFY(sheet->grab().save(file));
    }
};

QB_GUI_TEST(SearchTest)
#include "SearchTest.moc"
