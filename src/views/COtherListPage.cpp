/*
 * Shows one entry list of the catalog as a read-only table and turns the user's clicks, keys and
 * menu picks into signals; it never writes to the catalog. EntryListModel supplies the rows, and
 * applyColumns copies the stored widths, hidden columns and sort mark onto the header after each
 * construction, list switch or refresh. While it does so, m_applyingColumns is set so that those
 * width changes are not reported back as user resizes. The context menus are built fresh on each
 * right click, and they read the selection only when an item is triggered. Event filters on the
 * table and its viewport handle the Delete key, double clicks on empty space and the hover card.
 */
#include "views/COtherListPage.h"

#include "features/lists/EntryListOperations.h"
#include "toolkit/MenuText.h"
#include "toolkit/StoredText.h"
#include "views/EntryListModel.h"
#include "views/LentMarkDelegate.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

namespace qb::views {

namespace col = features::entry_column;

COtherListPage::COtherListPage(const model::Catalog& catalog, std::size_t list, QWidget* parent)
    : QWidget(parent), m_catalog(catalog), m_model(new EntryListModel(catalog, list, this)),
      m_table(new QTableView)
{
    m_table->setObjectName(QStringLiteral("entryTable"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new LentMarkDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setWordWrap(false);
    m_table->setMouseTracking(true);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->verticalHeader()->hide();
    // Fixed row heights: the view never measures rows, whatever the count.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    header->setHighlightSections(false);
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);

    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &COtherListPage::selectionChanged);
    // The selection is also re-announced after a model reset, so listeners read the selection
    // again once the rows have been replaced.
    connect(m_model, &QAbstractItemModel::modelReset, this, &COtherListPage::selectionChanged);
    connect(m_table, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { emit modifyRequested(index.row()); });
    connect(m_table, &QAbstractItemView::entered, this, &COtherListPage::showHoverCard);
    connect(header, &QHeaderView::sectionClicked, this, &COtherListPage::sortByColumn);
    // Only drags and double clicks by the user reach the signal; widths set by applyColumns pass
    // while the guard is up and are dropped.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_applyingColumns)
            emit columnResized(column, width);
    });
    connect(m_table, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = buildListMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The table's context-menu position is in viewport coordinates, so it is mapped from the
        // viewport, not from the table.
        menu->popup(m_table->viewport()->mapToGlobal(at));
    });
    connect(header, &QWidget::customContextMenuRequested, this, [this, header](const QPoint& at) {
        // logicalIndexAt gives -1 past the last section, and that picks the "Show all columns"
        // variant of the menu.
        QMenu* menu = buildHeaderMenu(header->logicalIndexAt(at), this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(header->mapToGlobal(at));
    });
    m_table->installEventFilter(this);
    m_table->viewport()->installEventFilter(this);
    applyColumns();
}

std::size_t COtherListPage::list() const
{
    return m_model->list();
}

void COtherListPage::setList(std::size_t list)
{
    // The model reset inside setList resizes sections too; the guard keeps those changes from
    // being emitted as columnResized.
    const QScopedValueRollback quiet(m_applyingColumns, true);
    m_model->setList(list);
    applyColumns();
}

const model::EntryList* COtherListPage::entries() const
{
    // After a list is removed, a page may still hold an index past the end; callers get nullptr
    // then and must skip their work.
    if (list() >= features::entryListCount(m_catalog))
        return nullptr;
    return &m_catalog.other().lists[list()];
}

void COtherListPage::refresh()
{
    // The reset lays the header out anew; the stored widths follow.
    const QScopedValueRollback quiet(m_applyingColumns, true);
    m_model->refresh();
    // The rows may have changed, so the hover card is allowed to show again for the row under the
    // mouse.
    m_hoverRow = -1;
    applyColumns();
}

