#pragma once

#include "app/search/SearchResultModel.h"

#include <QDialog>

class QTabWidget;

namespace qb::app {

class SearchResultView;

// "Search Result" of a search in all categories: one page of disc hits
// (with their category) and one of entry hits. Modeless beside the main
// window; the next search of all categories fills it again.
class CSearchResultSheet final : public QDialog
{
    Q_OBJECT

public:
    explicit CSearchResultSheet(QWidget* parent);

    void showHits(std::vector<features::ShownDiscHit> discHits,
                  std::vector<features::EntrySearchHit> entryHits, const QIcon& entryIcon);
    QTabWidget* tabs() const { return m_tabs; }
    SearchResultView* discPage() const { return m_discPage; }
    SearchResultView* entryPage() const { return m_entryPage; }

signals:
    void discHitActivated(const qb::features::ShownDiscHit& hit);
    void entryHitActivated(const qb::features::EntrySearchHit& hit);
    // The user closed the window; the owner destroys it.
    void closed();

protected:
    void done(int result) override;

private:
    QTabWidget* m_tabs;
    SearchResultView* m_discPage;
    SearchResultView* m_entryPage;
};

} // namespace qb::app
