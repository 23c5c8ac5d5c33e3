/*
 * Shows one of the catalog's entry lists, chosen by number, as a table. Nothing is cached: each
 * call looks the list up again through entries(), so rows are read where they are stored, and a
 * number past the last list gives an empty table. setList and refresh only reset views, so they
 * must be called whenever the list number changes or the list's rows or columns change.
 */
#include "views/EntryListModel.h"

#include "features/lists/EntryListOperations.h"
#include "toolkit/StoredText.h"

namespace qb::views {

EntryListModel::EntryListModel(const model::Catalog& catalog, std::size_t list, QObject* parent)
    : QAbstractTableModel(parent), m_catalog(catalog), m_list(list)
{
}

void EntryListModel::setList(std::size_t list)
{
    beginResetModel();
    m_list = list;
    endResetModel();
}

void EntryListModel::refresh()
{
    beginResetModel();
    // An empty reset pair is enough because the model holds no copy of the rows; views simply read
    // everything again.
    endResetModel();
}

const model::EntryList* EntryListModel::entries() const
{
    // Every caller treats the null result as an empty list with no rows, columns or headers.
    if (m_list >= features::entryListCount(m_catalog))
        return nullptr;
    return &m_catalog.other().lists[m_list];
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    const auto* list = entries();
    return parent.isValid() || list == nullptr ? 0 : static_cast<int>(list->rows().size());
}

int EntryListModel::columnCount(const QModelIndex& parent) const
{
    const auto* list = entries();
    return parent.isValid() || list == nullptr ? 0 : static_cast<int>(list->columns().size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    const auto* list = entries();
    if (list == nullptr || !index.isValid() || static_cast<std::size_t>(index.row()) >= list->rows().size())
        return {};
    const model::EntryRow& row = list->rows()[static_cast<std::size_t>(index.row())];
    if (role == LentRole)
        return features::isLent(row);
    if (role != Qt::DisplayRole)
        return {};
    const auto column = static_cast<std::size_t>(index.column());
    // A row with fewer texts than the list has columns shows empty cells for the rest.
    return column < row.texts.size() ? toolkit::fromStored(row.texts[column]) : QString();
}

QVariant EntryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto* list = entries();
    if (list == nullptr || orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        static_cast<std::size_t>(section) >= list->columns().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return toolkit::fromStored(list->columns()[static_cast<std::size_t>(section)].header);
}

} // namespace qb::views
