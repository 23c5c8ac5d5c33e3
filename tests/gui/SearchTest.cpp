#include "../features/SearchCatalog.h"
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "ScriptedSearchQuestions.h"
#include "TestWindow.h"
#include "app/search/CSearchDlg.h"
#include "app/search/CSearchResultDlg.h"
#include "app/search/CSearchResultSheet.h"
#include "app/search/SearchCommands.h"
#include "app/search/SearchResultView.h"
#include "document/CatalogDocument.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace qb;
using app::CSearchDlg;

namespace {

features::SearchRequest request(const char* key, std::optional<int> category = {})
{
    return features::SearchRequest{key, category, false, false};
}

// A window on the search catalog whose search dialog answers from a script.
struct SearchWindow
{
    guitest::TestWindow t;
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
        questions->requests.push_back(r);
        searches().search();
    }
    app::SearchResultView* list() const { return searches().resultList()->list(); }
    views::CDiscTabView* discs(int c) const { return t.window->discView(c); }
};

void doubleClick(app::SearchResultView* view, int row)
{
    emit view->doubleClicked(view->model()->index(row, 1));
}

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(!dialog.categoryList()->isEnabled());
        dialog.startButton()->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const auto r = dialog.request();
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
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CSearchDlg*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = true;
            dialog->categoryList()->setCurrentIndex(2);
            QCOMPARE(t.window->selectedCategory(), 2);
            dialog->reject();
        });
        t.window->searches().search();
        QVERIFY(seen);
        QCOMPARE(t.window->selectedCategory(), 2);
        QVERIFY(!t.window->searches().resultList() && !t.window->searches().resultSheet());
    }

    void oneWindowAtATimeRefilledByTheNextSearch()
    {
        SearchWindow w;
        w.search(request("key"));
        auto* sheet = w.searches().resultSheet();
        QVERIFY(sheet && sheet->isVisible() && !w.searches().resultList());
        QCOMPARE(sheet->discPage()->model()->rowCount(), 6);
        QCOMPARE(sheet->entryPage()->model()->rowCount(), 3);

        w.search(request("key", 0));
        QVERIFY(!w.searches().resultSheet());
        auto* list = w.searches().resultList();
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->mode(), app::CSearchResultDlg::Mode::Discs);
        QCOMPARE(list->list()->model()->rowCount(), 5);
        QCOMPARE(list->list()->model()->columnCount(), 3);

        w.search(request("zzz", 2));
        QCOMPARE(w.searches().resultList(), list);
        QCOMPARE(list->mode(), app::CSearchResultDlg::Mode::Entries);
        QCOMPARE(list->list()->model()->rowCount(), 0);
        QCOMPARE(list->list()->model()->columnCount(), 2);

        w.search(request("key"));
        QVERIFY(!w.searches().resultList() && w.searches().resultSheet());
        w.searches().resultSheet()->close();
        QVERIFY(!w.searches().resultSheet());
    }

    void doubleClickShowsTheItemOnItsDisc()
    {
        SearchWindow w;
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
        w.t.document().renameDisc(0, 1, "Renamed");
        w.t.window->showCategory(1);
        doubleClick(w.list(), 4);
        QCOMPARE(w.t.window->selectedCategory(), 1);
        QCOMPARE(stale(), 1);

        auto changed = w.searches().resultList()->list()->resultModel()->discHits().at(0);
        changed.hit.name = "Gone";
        w.searches().showDiscHit(changed);
        QCOMPARE(w.t.window->selectedCategory(), 1);
        QCOMPARE(stale(), 2);

        // A list changed since the search: the hit's row holds another entry.
        w.search(request("key"));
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
        QVERIFY(w.t.questions.asked.last().startsWith(QStringLiteral("inform: Search|")));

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
        QVERIFY(guitest::writeBytes(
            QString::fromStdString((working / "0_0.obj").string()),
            QByteArray(reinterpret_cast<const char*>(member.data()), static_cast<qsizetype>(member.size()))));
        storage::CompanionContainer(t.document().containerPath(), working).storeScannedDisc(0, 0);

        const auto searchWithMp3 = [&t](bool mp3) {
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
        QCOMPARE(searchWithMp3(true), QStringList{QStringLiteral("song.mp3")});
        QCOMPARE(searchWithMp3(false), QStringList());
    }

    void theCommandLineFindsWhatTheWindowShows()
    {
        SearchWindow w;
        const QString file = w.t.path(QStringLiteral("search.sav"));
        model::Catalog copy = w.t.catalog();
        storage::CatalogFile::save(copy, file.toStdString());
        w.search(features::SearchRequest{"key", {}, false, true});
        QStringList shown;
        const auto* sheet = w.searches().resultSheet();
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
        cli.start(QStringLiteral(QB_CLI_PATH),
                  {QStringLiteral("search"), file, QStringLiteral("key"), QStringLiteral("--comments")});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QStringList printed =
            QString::fromUtf8(cli.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(printed, shown);
        QCOMPARE(shown.size(), 12);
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
        QTest::qWait(300);
        QVERIFY(sheet->grab().save(file));
    }
};

QB_GUI_TEST(SearchTest)
#include "SearchTest.moc"
