#pragma once

#include "features/search/SearchHits.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <vector>

namespace qb::app {

// One hit of the search box: a file or folder of a disc, or an entry of
// the "Other" category (its list's name in the path column).
struct QuickHit
{
    bool entry = false;
    features::ShownDiscHit disc;
    features::EntrySearchHit entryHit;
    std::string categoryName; // of an entry: the "Other" category's name
};

// The hits of the search box in search order, appended as they stream in:
// name, path, disc, category.
class QuickSearchModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        Name,
        Path,
        Disc,
        Category,
        ColumnCount
    };

    explicit QuickSearchModel(QObject* parent = nullptr);

    void clear();
    void append(std::vector<QuickHit> hits);
    const std::vector<QuickHit>& hits() const { return m_hits; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<QuickHit> m_hits;
    QIcon m_folderIcon;
    QIcon m_fileIcon;
};

} // namespace qb::app
