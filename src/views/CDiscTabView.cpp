#include "views/CDiscTabView.h"

#include "toolkit/StoredText.h"

#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qb::views {

CDiscTabView::CDiscTabView(model::Catalog& catalog, std::size_t collection, QWidget* parent)
    : QWidget(parent), m_catalog(catalog), m_collection(collection), m_stack(new QStackedWidget),
      m_tabs(new QTabWidget)
{
    m_tabs->setTabPosition(QTabWidget::South);
    m_tabs->setDocumentMode(true);
    m_tabs->setUsesScrollButtons(true);
    auto* empty = new QLabel(tr("No discs in this category yet."));
    empty->setAlignment(Qt::AlignCenter);
    empty->setEnabled(false);
    m_stack->addWidget(empty);
    m_stack->addWidget(m_tabs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    reload();
}

QWidget* CDiscTabView::makePage(const model::Disc& disc) const
{
    auto* page = new QLabel(
        tr("%1\n\n%n file(s) and folder(s)", nullptr, disc.tree.size()).arg(toolkit::fromStored(disc.name)));
    page->setAlignment(Qt::AlignCenter);
    page->setTextFormat(Qt::PlainText);
    return page;
}

void CDiscTabView::reload()
{
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        delete page;
    }
    if (m_collection < m_catalog.collectionCount()) {
        for (const model::Disc& disc : m_catalog.collection(m_collection).discs)
            m_tabs->addTab(makePage(disc), toolkit::fromStored(disc.name));
    }
    m_stack->setCurrentIndex(m_tabs->count() > 0 ? 1 : 0);
}

int CDiscTabView::tabCount() const
{
    return m_tabs->count();
}

int CDiscTabView::currentTab() const
{
    return m_tabs->currentIndex();
}

void CDiscTabView::selectDiscTab(int index)
{
    if (index >= 0 && index < m_tabs->count())
        m_tabs->setCurrentIndex(index);
}

void CDiscTabView::showDiscItem(int position, model::ItemKey)
{
    selectDiscTab(position);
}

} // namespace qb::views
