/*
 * Shows the hits of a search in one category in a single result list, holding either disc hits or
 * entry hits. Each show call records its kind in m_mode, switches the model's layout, sets the
 * column widths and widens the window to fit. An activated row is looked up in the hits of the
 * current mode and re-emitted as the matching hit signal. Closing the window in any way emits
 * closed.
 */
#include "app/search/CSearchResultDlg.h"

#include "app/search/SearchResultView.h"
#include "toolkit/Artwork.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qb::app {

namespace {
constexpr int Margin = 24; // the layout's room around the list
}

CSearchResultDlg::CSearchResultDlg(QWidget* parent)
    : QDialog(parent), m_list(new SearchResultView(SearchResultModel::Layout::DiscList, this))
{
    setWindowTitle(tr("Search Result"));
    setWindowIcon(toolkit::ownIcon(QStringLiteral("search")));
    setModal(false);
    auto* close = new QPushButton(toolkit::ownIcon(QStringLiteral("cancel")), tr("Close Window"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_list, &SearchResultView::rowActivated, this, &CSearchResultDlg::rowActivated);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    resize(480, 320);
}

void CSearchResultDlg::showDiscHits(std::vector<features::ShownDiscHit> hits)
{
    m_mode = Mode::Discs;
    // The same list serves both kinds, so the layout is switched on every call.
    m_list->resultModel()->setLayout(SearchResultModel::Layout::DiscList);
    m_list->resultModel()->setDiscHits(std::move(hits));
    m_list->setColumnWidths({160, 120});
    SearchResultView::widenToFit(*this, {m_list}, Margin);
}

void CSearchResultDlg::showEntryHits(std::vector<features::EntrySearchHit> hits, const QIcon& entryIcon)
{
    m_mode = Mode::Entries;
    m_list->resultModel()->setLayout(SearchResultModel::Layout::Entries);
    m_list->resultModel()->setEntryHits(std::move(hits), entryIcon);
    m_list->setColumnWidths({140});
    SearchResultView::widenToFit(*this, {m_list}, Margin);
}

void CSearchResultDlg::rowActivated(int row)
{
    const auto* model = m_list->resultModel();
    // A negative row is dropped before the cast to size_t would turn it into a huge index.
    if (row < 0)
        return;
    const auto at = static_cast<std::size_t>(row);
    // The mode picks which hit list the row indexes; a row past the end of that list is ignored.
    if (m_mode == Mode::Discs && at < model->discHits().size())
        emit discHitActivated(model->discHits()[at]);
    else if (m_mode == Mode::Entries && at < model->entryHits().size())
        emit entryHitActivated(model->entryHits()[at]);
}

// The close button, Escape and the window's close command all end here.
void CSearchResultDlg::done(int result)
{
    // closed comes after the base handling, so the dialog is already hidden when the owner reacts.
    QDialog::done(result);
    emit closed();
}

} // namespace qb::app
