#pragma once

#include "model/Catalog.h"

#include <QAbstractTableModel>

namespace qb::views {

// One entry list of the catalog as a table: the rows are read where they
// are stored, so a list of any length opens at once.
class EntryListModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Whether the row is lent (bool), for the lent-mark delegate.
    static constexpr int LentRole = Qt::UserRole + 1;

    EntryListModel(const model::Catalog& catalog, std::size_t list, QObject* parent = nullptr);

    std::size_t list() const { return m_list; }
    void setList(std::size_t list);
    // The list changed in the catalog: rows, columns or both.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const model::EntryList* entries() const;

    const model::Catalog& m_catalog;
    std::size_t m_list;
};

} // namespace qb::views
