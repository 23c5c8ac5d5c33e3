/*
 * Shows the hits of a search in all categories on two tabs, one for disc hits and one for entry
 * hits, each a result view with its own model. showHits fills both pages at once, sets their
 * column widths and widens the window to fit both. A row activated on either page is checked
 * against that page's hits and re-emitted as the matching hit signal. Closing the window in any
 * way emits closed after the base handling.
 */
#include "app/search/CSearchResultSheet.h"

#include "app/search/SearchResultView.h"
#include "toolkit/Artwork.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qb::app {

CSearchResultSheet::CSearchResultSheet(QWidget* parent)
    : QDialog(parent), m_tabs(new QTabWidget(this)),
      m_discPage(new SearchResultView(SearchResultModel::Layout::DiscSheet, m_tabs)),
      m_entryPage(new SearchResultView(SearchResultModel::Layout::Entries, m_tabs))
{
    setWindowTitle(tr("Search Result"));
    setWindowIcon(toolkit::ownIcon(QStringLiteral("search")));
    setModal(false);
    m_tabs->addTab(m_discPage, tr("Type : \"Software, music ...\""));
    m_tabs->addTab(m_entryPage, tr("Type : \"Other ( films, books ...)\""));

    // The row indexes this page's model hits; negative or past-the-end rows are dropped.
    connect(m_discPage, &SearchResultView::rowActivated, this, [this](int row) {
        const auto& hits = m_discPage->resultModel()->discHits();
        if (row >= 0 && static_cast<std::size_t>(row) < hits.size())
            emit discHitActivated(hits[static_cast<std::size_t>(row)]);
    });
    connect(m_entryPage, &SearchResultView::rowActivated, this, [this](int row) {
        const auto& hits = m_entryPage->resultModel()->entryHits();
        if (row >= 0 && static_cast<std::size_t>(row) < hits.size())
            emit entryHitActivated(hits[static_cast<std::size_t>(row)]);
    });

    auto* close = new QPushButton(toolkit::ownIcon(QStringLiteral("cancel")), tr("Close Window"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    resize(560, 360);
}

void CSearchResultSheet::showHits(std::vector<features::ShownDiscHit> discHits,
                                  std::vector<features::EntrySearchHit> entryHits, const QIcon& entryIcon)
{
    m_discPage->resultModel()->setDiscHits(std::move(discHits));
    // The disc page gets three widths because it also shows each hit's category.
    m_discPage->setColumnWidths({160, 100, 70});
    m_entryPage->resultModel()->setEntryHits(std::move(entryHits), entryIcon);
    m_entryPage->setColumnWidths({210});
    // Both pages are measured, so the window fits the wider of the two.
    SearchResultView::widenToFit(*this, {m_discPage, m_entryPage}, 40);
}

// The close button, Escape and the window's close command all end here.
void CSearchResultSheet::done(int result)
{
    QDialog::done(result);
    // The owner destroys the sheet on this signal, so it comes last.
    emit closed();
}

} // namespace qb::app
