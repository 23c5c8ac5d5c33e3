#pragma once

#include "model/DiscTree.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

namespace qb::views {

// The flat disc tree as an item model for a QTreeView. Nothing is copied or
// built per node: an index carries the node's position in the tree, and only
// the folders whose children are asked for by row get a small table of their
// children's positions (and only when those children are not contiguous).
class DiscTreeModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    using Index = model::DiscTree::Index;
    // The tree is looked up on every call: the disc it belongs to may move
    // within the catalog's vectors.
    using TreeSource = std::function<const model::DiscTree&()>;

    explicit DiscTreeModel(TreeSource tree, QObject* parent = nullptr);

    const model::DiscTree& tree() const { return m_tree(); }
    // Call after the tree was replaced (the document reports it then): the
    // views start afresh, and what they ask meanwhile is answered from the
    // new tree.
    void aboutToReplaceTree();
    void treeReplaced();
    void setToolTipText(const QString& text) { m_toolTip = text; }

    Index nodeOf(const QModelIndex& index) const;
    QModelIndex indexOf(Index node) const;

    // Nodes stepped over while finding children by row; tells tests that
    // showing a level did not walk the whole tree.
    std::size_t nodesVisited() const { return m_visited; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Index childAt(Index parent, int row) const;
    const std::vector<Index>& childTable(Index parent) const;

    TreeSource m_tree;
    QString m_toolTip;
    std::array<QIcon, 4> m_icons; // by the node's image number
    mutable std::unordered_map<Index, std::vector<Index>> m_children;
    mutable std::size_t m_visited = 0;
};

} // namespace qb::views
