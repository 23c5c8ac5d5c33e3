/*
 * Keeps the search box's hits in one flat vector and shows them as a four-column table. clear
 * resets the whole model, while append adds each streamed batch at the end with row-insert
 * notices, so an attached view keeps its selection and scroll position as hits arrive. cell picks
 * each column's text depending on whether the hit is an "Other" entry or a disc item, and data
 * adds a folder or file icon to a disc item's name.
 */
#include "app/search/QuickSearchModel.h"

#include "toolkit/Artwork.h"

namespace qb::app {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// An entry hit has no disc, so its Disc column stays empty. A disc hit fills all four columns from
// its shown-disc data.
QString cell(const QuickHit& hit, int column)
{
    if (hit.entry) {
        switch (column) {
        case QuickSearchModel::Name:
            return text(hit.entryHit.title);
        case QuickSearchModel::Path:
            return text(hit.entryHit.listName);
        case QuickSearchModel::Category:
            return text(hit.categoryName);
        default:
            return {};
        }
    }
    switch (column) {
    case QuickSearchModel::Name:
        return text(hit.disc.hit.name);
    case QuickSearchModel::Path:
        return text(hit.disc.hit.path);
    case QuickSearchModel::Disc:
        return text(hit.disc.discName);
    case QuickSearchModel::Category:
        return text(hit.disc.categoryName);
    default:
        return {};
    }
}

} // namespace

QuickSearchModel::QuickSearchModel(QObject* parent)
    : QAbstractTableModel(parent), m_folderIcon(toolkit::ownIcon(QStringLiteral("tree-folder"))),
      m_fileIcon(toolkit::ownIcon(QStringLiteral("tree-file")))
{
}

void QuickSearchModel::clear()
{
    beginResetModel();
    m_hits.clear();
    endResetModel();
}

// An empty batch returns early, because beginInsertRows with a last row below the first is not a
// valid range.
void QuickSearchModel::append(std::vector<QuickHit> hits)
{
    if (hits.empty())
        return;
    const int first = static_cast<int>(m_hits.size());
    // With 5 hits held and 3 arriving, rows 5 to 7 are announced before the vector grows.
    beginInsertRows({}, first, first + static_cast<int>(hits.size()) - 1);
    m_hits.insert(m_hits.end(), std::make_move_iterator(hits.begin()), std::make_move_iterator(hits.end()));
    endInsertRows();
}

int QuickSearchModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_hits.size());
}

int QuickSearchModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant QuickSearchModel::data(const QModelIndex& index, int role) const
{
    // Rows beyond the vector, for example from an index taken before clear, give an empty value
    // instead of reading past the end.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const QuickHit& hit = m_hits[static_cast<std::size_t>(index.row())];
    // Only disc items get an icon, and only in the name column; entries have none.
    if (role == Qt::DecorationRole && index.column() == Name && !hit.entry)
        return hit.disc.hit.folder ? m_folderIcon : m_fileIcon;
    // The tooltip repeats the display text, so a cell cut off by its column width can still be
    // read in full.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return cell(hit, index.column());
    return {};
}

QVariant QuickSearchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Name:
        return tr("Name");
    case Path:
        return tr("Path");
    case Disc:
        return tr("Disc");
    case Category:
        return tr("Category");
    default:
        return {};
    }
}

} // namespace qb::app
