/*
 * Lists possible duplicates as a two-column table of title and list name. Each hit holds a list
 * number and a row number into the catalog's entry lists, and data looks both up on every call, so
 * a hit whose list or row is gone shows empty text. setHits replaces all hits at once with a model
 * reset.
 */
#include "views/DuplicatesModel.h"

#include "features/lists/EntryListOperations.h"
#include "toolkit/StoredText.h"

namespace qb::views {

DuplicatesModel::DuplicatesModel(const model::Catalog& catalog, QObject* parent)
    : QAbstractTableModel(parent), m_catalog(catalog)
{
}

void DuplicatesModel::setHits(std::vector<features::DuplicateHit> hits)
{
    beginResetModel();
    m_hits = std::move(hits);
    endResetModel();
}

QString DuplicatesModel::title(int row) const
{
    // Goes through data, so the title gets the same bounds checks and is empty for a stale hit.
    return data(index(row, 0)).toString();
}

int DuplicatesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_hits.size());
}

int DuplicatesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant DuplicatesModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || static_cast<std::size_t>(index.row()) >= m_hits.size())
        return {};
    const features::DuplicateHit& hit = m_hits[static_cast<std::size_t>(index.row())];
    // A list number at or beyond the catalog's count yields no value in either column.
    if (hit.list >= features::entryListCount(m_catalog))
        return {};
    const model::EntryList& list = m_catalog.other().lists[hit.list];
    if (index.column() == 1)
        return toolkit::fromStored(list.name());
    // A vanished row, or one with no texts, shows an empty title; the first text of a row is its
    // title.
    if (hit.row >= list.rows().size() || list.rows()[hit.row].texts.empty())
        return QString();
    return toolkit::fromStored(list.rows()[hit.row].texts[0]);
}

QVariant DuplicatesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Section 0 is the title and any other section is the category.
    return section == 0 ? tr("Title") : tr("Category");
}

} // namespace qb::views
