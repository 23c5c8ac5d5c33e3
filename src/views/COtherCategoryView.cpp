#include "views/COtherCategoryView.h"

#include "toolkit/StoredText.h"
#include "toolkit/TabsOrPlaceholder.h"

#include <QHeaderView>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qb::views {

COtherCategoryView::COtherCategoryView(const model::Catalog& catalog, QWidget* parent)
    : QWidget(parent), m_catalog(catalog), m_stack(new QStackedWidget), m_tabs(new QTabWidget)
{
    connect(m_tabs, &QTabWidget::currentChanged, this, &COtherCategoryView::entryCountChanged);
    toolkit::layOutTabsOrPlaceholder(this, m_stack, m_tabs, tr("No lists in this category yet."));
    reload();
}

QTableWidget* COtherCategoryView::makeTable(const model::EntryList& list) const
{
    const auto& columns = list.columns();
    const auto& rows = list.rows();
    auto* table = new QTableWidget(static_cast<int>(rows.size()), static_cast<int>(columns.size()));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int column = static_cast<int>(c);
        table->setHorizontalHeaderItem(column, new QTableWidgetItem(toolkit::fromStored(columns[c].header)));
        table->setColumnHidden(column, columns[c].hidden);
        if (columns[c].width > 0)
            table->setColumnWidth(column, columns[c].width);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto& texts = rows[r].texts;
        for (std::size_t c = 0; c < texts.size() && c < columns.size(); ++c)
            table->setItem(static_cast<int>(r), static_cast<int>(c),
                           new QTableWidgetItem(toolkit::fromStored(texts[c])));
    }
    return table;
}

void COtherCategoryView::reload()
{
    const QSignalBlocker quiet(m_tabs);
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    if (m_catalog.hasOther()) {
        for (const model::EntryList& list : m_catalog.other().lists)
            m_tabs->addTab(makeTable(list), toolkit::fromStored(list.name()));
    }
    m_stack->setCurrentIndex(m_tabs->count() > 0 ? 1 : 0);
    emit entryCountChanged();
}

int COtherCategoryView::tabCount() const
{
    return m_tabs->count();
}

int COtherCategoryView::currentTab() const
{
    return m_tabs->currentIndex();
}

std::optional<int> COtherCategoryView::entryCount() const
{
    const auto* table = qobject_cast<const QTableWidget*>(m_tabs->currentWidget());
    if (table == nullptr)
        return std::nullopt;
    return table->rowCount();
}

void COtherCategoryView::showEntry(int list, int row)
{
    if (list < 0 || list >= m_tabs->count())
        return;
    m_tabs->setCurrentIndex(list);
    auto* table = qobject_cast<QTableWidget*>(m_tabs->widget(list));
    if (table == nullptr || row < 0 || row >= table->rowCount())
        return;
    table->scrollToItem(table->item(row, 0));
    table->selectRow(row);
    table->setFocus();
}

} // namespace qb::views
