#pragma once

#include "app/search/SearchResultModel.h"

#include <QTableView>
#include <initializer_list>

namespace qb::app {

// The report list of a result window: grid lines, whole rows selected, a
// header that does not sort, uniform rows. A double click on a row reports
// the row; one beside the rows does nothing.
class SearchResultView final : public QTableView
{
    Q_OBJECT

public:
    SearchResultView(SearchResultModel::Layout layout, QWidget* parent);

    SearchResultModel* resultModel() const { return m_model; }
    // Widths of all columns but the last, which takes the rest.
    void setColumnWidths(std::initializer_list<int> widths);

signals:
    void rowActivated(int row);

private:
    SearchResultModel* m_model;
};

} // namespace qb::app