void COtherListPage::applyColumns()
{
    // QScopedValueRollback restores the previous value, so when this is called from refresh or
    // setList the flag stays set until the outer call ends.
    const QScopedValueRollback quiet(m_applyingColumns, true);
    const auto* list = entries();
    if (list == nullptr)
        return;
    for (std::size_t c = 0; c < list->columns().size(); ++c) {
        const int column = static_cast<int>(c);
        const bool hidden = features::isColumnHidden(*list, c);
        m_table->setColumnHidden(column, hidden);
        // A hidden column keeps whatever width the header had; only visible columns take the
        // stored width.
        if (!hidden)
            m_table->setColumnWidth(column, list->columns()[c].width);
    }
    // The indicator is restored only while the remembered column still exists; for example, column
    // 5 of a list that now has 4 columns is skipped.
    if (m_sortColumn >= 0 && m_sortColumn < m_model->columnCount())
        m_table->horizontalHeader()->setSortIndicator(m_sortColumn,
                                                      m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QList<int> COtherListPage::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows << index.row();
    // The selection model reports rows in the order they were picked; sorting makes the first
    // entry the lowest row, which is what selectedRow returns.
    std::sort(rows.begin(), rows.end());
    return rows;
}

int COtherListPage::selectedRow() const
{
    const QList<int> rows = selectedRows();
    return rows.isEmpty() ? -1 : rows.first();
}

void COtherListPage::selectRow(int row)
{
    // Any index outside the rows, -1 included, leaves nothing selected.
    if (row < 0 || row >= m_model->rowCount()) {
        m_table->clearSelection();
        return;
    }
    m_table->selectRow(row);
    m_table->scrollTo(m_model->index(row, 0));
}

void COtherListPage::sortByColumn(int column)
{
    if (column < 0 || column >= m_model->columnCount())
        return;
    // The direction flips on every click, even on a different column: the first click on column 2
    // sorts descending, and a following click on column 3 sorts ascending.
    m_ascending = !m_ascending;
    m_sortColumn = column;
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    emit sortRequested(column, m_ascending);
}

void COtherListPage::addTargetMenu(QMenu* menu, const QString& title, bool copy)
{
    QMenu* targets = menu->addMenu(title);
    // The selection is read when the item is triggered, not when the menu is built.
    const auto send = [this, copy](int target) {
        if (copy)
            emit copyRequested(selectedRows(), target);
        else
            emit moveRequested(selectedRows(), target);
    };
    connect(targets->addAction(tr("New category")), &QAction::triggered, this, [send] { send(NewTarget); });
    targets->addSeparator();
    for (std::size_t i = 0; i < features::entryListCount(m_catalog); ++i) {
        QAction* item =
            targets->addAction(toolkit::menuText(toolkit::fromStored(m_catalog.other().lists[i].name())));
        // The page's own list stays in the menu but cannot be chosen as a target.
        item->setEnabled(i != list());
        connect(item, &QAction::triggered, this, [send, i] { send(static_cast<int>(i)); });
    }
    targets->setEnabled(m_model->rowCount() > 0 && selectedRow() >= 0);
}

QMenu* COtherListPage::buildListMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const bool empty = m_model->rowCount() == 0;
    const bool selected = selectedRow() >= 0;
    // These actions carry no rows; the receiver works on the whole list.
    QAction* clear = menu->addAction(tr("Clear list"), this, &COtherListPage::clearRequested);
    clear->setEnabled(!empty);
    menu->addSeparator();
    QAction* import = menu->addAction(tr("Import data from Excel"), this, &COtherListPage::importRequested);
    import->setEnabled(m_excelEnabled);
    QAction* exportData = menu->addAction(tr("Export data to Excel"), this, &COtherListPage::exportRequested);
    // Import only needs the command to be connected, while export also needs at least one row.
    exportData->setEnabled(m_excelEnabled && !empty);
    menu->addSeparator();
    addTargetMenu(menu, tr("Move to ..."), false);
    addTargetMenu(menu, tr("Copy to ..."), true);
    menu->addSeparator();
    QMenu* lend = menu->addMenu(tr("Add to debtor"));
    connect(lend->addAction(tr("New debtor")), &QAction::triggered, this,
            [this] { emit lendRequested(selectedRows(), NewTarget); });
    lend->addSeparator();
    // Debtors are identified by their index in the catalog's debtor list, in the order shown.
    for (std::size_t i = 0; i < m_catalog.debtors.size(); ++i)
        connect(lend->addAction(toolkit::menuText(toolkit::fromStored(m_catalog.debtors[i].name))),
                &QAction::triggered, this,
                [this, i] { emit lendRequested(selectedRows(), static_cast<int>(i)); });
    lend->setEnabled(m_lendingEnabled && selected);
    return menu;
}

