#pragma once

#include "app/search/SearchQuestions.h"
#include "app/search/SearchResultModel.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace qb::app {

struct CommandContext;
class CSearchResultDlg;
class CSearchResultSheet;
class TextIndexKeeper;

// The Search command and its two result windows, of which at most one is
// open: a search in one category fills the result list, one in all
// categories the result sheet. A double click on a hit shows it in the main
// window, unless its disc, item or entry has gone since the search.
class SearchCommands final : public QObject
{
    Q_OBJECT

public:
    explicit SearchCommands(CommandContext& context);
    ~SearchCommands() override;

    // Tests script the dialog; nullptr goes back to the real one.
    void setQuestions(SearchQuestions* questions);
    // Where searches in texts look; none: such searches find no text.
    void setTextIndex(const TextIndexKeeper* keeper) { m_textIndex = keeper; }

    // Asks for a request, searches on a worker and shows the hits.
    void search();
    // The catalog is being replaced: its hits mean nothing any more.
    void closeResults();

    // The open result window of each kind, or null.
    CSearchResultDlg* resultList() const;
    CSearchResultSheet* resultSheet() const;

public slots:
    void showDiscHit(const qb::features::ShownDiscHit& shown);
    void showEntryHit(const qb::features::EntrySearchHit& hit);

private:
    void showInList(const features::SearchRequest& request, const features::SearchResult& result);
    void showInSheet(const features::SearchResult& result);
    std::vector<features::ShownDiscHit> shown(const std::vector<features::DiscSearchHit>& hits) const;
    QIcon otherIcon() const;
    void closeList();
    void closeSheet();
    void staleHit();
    void noteTextCompleteness(const features::SearchResult& result);

    CommandContext& m_context;
    std::unique_ptr<SearchQuestions> m_ownQuestions;
    SearchQuestions* m_questions;
    QPointer<CSearchResultDlg> m_list;
    QPointer<CSearchResultSheet> m_sheet;
    const TextIndexKeeper* m_textIndex = nullptr;
};

} // namespace qb::app
