/*
 * Drives CDiscTreePage with a catalog built in memory and checks what it shows and emits: the
 * statistics text and tooltips, file comments in the info pane, the item menu, which names count
 * as described, mouse and key handling on the tree, key handling inside a dialog, and the
 * splitter's limits. Each test builds a fresh catalog with pageCatalog and a page on its first
 * collection and first disc, so no state passes from one test to the next. The page shows what the
 * catalog holds, so a test can edit comments in place and then call commentsChanged before asking
 * the page again.
 */
#include "DiscFixtures.h"
#include "GuiTest.h"
#include "views/CDiscTreePage.h"
#include "views/DiscText.h"
#include "views/DiscTreeModel.h"
#include "views/DiscTreeView.h"

#include <QDialog>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QVBoxLayout>

using namespace qb;
using model::DiscTree;

namespace {

// A catalog whose first collection holds one disc:
//   Tools/ (readme.ME, notes.text), song.MP3, old (a folder of an older writer)
model::Catalog pageCatalog()
{
    model::Catalog catalog = model::Catalog::createDefault();
    model::Disc disc;
    disc.setName("Disc");
    // The \r\n here is expected back as a plain \n in every text the page builds from this
    // comment.
    disc.comment = "Burnt\r\nin 2003";
    const auto tools = disc.tree.append(DiscTree::None, "Tools", 1, 1);
    disc.tree.append(tools, "readme.ME", 3, 3);
    disc.tree.append(tools, "notes.text", 3, 3);
    disc.tree.append(DiscTree::None, "song.MP3", 3, 3);
    disc.tree.append(DiscTree::None, "old", 0, 1);
    // Every tree in these tests is finished after its last append and before any page or model
    // sees it.
    disc.tree.finish();
    catalog.collection(0).discs.push_back(std::move(disc));
    return catalog;
}

// Builds the item menu for a node with no parent widget. The unique_ptr deletes the menu on
// return, so only the action texts, in order, are kept.
QStringList menuTexts(views::CDiscTreePage& page, DiscTree::Index node)
{
    std::unique_ptr<QMenu> menu(page.createItemMenu(node, nullptr));
    QStringList texts;
    for (QAction* item : menu->actions())
        texts << item->text();
    return texts;
}

// As a mouse does it: a click, then the double click.
void doubleClick(views::DiscTreeView* tree, QPoint at)
{
    // The single click first gives the view the same sequence of events a real mouse sends before
    // its double click.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class DiscPageTest : public QObject
{
    Q_OBJECT

private slots:
    void discTextCountsFoldersAndFiles()
    {
        model::Catalog catalog = pageCatalog();
        views::CDiscTreePage page(catalog, 0, 0);
        // The tree has five nodes, and only four are counted: one folder and three files. The
        // comment follows, with its \r\n turned into \n.
        const QString expected =
            QStringLiteral("\nFolders : 1\n\nFiles : 3\n\nCD Comments:\n\nBurnt\nin 2003");
        QCOMPARE(page.discText(), expected);
        QCOMPARE(page.infoText(), expected);
        // The viewport tooltip uses its own layout, with a header and a dashed rule. The model's
        // first top-level row must give this same tooltip.
        QCOMPARE(page.tree()->viewport()->toolTip(),
                 QStringLiteral("-- Statistics --\nFolders : 1\nFiles : 3\n---------------\n"
                                "CD Comments:\n\nBurnt\nin 2003"));
        QCOMPARE(page.treeModel()->index(0, 0).data(Qt::ToolTipRole).toString(),
                 page.tree()->viewport()->toolTip());
    }

    void fileCommentsAreAddedReplacedAndEmptied()
    {
        model::Catalog catalog = pageCatalog();
        views::CDiscTreePage page(catalog, 0, 0);
        const model::ItemKey readme{1, 1};

        // Node 1 is readme.ME. With no stored comment, the info pane still adds a fixed tail to
        // the disc text.
        page.showItemDetails(1);
        QCOMPARE(page.infoText(), page.discText() + QStringLiteral("\n \n\n"));

        // The page shows what the catalog holds; the document changes it.
        auto& comments = catalog.collection(0).discs[0].fileComments;
        // The comment is keyed by depth and position, here {1, 1} for readme.ME. commentsChanged
        // is called before the page is asked again.
        comments.push_back({readme.depth, readme.position, "second\r\nline"});
        page.commentsChanged();
        QCOMPARE(page.showItemDetails(1), readme);
        QCOMPARE(page.infoText(), page.discText() + QStringLiteral("\n\nFile comment: second\nline\n\n"));

        // An emptied comment still shows its label with no text, unlike a node with no comment at
        // all. Asking for None gives a default key.
        comments[0].text.clear();
        page.commentsChanged();
        page.showItemDetails(1);
        QCOMPARE(page.infoText(), page.discText() + QStringLiteral("\n\nFile comment: \n\n"));
        QCOMPARE(page.showItemDetails(DiscTree::None), model::ItemKey{});
    }

    void itemMenuOffersShowDetailForDescribedFiles()
    {
        model::Catalog catalog = pageCatalog();
        views::CDiscTreePage page(catalog, 0, 0);
        // readme.ME and song.MP3 get Show detail while notes.text does not, so case does not
        // matter but the whole extension has to match.
        QCOMPARE(menuTexts(page, 1), (QStringList{QStringLiteral("Comment"), QStringLiteral("Show detail")}));
        QCOMPARE(menuTexts(page, 2), QStringList{QStringLiteral("Comment")});
        QCOMPARE(menuTexts(page, 3), (QStringList{QStringLiteral("Comment"), QStringLiteral("Show detail")}));

        QSignalSpy details(&page, &views::CDiscTreePage::detailsRequested);
        // Triggering the second action on song.MP3 must emit detailsRequested once, with its key
        // {0, 3}.
        std::unique_ptr<QMenu> menu(page.createItemMenu(3, nullptr));
        menu->actions().at(1)->trigger();
        QCOMPARE(details.size(), 1);
        QCOMPARE(details.at(0).at(0).value<model::ItemKey>(), (model::ItemKey{0, 3}));
    }

    void detailEndingsFollowTheirRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byEnding");
        QTest::addColumn<bool>("byExtension");
        // Both checks must agree on every row. A known ending after the last dot counts in any
        // case. A longer extension does not count, nor a name without a dot, a known ending
        // followed by another extension, or a bare ending.
        QTest::newRow("text") << QStringLiteral("a.TXT") << true << true;
        QTest::newRow("me") << QStringLiteral("read.me") << true << true;
        QTest::newRow("excl") << QStringLiteral("x.!!!") << true << true;
        QTest::newRow("cab") << QStringLiteral("setup.cab") << true << true;
        QTest::newRow("longer extension") << QStringLiteral("notes.text") << false << false;
        QTest::newRow("ending without dot") << QStringLiteral("archive") << false << false;
        QTest::newRow("dot inside") << QStringLiteral("a.mp3.bak") << false << false;
        QTest::newRow("no extension") << QStringLiteral("mp3") << false << false;
    }

    void detailEndingsFollowTheirRules()
    {
        QFETCH(QString, name);
        QFETCH(bool, byEnding);
        QFETCH(bool, byExtension);
        QCOMPARE(views::hasDetailEnding(name), byEnding);
        QCOMPARE(views::hasDetailExtension(name), byExtension);
    }

    void mouseOnTheTreeFollowsTheRules()
    {
        model::Catalog catalog = pageCatalog();
        views::CDiscTreePage page(catalog, 0, 0);
        page.resize(500, 300);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        views::DiscTreeView* tree = page.tree();
        tree->expandAll();
        QSignalSpy selected(&page, &views::CDiscTreePage::itemSelected);
        QSignalSpy details(&page, &views::CDiscTreePage::detailsRequested);
        QSignalSpy menus(tree, &views::DiscTreeView::itemMenuRequested);

        // A click a third of the width left of centre must emit itemSelected once, with key {1,
        // 1}, and make node 1 the selected node.
        const QRect readme = tree->visualRect(page.treeModel()->indexOf(1));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          readme.center() - QPoint(readme.width() / 3, 0));
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).value<model::ItemKey>(), (model::ItemKey{1, 1}));
        QCOMPARE(page.selectedNode(), 1);

        // A double click on a file asks for its details once.
        doubleClick(tree, readme.topLeft() + QPoint(30, 3));
        QCOMPARE(details.size(), 1);

        // A double click on a folder opens or closes it instead.
        const QModelIndex tools = page.treeModel()->indexOf(0);
        const QRect folder = tree->visualRect(tools);
        // expandAll opened Tools, so this double click closes it and no second details request is
        // made.
        doubleClick(tree, folder.topLeft() + QPoint(30, 3));
        QCOMPARE(details.size(), 1);
        QVERIFY(!tree->isExpanded(tools));

        // A context menu on the empty area below the last row must request no item menu.
        const QPoint below(20, tree->viewport()->height() - 5);
        QContextMenuEvent empty(QContextMenuEvent::Mouse, below, tree->viewport()->mapToGlobal(below));
        QApplication::sendEvent(tree->viewport(), &empty);
        QCOMPARE(menus.size(), 0);

        // Keys move the selection and report each item.
        const auto reported = selected.size();
        tree->setFocus();
        // After the double click, Tools is the current row and is closed. Down therefore skips its
        // children, lands on song.MP3 and reports {0, 3}.
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(selected.size(), reported + 1);
        QCOMPARE(selected.last().at(0).value<model::ItemKey>(), (model::ItemKey{0, 3}));
    }

    void enterAndEscapeCloseNothing()
    {
        model::Catalog catalog = pageCatalog();
        QDialog dialog;
        // The layout makes the dialog the page's parent, which deletes it. Putting the page in a
        // dialog lets Return, Enter and Escape reach the dialog's own handling.
        auto* page = new views::CDiscTreePage(catalog, 0, 0);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(page);
        bool escapeShortcut = false;
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &dialog);
        connect(escape, &QShortcut::activated, &dialog, [&escapeShortcut] { escapeShortcut = true; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // On both the tree and the info edit, none of the three keys may close the dialog, and
        // Escape must not trigger the dialog's shortcut either.
        for (QWidget* target :
             {static_cast<QWidget*>(page->tree()), static_cast<QWidget*>(page->infoEdit())}) {
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QTest::keyClick(target, Qt::Key_Enter);
            QTest::keyClick(target, Qt::Key_Escape);
            QVERIFY(dialog.isVisible());
        }
        QVERIFY(!escapeShortcut);
    }

    void splitterKeepsBothSides()
    {
        model::Catalog catalog = pageCatalog();
        views::CDiscTreePage page(catalog, 0, 0);
        page.resize(400, 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Even when one side is set to zero, the splitter leaves it at least 20 pixels, so neither
        // pane can vanish.
        page.splitter()->setSizes({400, 0});
        QVERIFY(page.splitter()->sizes().at(1) >= 20);
        page.splitter()->setSizes({0, 400});
        QVERIFY(page.splitter()->sizes().at(0) >= 20);
    }
};

QB_GUI_TEST(DiscPageTest)
#include "DiscPageTest.moc"