QMenu* COtherListPage::buildHeaderMenu(int column, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    const auto* list = entries();
    const std::size_t count = list == nullptr ? 0 : list->columns().size();
    // Only the columns from Title to Comments are offered, and fewer when the list has fewer
    // columns; with no list, the menu holds only the separator and the last action.
    for (std::size_t c = col::Title; c <= col::Comments && c < count; ++c) {
        QAction* item = menu->addAction(toolkit::menuText(toolkit::fromStored(list->columns()[c].header)));
        item->setCheckable(true);
        item->setChecked(!features::isColumnHidden(*list, c));
        // Title stays visible at all times, so its item is shown checked but cannot be changed.
        item->setEnabled(c != col::Title);
        const int index = static_cast<int>(c);
        connect(item, &QAction::triggered, this,
                [this, index](bool shown) { emit columnHiddenRequested(index, !shown); });
    }
    menu->addSeparator();
    if (column >= 0)
        menu->addAction(tr("Change name"), this, [this, column] { emit renameColumnRequested(column); });
    else
        menu->addAction(tr("Show all columns"), this, &COtherListPage::showAllColumnsRequested);
    return menu;
}

QString COtherListPage::hoverText(int row) const
{
    const auto* list = entries();
    if (list == nullptr || row < 0 || static_cast<std::size_t>(row) >= list->rows().size())
        return {};
    const features::EntryTexts texts = features::entryTexts(*list, static_cast<std::size_t>(row));
    QString text = tr("Description :") + QLatin1Char('\n') +
                   tr("Title : %1\nLanguage : %2\nGenre : %3")
                       .arg(toolkit::fromStored(texts.title), toolkit::fromStored(texts.language),
                            toolkit::fromStored(texts.genre));
    // Lists without a Comments column give a card with no comments block.
    if (list->columns().size() > col::Comments)
        text += QLatin1Char('\n') + tr("Comments :\n%1").arg(toolkit::fromStored(texts.comments));
    // A stored backslash followed by n becomes a real line break on the card.
    return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}

void COtherListPage::showHoverCard(const QModelIndex& index)
{
    // Moving within the same row does not restart the card, so it stays up for its full
    // HoverCardMs.
    if (!index.isValid() || index.row() == m_hoverRow)
        return;
    m_hoverRow = index.row();
    QToolTip::showText(QCursor::pos(), hoverText(m_hoverRow), m_table->viewport(), {}, HoverCardMs);
}

bool COtherListPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::ToolTip) {
        // The table would answer the resting mouse with the rows' (empty)
        // tool tip and so hide the card long before its time.
        return true;
    }
    if (watched == m_table->viewport() && event->type() == QEvent::Leave) {
        QToolTip::hideText();
        // Forgetting the row lets the card show again when the mouse comes back to the same row.
        m_hoverRow = -1;
    } else if (watched == m_table->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // A double click outside the rows clears the selection.
        const auto* click = static_cast<QMouseEvent*>(event);
        if (!m_table->indexAt(click->position().toPoint()).isValid())
            m_table->clearSelection();
    } else if (watched == m_table && event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        if (selectedRow() >= 0)
            emit deleteRequested(selectedRows());
        // The key is consumed even when nothing is selected, so the table never handles Delete.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qb::views
