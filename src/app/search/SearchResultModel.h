#pragma once

#include "features/search/SearchHits.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <string>
#include <vector>

namespace qb::app {

// The rows of a result window: disc hits (name, path, disc and, on the
// result sheet, category) or entry hits (title, list). Cells are computed
// when the view asks, so a hundred thousand hits show at once.
class SearchResultModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Layout
    {
        DiscList,  // "File ( folder ) ", "Path", "CD"
        DiscSheet, // the same and "Category"
        Entries,   // "Title", "Category"
    };

    explicit SearchResultModel(Layout layout, QObject* parent = nullptr);

    Layout layout() const { return m_layout; }
    void setLayout(Layout layout);
    void setDiscHits(std::vector<features::ShownDiscHit> hits);
    void setEntryHits(std::vector<features::EntrySearchHit> hits, const QIcon& entryIcon);

    const std::vector<features::ShownDiscHit>& discHits() const { return m_discHits; }
    const std::vector<features::EntrySearchHit>& entryHits() const { return m_entryHits; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString nameCell(const features::DiscSearchHit& hit) const;
    QVariant discCell(const features::ShownDiscHit& shown, int column, int role) const;
    QVariant entryCell(const features::EntrySearchHit& hit, int column, int role) const;

    Layout m_layout;
    std::vector<features::ShownDiscHit> m_discHits;
    std::vector<features::EntrySearchHit> m_entryHits;
    QIcon m_folderIcon;
    QIcon m_fileIcon;
    QIcon m_entryIcon;
};

} // namespace qb::app
