#include "app/search/SearchResultView.h"

#include <QHeaderView>
#include <algorithm>

namespace qb::app {

SearchResultView::SearchResultView(SearchResultModel::Layout layout, QWidget* parent)
    : QTableView(parent), m_model(new SearchResultModel(layout, this))
{
    setModel(m_model);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit rowActivated(index.row());
    });
}

void SearchResultView::setColumnWidths(std::initializer_list<int> widths)
{
    // A header text longer in the language than the width gets its room.
    int column = 0;
    for (const int width : widths) {
        setColumnWidth(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
        ++column;
    }
}

} // namespace qb::app
