#pragma once

#include "app/search/SearchResultModel.h"

#include <QDialog>

namespace qb::app {

class SearchResultView;

// "Search Result" of a search in one category: disc hits of a disc
// collection or entry hits of the "Other" category. Modeless beside the
// main window; the next search of one category fills it again.
class CSearchResultDlg final : public QDialog
{
    Q_OBJECT

public:
    enum class Mode
    {
        Discs,
        Entries
    };

    explicit CSearchResultDlg(QWidget* parent);

    Mode mode() const { return m_mode; }
    void showDiscHits(std::vector<features::ShownDiscHit> hits);
    void showEntryHits(std::vector<features::EntrySearchHit> hits, const QIcon& entryIcon);
    SearchResultView* list() const { return m_list; }

signals:
    void discHitActivated(const qb::features::ShownDiscHit& hit);
    void entryHitActivated(const qb::features::EntrySearchHit& hit);
    // The user closed the window; the owner destroys it.
    void closed();

protected:
    void done(int result) override;

private:
    void rowActivated(int row);

    Mode m_mode = Mode::Discs;
    SearchResultView* m_list;
};

} // namespace qb::app
