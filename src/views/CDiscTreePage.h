#pragma once

#include "model/Catalog.h"
#include "model/ItemKey.h"
#include "views/DiscText.h"

#include <QWidget>
#include <optional>

class QGroupBox;
class QItemSelectionModel;
class QMenu;
class QPlainTextEdit;
class QSplitter;

namespace qb::views {

class DiscTreeModel;
class DiscTreeView;

// One disc on its tab: the folder tree on the left, the "Info" box with the
// disc's figures, its comment and the selected file's comment on the right.
// The page shows the disc as the catalog holds it; the disc is found by its
// collection and position, which the view keeps up to date.
class CDiscTreePage final : public QWidget
{
    Q_OBJECT

public:
    using Index = model::DiscTree::Index;

    // The page reads its disc from the catalog; it never changes it.
    CDiscTreePage(const model::Catalog& catalog, std::size_t collection, int position,
                  QWidget* parent = nullptr);
    ~CDiscTreePage() override;

    void setLocation(std::size_t collection, int position);
    std::size_t collection() const { return m_collection; }
    int position() const { return m_position; }
    const model::Disc& disc() const;

    // The tree view with its model: the page attaches the model when the
    // tree is first drawn or its view is asked for, so the trees of discs
    // nobody looks at are never built.
    DiscTreeView* tree();
    DiscTreeModel* treeModel() const { return m_model; }
    QPlainTextEdit* infoEdit() const { return m_info; }
    QSplitter* splitter() const { return m_splitter; }

    // Call around replacing the disc's tree: the view starts afresh.
    void aboutToReplaceTree();
    void treeReplaced();
    // Counts the tree again and shows the disc text.
    void refreshDiscText();
    QString discText() const { return m_discText; }
    QString infoText() const;
    void appendInfo(const QString& text);

    // Shows the item's details in the info box and returns its key; no item
    // (None) shows the disc text with the blank line and gives (-1, -1).
    model::ItemKey showItemDetails(Index node);
    std::optional<QString> fileComment(const model::ItemKey& key) const;
    // The disc's comments changed: the disc text and the details shown are
    // made again.
    void commentsChanged();

    Index selectedNode() const;
    // The selected item, or the first top-level item when none is.
    Index selectedOrFirstNode() const;
    // Makes the item visible, selects it and gives the tree the focus.
    void selectNode(Index node);

    // The item menu: "Comment", and "Show detail" for described files.
    QMenu* createItemMenu(Index node, QWidget* parent);

signals:
    // The page showed an item's details; the view adds what it knows.
    void itemSelected(qb::model::ItemKey key);
    void detailsRequested(qb::model::ItemKey key);
    void commentRequested(qb::model::ItemKey key);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attachModel();
    const model::DiscTree& shownTree() const;
    void handleItem(Index node);
    void showItemMenu(Index node, QPoint globalPos);

    const model::Catalog& m_catalog;
    std::size_t m_collection;
    int m_position;
    DiscFigures m_figures;
    QString m_discText;

    DiscTreeModel* m_model;
    QItemSelectionModel* m_selection; // the view's, once the model is attached
    DiscTreeView* m_tree;
    QSplitter* m_splitter;
    QGroupBox* m_infoBox;
    QPlainTextEdit* m_info;
};

} // namespace qb::views
