/*
 * Table model behind a result window, in one of three layouts. It holds either disc hits or entry
 * hits. Each setter resets the model, filling one vector and emptying the other, and setLayout
 * empties both. rowCount reads the vector the layout names, and columnCount gives 3, 4 or 2
 * columns to match. data hands each cell to discCell or entryCell, which build its text only when
 * the view asks.
 */
#include "app/search/SearchResultModel.h"

#include "toolkit/Artwork.h"

namespace qb::app {

namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

SearchResultModel::SearchResultModel(Layout layout, QObject* parent)
    : QAbstractTableModel(parent), m_layout(layout),
      m_folderIcon(toolkit::ownIcon(QStringLiteral("tree-folder"))),
      m_fileIcon(toolkit::ownIcon(QStringLiteral("tree-file")))
{
}

// Both vectors are emptied, because rows filled under the old layout need not fit the new columns.
void SearchResultModel::setLayout(Layout layout)
{
    beginResetModel();
    m_layout = layout;
    m_discHits.clear();
    m_entryHits.clear();
    endResetModel();
}

void SearchResultModel::setDiscHits(std::vector<features::ShownDiscHit> hits)
{
    beginResetModel();
    m_discHits = std::move(hits);
    m_entryHits.clear();
    endResetModel();
}

// The entry icon is stored with the hits and shown on every row's first column.
void SearchResultModel::setEntryHits(std::vector<features::EntrySearchHit> hits, const QIcon& entryIcon)
{
    beginResetModel();
    m_entryHits = std::move(hits);
    m_discHits.clear();
    m_entryIcon = entryIcon;
    endResetModel();
}

int SearchResultModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Only the Entries layout reads the entry vector; both disc layouts read the disc vector.
    const std::size_t rows = m_layout == Layout::Entries ? m_entryHits.size() : m_discHits.size();
    return static_cast<int>(rows);
}

int SearchResultModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Entries leaves the switch by break, so the function always ends on a return with 2 columns.
    switch (m_layout) {
    case Layout::DiscList:
        return 3;
    case Layout::DiscSheet:
        return 4;
    case Layout::Entries:
        break;
    }
    return 2;
}

QVariant SearchResultModel::data(const QModelIndex& index, int role) const
{
    // Indexes past the current rows give an empty value, so the vectors are never read out of
    // range.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (m_layout == Layout::Entries)
        return entryCell(m_entryHits[row], index.column(), role);
    return discCell(m_discHits[row], index.column(), role);
}

// A hit inside a file's stored text shows where: the member of the archive,
// or the line of the description.
QString SearchResultModel::nameCell(const features::DiscSearchHit& hit) const
{
    if (hit.textLine > 0)
        return tr("%1, line %2: %3").arg(text(hit.name), QString::number(hit.textLine), text(hit.textMatch));
    if (!hit.textMatch.empty())
        return tr("%1, member %2").arg(text(hit.name), text(hit.textMatch));
    return text(hit.name);
}

QVariant SearchResultModel::discCell(const features::ShownDiscHit& shown, int column, int role) const
{
    // The first column gets a folder or file icon for every role that asks for decoration; other
    // roles past this point need display or tooltip.
    if (role == Qt::DecorationRole && column == 0)
        return shown.hit.folder ? m_folderIcon : m_fileIcon;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (column) {
    case 0:
        return nameCell(shown.hit);
    case 1:
        return text(shown.hit.path);
    case 2:
        return text(shown.discName);
    // Column 3 exists only in the sheet's 4 columns; the list's 3 columns never ask for it.
    case 3:
        return text(shown.categoryName);
    default:
        return {};
    }
}

QVariant SearchResultModel::entryCell(const features::EntrySearchHit& hit, int column, int role) const
{
    if (role == Qt::DecorationRole && column == 0)
        return m_entryIcon;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // The title goes in column 0 and the list name in column 1. Any other column is empty.
    if (column == 0)
        return text(hit.title);
    if (column == 1)
        return text(hit.listName);
    return {};
}

QVariant SearchResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (m_layout == Layout::Entries)
        return section == 0 ? tr("Title") : tr("Category");
    // Sections 0 to 2 are shared by both disc layouts, and the default gives section 3's
    // "Category" on the sheet.
    switch (section) {
    case 0:
        return tr("File ( folder ) ");
    case 1:
        return tr("Path");
    case 2:
        return m_layout == Layout::DiscSheet ? tr("CD ") : tr("CD");
    default:
        return tr("Category");
    }
}

} // namespace qb::app
