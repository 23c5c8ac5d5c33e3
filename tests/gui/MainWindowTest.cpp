/*
 * Drives the main window through Qt Test: the toolbar's order, which actions are enabled when a
 * menu is about to show, the starting status text, and how a catalog handed in from outside waits
 * while a modal dialog or a popup menu is open. It also checks that disc views survive a catalog
 * replaced while their menu is open, and that the window size carries over to a new window. The
 * helpers prepare a one-folder disc and show the window. They queue work on a zero-delay timer
 * before a popup opens, so the work runs while that popup is active, and they open the first tab's
 * context menu.
 */
#include "GuiTest.h"
#include "SampleCatalog.h"
#include "TestWindow.h"
#include "storage/CatalogFile.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/DiscTreeModel.h"
#include "views/DiscTreeView.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>

using namespace qb;
using app::Command;
using views::CDiscTabView;

namespace {

// Gives the first collection a disc with one folder and shows its tab.
CDiscTabView* showOneDisc(guitest::TestWindow& t)
{
    model::Disc disc;
    disc.setName("Disc");
    // append returns the new node, so the file below goes inside the folder; the tree is finished
    // before the disc is moved into the catalog.
    const auto folder = disc.tree.append(model::DiscTree::None, "folder", 1, 1);
    disc.tree.append(folder, "file.txt", 3, 3);
    disc.tree.finish();
    t.edit([&disc](model::Catalog& catalog) { catalog.collection(0).discs.push_back(std::move(disc)); });
    CDiscTabView* view = t.window->discView(0);
    t.window->show();
    // Returns null when the window never becomes exposed, so callers check the result before using
    // the view.
    return QTest::qWaitForWindowExposed(t.window.get()) ? view : nullptr;
}

// Runs the work inside the loop of the menu that opens next, then closes
// the menu if it is still there.
void whileMenuIsOpen(std::function<void()> work)
{
    QTimer::singleShot(0, qApp, [work = std::move(work)] {
        // A failed QVERIFY only returns from this lambda, recording the failure and skipping the
        // work when no popup is active.
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        work();
        // Closing the popup afterwards means no popup is left active for the test's later checks.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
}

void openTabMenu(CDiscTabView* view)
{
    QTabBar* tabs = view->tabWidget()->tabBar();
    // Emitting the context menu signal at the centre of tab 0 opens that tab's menu without a real
    // mouse click.
    emit tabs->customContextMenuRequested(tabs->tabRect(0).center());
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void toolBarKeepsItsOrder()
    {
        guitest::TestWindow t;
        auto* bar = t.window->findChild<QToolBar*>();
        QStringList order;
        // Separators are recorded as "|", so the joined string shows both the texts and where the
        // groups break; the comparison is exact, spacing included.
        for (QAction* item : bar->actions())
            order << (item->isSeparator() ? QStringLiteral("|") : item->text());
        QCOMPARE(order.join(QLatin1Char(',')),
                 QStringLiteral("New Catalog,Open Catalog,Save,|,Scan CD,Series naming,|,Select CDRom,"
                                "Folder select,|,Debtors,|,Search,|, Setup,|,Add category"));
        QVERIFY(t.window->action(Command::SeriesNaming)->isCheckable());
        QVERIFY(!t.window->action(Command::SeriesNaming)->isChecked()); // starts released
        QCOMPARE(t.window->action(Command::Save)->toolTip(), QStringLiteral("Save current catalog"));
    }

    void menusFollowTheirRulesWhenShown()
    {
        guitest::TestWindow t;
        QStringList menus;
        for (QAction* menu : t.window->menuBar()->actions())
            menus << menu->text();
        QCOMPARE(menus,
                 (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&Options"),
                              QStringLiteral("&Tools"), QStringLiteral("&Language"), QStringLiteral("&?")}));
        // Menu 4 is "&Language" in the list just checked; emitting its aboutToShow runs the
        // enabling rules without putting the menu on screen.
        emit t.window->menuBar()->actions().at(4)->menu()->aboutToShow();
        QVERIFY(!t.window->action(Command::LanguageEnglish)->isEnabled()); // the language in force
        QVERIFY(t.window->action(Command::HelpTopics)->isEnabled());
        QVERIFY(t.window->action(Command::Setup)->isEnabled());
        QVERIFY(t.window->action(Command::Debtors)->isEnabled());
        QVERIFY(t.window->action(Command::Search)->isEnabled());
        QVERIFY(t.window->action(Command::ExportHtml)->isEnabled());
        QVERIFY(t.window->action(Command::Compare)->isEnabled());
        QVERIFY(t.window->action(Command::SelectDrive)->isEnabled());
        QVERIFY(t.window->action(Command::FolderAsDisc)->isEnabled());
        QVERIFY(!t.window->action(Command::ScanDisc)->isEnabled()); // no drive chosen yet
        QVERIFY(t.window->action(Command::AddCategory)->isEnabled());
    }

    void statusBarStartsWithTheDriveText()
    {
        guitest::TestWindow t;
        QCOMPARE(t.window->statusText(), QStringLiteral("\t- CD Drive is not selected -"));
        QCOMPARE(t.window->selectedDrive(), -1);
        QCOMPARE(t.window->windowTitle(), QStringLiteral("Quillerbrooke v1.121"));
    }

    void catalogHandedOverWaitsForTheOpenQuestion()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("handed.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        t.window->show();
        QDialog question(t.window.get());
        question.setModal(true);
        question.show();

        t.window->activateFromOutside(file);
        // Waiting 400 ms gives a load time to happen, so hasFile still being false shows it is
        // held back; QTRY_VERIFY then polls until the load follows the close.
        QTest::qWait(400);
        QVERIFY(!t.document().hasFile());
        question.close();
        QTRY_VERIFY(t.document().hasFile());
    }

    void catalogHandedOverWaitsForAnOpenMenu()
    {
        guitest::TestWindow t;
        const QString file = t.path(QStringLiteral("handed.sav"));
        model::Catalog written = guitest::catalogWithStoredIcons();
        storage::CatalogFile::save(written, guitest::TestWindow::toPath(file));
        CDiscTabView* view = showOneDisc(t);
        QVERIFY(view != nullptr);
        t.questions.answers.push_back(app::Answer::No); // the disc is not kept

        // loadedWhileOpen starts true and ran false, so the test fails if the queued work never
        // runs instead of passing by default.
        bool loadedWhileOpen = true;
        bool ran = false;
        whileMenuIsOpen([&t, &file, &loadedWhileOpen, &ran] {
            t.window->activateFromOutside(file);
            QTest::qWait(400);
            loadedWhileOpen = t.document().hasFile();
            ran = true;
        });
        openTabMenu(view); // the menu does not block
        QTRY_VERIFY(ran);
        QVERIFY(!loadedWhileOpen);
        QTRY_VERIFY(t.document().hasFile());
    }

    void menusOutliveTheCatalogBeingReplacedUnderThem()
    {
        guitest::TestWindow t;
        // QPointer turns null when the view is deleted, so the test can wait for the old view to
        // go without using a dangling pointer.
        QPointer<CDiscTabView> view = showOneDisc(t);
        QVERIFY(view != nullptr);
        const auto replace = [&t] { t.document().newCatalog(model::Catalog::createDefault()); };

        whileMenuIsOpen(replace);
        openTabMenu(view);
        QTRY_VERIFY(view.isNull());

        view = showOneDisc(t);
        QPointer<views::CDiscTreePage> page = view->page(0);
        whileMenuIsOpen(replace);
        // The second round opens the tree's item menu for node 0 of the first page, at a point 5,5
        // inside the page, instead of the tab menu.
        emit page->tree()->itemMenuRequested(page->treeModel()->indexOf(0), page->mapToGlobal(QPoint(5, 5)));
        QTRY_VERIFY(page.isNull());
        QCOMPARE(t.window->discView(0)->tabCount(), 0);
    }

    void windowSizeIsRemembered()
    {
        guitest::TestWindow t;
        t.window->show();
        t.window->resize(640, 470);
        QTRY_COMPARE(t.window->size(), QSize(640, 470));
        t.questions.answers.push_back(app::Answer::No);
        QVERIFY(t.window->close());

        // A second window on the same environment must come up at the size the first had when it
        // closed.
        app::CMainDlg again(t.environment, 1);
        QCOMPARE(again.size(), QSize(640, 470));
    }
};

QB_GUI_TEST(MainWindowTest)
#include "MainWindowTest.moc"
