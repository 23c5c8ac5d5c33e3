/*
 * Presents a flat disc tree as a one-column Qt item model without copying nodes. Each index stores
 * the node's position plus one as its internal id, and nodeOf turns it back, checking it against
 * the tree as it is now. Rows are resolved by childAt: by plain arithmetic when a parent's
 * children lie side by side, otherwise through a per-parent table of child positions that is built
 * once by walking siblings and kept in m_children. That cache holds positions of one particular
 * tree, so aboutToReplaceTree and treeReplaced must wrap every tree swap.
 */
#include "views/DiscTreeModel.h"

#include "toolkit/Artwork.h"
#include "toolkit/StoredText.h"

namespace qb::views {

namespace {

// Internal ids are node positions plus one, so that 0 never names a node.
quintptr idOf(DiscTreeModel::Index node)
{
    return static_cast<quintptr>(node) + 1;
}

} // namespace

DiscTreeModel::DiscTreeModel(TreeSource tree, QObject* parent)
    : QAbstractItemModel(parent),
      m_tree(std::move(tree)), m_icons{toolkit::ownIcon(QStringLiteral("tree-disc")),
                                       toolkit::ownIcon(QStringLiteral("tree-folder")),
                                       toolkit::ownIcon(QStringLiteral("tree-folder-open")),
                                       toolkit::ownIcon(QStringLiteral("tree-file"))}
{
}

// The document reports a new tree after it took it: whatever a view asks
// during the reset is answered from that tree, never from tables of the old.
void DiscTreeModel::aboutToReplaceTree()
{
    m_children.clear();
    beginResetModel();
}

void DiscTreeModel::treeReplaced()
{
    // Tables built by queries made during the reset are dropped as well, so the cache starts empty
    // once views resume.
    m_children.clear();
    endResetModel();
}

DiscTreeModel::Index DiscTreeModel::nodeOf(const QModelIndex& index) const
{
    // Indexes made by another model are rejected, even if their ids would fall in range.
    if (!index.isValid() || index.model() != this)
        return model::DiscTree::None;
    const auto node = static_cast<Index>(index.internalId() - 1);
    // The range check also turns away ids left over from a larger tree, so a stale index yields
    // None instead of reading past the end.
    return node >= 0 && node < tree().size() ? node : model::DiscTree::None;
}

QModelIndex DiscTreeModel::indexOf(Index node) const
{
    if (node < 0 || node >= tree().size())
        return {};
    // The row is the one stored in the node, which must equal the row childAt finds for it;
    // parent() relies on this to build indexes Qt can match with those from index().
    return createIndex(tree().node(node).row, 0, idOf(node));
}

const std::vector<DiscTreeModel::Index>& DiscTreeModel::childTable(Index parent) const
{
    auto found = m_children.find(parent);
    if (found != m_children.end())
        return found->second;
    const model::DiscTree& t = tree();
    std::vector<Index> table;
    table.reserve(static_cast<std::size_t>(t.childCount(parent)));
    // Top-level nodes start at position 0 and a node's first child sits right after it; each child
    // is then reached by nextSibling until None. Example: a parent at 4 with children at 5, 8 and
    // 9 gets the table {5, 8, 9}.
    for (Index i = parent == model::DiscTree::None ? 0 : parent + 1; i != model::DiscTree::None;
         i = t.nextSibling(i)) {
        table.push_back(i);
        // Counts every child stepped over, so tests can see that only this level was walked.
        ++m_visited;
    }
    return m_children.emplace(parent, std::move(table)).first->second;
}

DiscTreeModel::Index DiscTreeModel::childAt(Index parent, int row) const
{
    const model::DiscTree& t = tree();
    const int count = t.childCount(parent);
    if (row < 0 || row >= count)
        return model::DiscTree::None;
    const Index first = parent == model::DiscTree::None ? 0 : parent + 1;
    // Children without children of their own lie side by side.
    const Index span = parent == model::DiscTree::None ? t.size() : t.node(parent).subtreeSize - 1;
    if (span == count)
        return first + row;
    // The first child always follows the parent directly, so row 0 never needs a table.
    if (row == 0)
        return first;
    const std::vector<Index>& table = childTable(parent);
    return static_cast<std::size_t>(row) < table.size() ? table[static_cast<std::size_t>(row)]
                                                        : model::DiscTree::None;
}

QModelIndex DiscTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // Only column 0 exists, and only column-0 indexes have children.
    if (column != 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const Index parentNode = parent.isValid() ? nodeOf(parent) : model::DiscTree::None;
    // An index that no longer names a node gets no children, instead of being read as the root.
    if (parent.isValid() && parentNode == model::DiscTree::None)
        return {};
    const Index node = childAt(parentNode, row);
    return node == model::DiscTree::None ? QModelIndex() : createIndex(row, 0, idOf(node));
}

QModelIndex DiscTreeModel::parent(const QModelIndex& child) const
{
    const Index node = nodeOf(child);
    if (node == model::DiscTree::None)
        return {};
    // indexOf yields an invalid index for any position outside the tree, which Qt reads as the
    // root.
    return indexOf(tree().node(node).parent);
}

int DiscTreeModel::rowCount(const QModelIndex& parent) const
{
    // Cells outside column 0 have no children.
    if (parent.column() > 0)
        return 0;
    if (!parent.isValid())
        return tree().childCount(model::DiscTree::None);
    const Index node = nodeOf(parent);
    return node == model::DiscTree::None ? 0 : tree().childCount(node);
}

int DiscTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool DiscTreeModel::hasChildren(const QModelIndex& parent) const
{
    // Answered from the stored child count, so asking whether a folder can expand builds no table.
    return rowCount(parent) > 0;
}

QVariant DiscTreeModel::data(const QModelIndex& index, int role) const
{
    const Index node = nodeOf(index);
    if (node == model::DiscTree::None)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return toolkit::fromStored(tree().name(node));
    case Qt::DecorationRole: {
        const int image = tree().node(node).image;
        // The icons are in the constructor's order; any image number outside 0 to 3 shows the file
        // icon.
        return m_icons[static_cast<std::size_t>(image >= 0 && image < 4 ? image : 3)];
    }
    case Qt::ToolTipRole:
        // Every node shows the same tip, and an empty text means none.
        return m_toolTip.isEmpty() ? QVariant() : QVariant(m_toolTip);
    default:
        return {};
    }
}

Qt::ItemFlags DiscTreeModel::flags(const QModelIndex& index) const
{
    if (nodeOf(index) == model::DiscTree::None)
        return Qt::NoItemFlags;
    // Items can be selected but not edited or dragged.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace qb::views
