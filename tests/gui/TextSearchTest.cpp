/*
 * Tests full-text search over file descriptions kept in a catalog's companion container.
 * TextWindow saves the search catalog, writes one member object into a work folder, stores it in
 * the container beside the catalog with storeScannedDisc(0, 0), and opens the catalog in a
 * TestWindow; its helpers reach the window's TextIndexKeeper, SearchCommands and result list. Each
 * test waits until the background index is built and complete before searching. The tests check a
 * search entered through the real dialog, the jump from a hit to its file, and that a stale index
 * or a deleted disc shows in the results.
 */
#include "../features/SearchCatalog.h"
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "ScriptedSearchQuestions.h"
#include "TestWindow.h"
#include "app/FileCommands.h"
#include "app/search/CSearchDlg.h"
#include "app/search/CSearchResultDlg.h"
#include "app/search/SearchCommands.h"
#include "app/search/SearchResultView.h"
#include "app/search/TextIndexKeeper.h"
#include "document/CatalogDocument.h"
#include "features/search/TextIndex.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace qb;

namespace {

// The search catalog saved with a container whose first disc describes
// mykey.txt ("Keymaker wrote this"), opened in the window.
struct TextWindow
{
    guitest::TestWindow t;
    guitest::ScriptedSearchQuestions questions;

    TextWindow()
    {
        const auto file = guitest::TestWindow::toPath(t.path(QStringLiteral("texts.sav")));
        model::Catalog catalog = test::makeSearchCatalog();
        storage::CatalogFile::save(catalog, file);
        const auto working = guitest::TestWindow::toPath(t.path(QStringLiteral("work")));
        std::filesystem::create_directories(working);
        const auto member = test::searchCatalogMember();
        guitest::writeBytes(
            QString::fromStdString((working / "0_0.obj").string()),
            QByteArray(reinterpret_cast<const char*>(member.data()), static_cast<qsizetype>(member.size())));
        storage::CompanionContainer(storage::CompanionContainer::pathForCatalog(file), working)
            .storeScannedDisc(0, 0);
        t.window->files().open(QString::fromStdString(file.string()));
    }
    app::TextIndexKeeper& keeper() const { return t.window->textIndex(); }
    // True only when no build is running and an index exists and is complete.
    bool indexed() const { return !keeper().busy() && keeper().index() && keeper().index()->complete(); }
    app::SearchCommands& searches() const { return t.window->searches(); }
    app::SearchResultView* list() const { return searches().resultList()->list(); }
    QStringList shownNames() const
    {
        QStringList names;
        // Collects the first-column text of every row in the result list.
        for (int row = 0; row < list()->model()->rowCount(); ++row)
            names << list()->model()->index(row, 0).data().toString();
        return names;
    }
};

} // namespace

class TextSearchTest : public QObject
{
    Q_OBJECT

private slots:
    // Ticked in the dialog as the user does; the hit shows its line and
    // leads to the described file.
    void theDialogsBoxFindsDescriptionLinesAndLeadsToTheFile()
    {
        TextWindow w;
        QTRY_VERIFY(w.indexed());
        QVERIFY(!w.keeper().index()->inMemory());
        const auto searchFor = [&w](bool inText) {
            // Queued before search() opens its modal dialog, so it runs inside that dialog's event
            // loop, fills the fields and clicks Start.
            QTimer::singleShot(0, [inText] {
                auto* dialog = qobject_cast<app::CSearchDlg*>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->keyEdit()->setText(QStringLiteral("WROTE"));
                dialog->categoryList()->setCurrentIndex(0);
                dialog->inTextBox()->setChecked(inText);
                dialog->startButton()->click();
            });
            w.searches().search();
            // When nothing is found there may be no result list, so an empty list is returned.
            return w.searches().resultList() ? w.shownNames() : QStringList();
        };
        // The key is in capitals; without the text box nothing is found and one "Nothing found"
        // notice appears, while with it the lowercase line matches.
        QCOMPARE(searchFor(false), QStringList());
        QCOMPARE(w.t.questions.askedStartingWith(QStringLiteral("inform: Search|Nothing found")).size(), 1);
        QCOMPARE(searchFor(true), QStringList{QStringLiteral("mykey.txt, line 1: Keymaker wrote this")});
        QCOMPARE(w.searches().resultList()->windowTitle(), QStringLiteral("Search Result"));

        // Showing category 1 first makes the double-click's jump back to category 0 visible.
        w.t.window->showCategory(1);
        emit w.list()->doubleClicked(w.list()->model()->index(0, 0));
        QCOMPARE(w.t.window->selectedCategory(), 0);
        QCOMPARE(w.t.window->discView(0)->currentTab(), 0);
        // The double-click selects the described file's node in tab 0 of that disc view.
        QCOMPARE(w.t.window->discView(0)->currentPage()->selectedNode(), 4);
    }

    // Deleting the disc refreshes the index in the background; until a
    // refresh has ended, results say they are not complete.
    void theIndexFollowsDeletedDiscsAndSaysWhenItIsBehind()
    {
        TextWindow w;
        // Requests come from the scripted questions here instead of the dialog.
        w.searches().setQuestions(&w.questions);
        features::SearchRequest request;
        request.key = "keymaker";
        request.category = 0;
        request.inText = true;
        QTRY_VERIFY(w.indexed());

        // A stale index still answers, but the result title says the results are not complete.
        w.keeper().index()->markStale();
        w.questions.requests.push_back(request);
        w.searches().search();
        QVERIFY(w.searches().resultList()->windowTitle().contains(QStringLiteral("not complete")));

        // Deleting the disc starts a background refresh; searching waits until the index is
        // complete again.
        w.t.document().deleteDisc(0, 0);
        QTRY_VERIFY(w.indexed());
        // The disc's line is gone from the index: nothing is found.
        const QString nothing = QStringLiteral("inform: Search|Nothing found");
        const auto before = w.t.questions.askedStartingWith(nothing).size();
        w.questions.requests.push_back(request);
        w.searches().search();
        QCOMPARE(w.t.questions.askedStartingWith(nothing).size(), before + 1);
        // The cache folder in the test window's temporary directory must hold files after the
        // refresh.
        QVERIFY(!QDir(w.t.path(QStringLiteral("cache"))).isEmpty());
    }
};

QB_GUI_TEST(TextSearchTest)
#include "TextSearchTest.moc"
