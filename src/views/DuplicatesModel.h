/*
 * Declares the duplicates table, which owns its hits by value and reads the catalog through a
 * reference, so the catalog must outlive the model.
 */
#pragma once

#include "features/lists/DuplicateFinder.h"
#include "model/Catalog.h"

#include <QAbstractTableModel>
#include <vector>

namespace qb::views {

// The entry editor's possible duplicates: title and list of each hit.
class DuplicatesModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    DuplicatesModel(const model::Catalog& catalog, QObject* parent = nullptr);

    // Taken by value and moved in, followed by a full reset of attached views.
    void setHits(std::vector<features::DuplicateHit> hits);
    const std::vector<features::DuplicateHit>& hits() const { return m_hits; }
    QString title(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Held by reference; the table re-reads it on every call and keeps no copy.
    const model::Catalog& m_catalog;
    std::vector<features::DuplicateHit> m_hits;
};

} // namespace qb::views
