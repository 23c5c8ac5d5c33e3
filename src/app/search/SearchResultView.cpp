/*
 * Table view over a SearchResultModel, reached through a sort proxy that ignores case and follows
 * the locale. It starts unsorted and sorts when a header is clicked. A double click emits
 * rowActivated with the row in the model's own order: hitRow maps the view row back through the
 * proxy, so receivers can index the model's hit vectors directly. setColumnWidths, neededWidth and
 * widenToFit size the columns and the enclosing window.
 */
#include "app/search/SearchResultView.h"

#include <QHeaderView>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <algorithm>

namespace qb::app {

SearchResultView::SearchResultView(SearchResultModel::Layout layout, QWidget* parent)
    : QTableView(parent), m_model(new SearchResultModel(layout, this)),
      m_sorted(new QSortFilterProxyModel(this))
{
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sorted->setSortLocaleAware(true);
    setModel(m_sorted);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Clearing the sort indicator before sorting is enabled keeps enabling from sorting by column
    // 0, so hits first appear in search order.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font height plus 6 pixels, for example 22 for a 16-pixel
    // font, so rows are not measured one by one.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit rowActivated(hitRow(index.row()));
    });
}

void SearchResultView::setColumnWidths(std::initializer_list<int> widths)
{
    // A header text longer in the language than the width gets its room.
    int column = 0;
    // Each given width grows to the header's and the contents' size hints. Columns past the list
    // keep their width.
    for (const int width : widths) {
        setColumnWidth(column, std::max({width, horizontalHeader()->sectionSizeHint(column),
                                         sizeHintForColumn(column)}));
        ++column;
    }
}

int SearchResultView::neededWidth() const
{
    // This counts the frame on both sides plus room for a vertical scroll bar.
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    const int last = m_sorted->columnCount() - 1;
    for (int column = 0; column < last; ++column)
        width += columnWidth(column);
    // The last column stretches, so it is counted at its hint rather than its current width. last
    // is -1 when there are no columns.
    if (last >= 0)
        width += std::max(horizontalHeader()->sectionSizeHint(last), sizeHintForColumn(last));
    return width;
}

void SearchResultView::widenToFit(QWidget& window, std::initializer_list<const SearchResultView*> views,
                                  int margin)
{
    int needed = 0;
    for (const SearchResultView* view : views)
        needed = std::max(needed, view->neededWidth());
    int want = needed + margin;
    if (const QScreen* screen = window.screen())
        want = std::min(want, screen->availableGeometry().width() * 9 / 10);
    if (want > window.width())
        window.resize(want, window.height());
}

int SearchResultView::hitRow(int viewRow) const
{
    // The row is mapped through column 0's index, since sorting moves whole rows.
    return m_sorted->mapToSource(m_sorted->index(viewRow, 0)).row();
}

} // namespace qb::app
