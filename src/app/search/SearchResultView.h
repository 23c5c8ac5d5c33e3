#pragma once

#include "app/search/SearchResultModel.h"

#include <QTableView>
#include <initializer_list>

class QSortFilterProxyModel;

namespace qb::app {

// The report list of a result window: grid lines, whole rows selected,
// uniform rows. A click on a column's header sorts by it (letter case
// ignored); until then the hits keep their search order. A double click on
// a row reports the row of the hit in resultModel(); one beside the rows
// does nothing.
class SearchResultView final : public QTableView
{
    Q_OBJECT

public:
    SearchResultView(SearchResultModel::Layout layout, QWidget* parent);

    SearchResultModel* resultModel() const { return m_model; }
    // Widths of all columns but the last, which takes the rest; a column
    // whose header or texts need more gets what they need.
    void setColumnWidths(std::initializer_list<int> widths);
    // The width that shows every column whole, the last one included.
    int neededWidth() const;
    // The row of resultModel() shown at a row of the view.
    int hitRow(int viewRow) const;

    // Widens window (never beyond most of its screen) so that the views
    // show their columns whole; margin is the room around them.
    static void widenToFit(QWidget& window, std::initializer_list<const SearchResultView*> views, int margin);

signals:
    void rowActivated(int row);

private:
    SearchResultModel* m_model;
    QSortFilterProxyModel* m_sorted;
};

} // namespace qb::app
