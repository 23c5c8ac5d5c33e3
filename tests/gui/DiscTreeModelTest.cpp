/*
 * Checks DiscTreeModel, which presents a flat DiscTree as a Qt item model and reads that tree
 * through a callable returning the current one. The tests set a bound on how many nodes the model
 * visits in a very large tree. They compare every index with the tree's own parents and names
 * under QAbstractItemModelTester and check the item pictures. They also check that views asking
 * during the reset after a re-scan get answers from the new tree. Each tree is finished before a
 * model sees it, and it outlives that model.
 */
#include "views/DiscTreeModel.h"

#include "GuiTest.h"
#include "views/CDiscTabView.h"
#include "views/CDiscTreePage.h"
#include "views/DiscTreeView.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace qb;
using model::DiscTree;

namespace {

// folders x subfolders x files, each level under its own folder, so that
// the top level and the folders' children are not contiguous in the tree.
DiscTree wideTree(int folders, int subfolders, int files)
{
    // Nodes are appended depth first. Folder f sits at f * (1 + subfolders * (1 + files)), sub s
    // at its folder + 1 + s * (1 + files), and file i at its sub + 1 + i.
    DiscTree tree;
    for (int f = 0; f < folders; ++f) {
        const auto folder = tree.append(DiscTree::None, "folder" + std::to_string(f), 1, 1);
        for (int s = 0; s < subfolders; ++s) {
            const auto sub = tree.append(folder, "sub" + std::to_string(s), 1, 1);
            for (int i = 0; i < files; ++i)
                tree.append(sub, "file" + std::to_string(i) + ".txt", 3, 3);
        }
    }
    tree.finish();
    return tree;
}

} // namespace

class DiscTreeModelTest : public QObject
{
    Q_OBJECT

private slots:
    void largeDiscShowsItsFirstLevelWithoutWalkingTheTree()
    {
        // 20 * (1 + 10 * (1 + 999)) = 200,020.
        const DiscTree tree = wideTree(20, 10, 999); // 200,020 nodes
        QCOMPARE(tree.size(), 200'020);
        // The model keeps only the callable, so the tree must stay alive for as long as the model
        // does.
        views::DiscTreeModel model([&tree]() -> const DiscTree& { return tree; });
        views::DiscTreeView view;
        view.setModel(&model);
        view.resize(300, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QCOMPARE(model.rowCount(), 20);
        QCOMPARE(model.index(19, 0).data().toString(), QStringLiteral("folder19"));
        // Showing the twenty top-level rows touches fewer than 100 of the 200,020 nodes.
        QVERIFY(model.nodesVisited() < 100);

        // Opening a folder and one of its subfolders looks at their children only.
        const QModelIndex folder = model.index(3, 0);
        view.expand(folder);
        const QModelIndex sub = model.index(9, 0, folder);
        view.expand(sub);
        const QModelIndex last = model.index(998, 0, sub);
        QCOMPARE(last.data().toString(), QStringLiteral("file998.txt"));
        view.scrollTo(last);
        // Folder 3 starts at 3 * 10,001 = 30,003, sub 9 at 30,003 + 1 + 9 * 1,000 = 39,004, and
        // file 998 at 39,004 + 1 + 998 = 40,003. The whole visit still stays under 200 nodes
        // despite the 999 files.
        QCOMPARE(model.nodeOf(last), 3 * 10'001 + 1 + 9 * 1000 + 1 + 998);
        QVERIFY(model.nodesVisited() < 200);
    }

    void indexesAgreeWithTheFlatTree()
    {
        // The nodes are 0 a, 1 b, 2 c.txt, 3 d.txt, 4 e.txt, 5 f and 6 g.mp3.
        DiscTree tree;
        const auto a = tree.append(DiscTree::None, "a", 1, 1);
        const auto b = tree.append(a, "b", 1, 1);
        tree.append(b, "c.txt", 3, 3);
        tree.append(a, "d.txt", 3, 3);
        tree.append(DiscTree::None, "e.txt", 3, 3);
        const auto f = tree.append(DiscTree::None, "f", 1, 1);
        tree.append(f, "g.mp3", 3, 3);
        tree.finish();
        views::DiscTreeModel model([&tree]() -> const DiscTree& { return tree; });
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

        // Each index must map back to its node, have the same parent as in the tree and be rebuilt
        // from its row and parent. Top-level nodes have parent None, which maps to the invalid
        // index.
        for (DiscTree::Index i = 0; i < tree.size(); ++i) {
            const QModelIndex index = model.indexOf(i);
            QCOMPARE(model.nodeOf(index), i);
            QCOMPARE(model.parent(index), model.indexOf(tree.node(i).parent));
            QCOMPARE(model.index(index.row(), 0, model.parent(index)), index);
            QCOMPARE(index.data().toString(), QString::fromStdString(std::string(tree.name(i))));
        }
        // The top level holds a, e.txt and f. Row 2 is therefore f (node 5), row 3 is invalid, and
        // node 4 has no children.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.nodeOf(model.index(2, 0)), f);
        QVERIFY(!model.index(3, 0).isValid());
        QVERIFY(model.hasChildren(model.indexOf(a)));
        QVERIFY(!model.hasChildren(model.indexOf(4)));
        QCOMPARE(model.nodeOf(QModelIndex()), DiscTree::None);
    }

    void folderAndFileItemsGetTheirPictures()
    {
        DiscTree tree;
        const auto folder = tree.append(DiscTree::None, "folder", 1, 1);
        tree.append(folder, "file", 3, 3);
        tree.append(DiscTree::None, "odd", 42, 42);
        tree.finish();
        views::DiscTreeModel model([&tree]() -> const DiscTree& { return tree; });
        // Compares icons by rendering each one to a 16 by 16 image.
        const auto key = [&model](DiscTree::Index i) {
            return model.indexOf(i).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        };
        QVERIFY(key(0) != key(1));
        QCOMPARE(key(2), key(1)); // unknown pictures show as files
    }

    void viewsAskingDuringTheResetMeetAValidTree()
    {
        model::Catalog catalog = model::Catalog::createDefault();
        model::Disc disc;
        disc.tree = wideTree(2, 1, 1);
        catalog.collection(0).discs.push_back(std::move(disc));
        views::CDiscTabView view(catalog, 0);
        // This is the model of the page the tab view built for the one disc.
        views::DiscTreeModel* model = view.page(0)->treeModel();
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("folder1")); // the top level is cached

        QStringList seen;
        // Reads every top-level row while the reset is being announced, when views may still ask
        // the model.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, model, [model, &seen] {
            for (int row = 0; row < model->rowCount(); ++row)
                seen << model->index(row, 0).data().toString();
        });
        // The tree is replaced in the catalog before discChanged is called, which is the order the
        // document uses.
        catalog.collection(0).discs[0].tree = wideTree(5, 1, 1);
        view.discChanged(document::Change::ofDisc(document::ChangeKind::DiscRescanned, 0, 0));
        // The document reports a re-scan after it: what a view asks during
        // the reset is answered from the new tree, never from a stale one.
        QVERIFY(!seen.isEmpty());
        for (const QString& name : seen)
            QVERIFY(name.startsWith(QStringLiteral("folder")));
        QCOMPARE(model->rowCount(), 5);
        QCOMPARE(model->index(4, 0).data().toString(), QStringLiteral("folder4"));
    }
};

QB_GUI_TEST(DiscTreeModelTest)
#include "DiscTreeModelTest.moc"
