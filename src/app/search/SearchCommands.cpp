/*
 * Runs the Search command. search asks the SearchQuestions for a request, stores it in the
 * settings, and runs the catalog search on a background job over a snapshot, adding text hits when
 * asked. A search in one category goes to the result list and one in all categories to the result
 * sheet; opening one closes the other. Activating a hit in either window calls showDiscHit or
 * showEntryHit, which look the hit up again in the current catalog and hand it to the navigator,
 * or report it stale. The window members are QPointers, so they read null once a window is
 * destroyed.
 */
#include "app/search/SearchCommands.h"

#include "app/BackgroundJob.h"
#include "app/CommandContext.h"
#include "app/ErrorText.h"
#include "app/Navigator.h"
#include "app/StatusLine.h"
#include "app/UserQuestions.h"
#include "app/search/CSearchResultDlg.h"
#include "app/search/CSearchResultSheet.h"
#include "app/search/TextIndexKeeper.h"
#include "app/search/WidgetSearchQuestions.h"
#include "document/CatalogDocument.h"
#include "features/search/HitPlace.h"
#include "features/search/Search.h"
#include "features/search/TextIndex.h"
#include "features/search/TextSearch.h"
#include "features/search/SearchMemory.h"
#include "model/Text.h"
#include "toolkit/StoredText.h"

namespace qb::app {

namespace {

constexpr int ListOffset = 400;  // the result list opens this far right of its place
constexpr int SheetOffset = 300; // and the result sheet this far

std::string utf8(std::string_view stored)
{
    return model::text::toUtf8(stored);
}

// The window is shown first and then shifted right from the position it has after showing. At x
// 100 with ListOffset it ends at x 500.
void placeBeside(QWidget& window, int offset)
{
    window.show();
    window.move(window.pos() + QPoint(offset, 0));
}

// The hits in description texts and archive listings after the others; with
// no index (yet) none, and the result says it is not complete.
void appendTextHits(const model::Catalog& catalog, const features::TextIndex* index,
                    const features::SearchRequest& request, features::SearchResult& result)
{
    // With no index the disc hits stay as they are, and only the flag tells that text hits are
    // missing.
    if (index == nullptr) {
        result.textIncomplete = true;
        return;
    }
    auto text = features::searchTexts(catalog, *index, request);
    // The flag follows the text search's own completeness, so a partly built index also marks the
    // result as incomplete.
    result.textIncomplete = !text.complete;
    result.discHits.insert(result.discHits.end(), std::make_move_iterator(text.hits.begin()),
                           std::make_move_iterator(text.hits.end()));
}

} // namespace

// m_questions starts on the built-in dialog, which this object owns for its whole life.
SearchCommands::SearchCommands(CommandContext& context)
    : m_context(context), m_ownQuestions(std::make_unique<WidgetSearchQuestions>()),
      m_questions(m_ownQuestions.get())
{
}

SearchCommands::~SearchCommands() = default;

CSearchResultDlg* SearchCommands::resultList() const
{
    return m_list.data();
}

CSearchResultSheet* SearchCommands::resultSheet() const
{
    return m_sheet.data();
}

void SearchCommands::setQuestions(SearchQuestions* questions)
{
    // Passing nullptr restores the owned dialog, so m_questions is never null.
    m_questions = questions != nullptr ? questions : m_ownQuestions.get();
}

void SearchCommands::search()
{
    // Names are listed in catalog order. The position the dialog reports to categoryChosen goes
    // unchanged to navigator.showCategory, so the two orders must match.
    QStringList categories;
    for (const auto& category : m_context.catalog().categories())
        categories << toolkit::fromStored(category.name);
    settings::SettingsStore store = m_context.environment.settings();
    const auto request =
        m_questions->askSearch(&m_context.window, categories, m_context.navigator.selectedCategory(),
                               features::SearchMemory(store).lastRequest(),
                               [this](int position) { m_context.navigator.showCategory(position); });
    if (!request)
        return;
    // The request is stored before the search runs, so it is offered again next time even if the
    // search is then cancelled or fails.
    features::SearchMemory(store).rememberRequest(*request);

    // The worker reads a snapshot of its own, so nothing the window does
    // meanwhile can pull the catalog from under it; the disc trees in it
    // are shared with the document's, so taking it costs next to nothing.
    auto snapshot = std::make_shared<const model::Catalog>(m_context.catalog());
    const auto workingFolder = m_context.environment.folders.workingFolder();
    const auto container = m_context.document.containerPath();
    // An index is taken only when the request asks for texts and a keeper is set; otherwise it is
    // null and appendTextHits marks the result incomplete.
    const auto textIndex = request->inText && m_textIndex ? m_textIndex->index() : nullptr;
    const auto outcome =
        BackgroundJob(&m_context.window, tr("Searching ..."))
            .run<features::SearchResult>(
                [snapshot, container, workingFolder, request, textIndex](model::Progress& progress) {
                    auto result =
                        features::Search(*snapshot, features::Search::membersAt(container, workingFolder))
                            .run(*request, progress);
                    // Text hits are appended after the catalog search's own hits, so they always
                    // come last in the result.
                    if (request->inText)
                        appendTextHits(*snapshot, textIndex.get(), *request, result);
                    return result;
                });
    if (outcome.failed()) {
        m_context.questions.warn(tr("Search"), errorText(outcome.error));
        return;
    }
    // A cancelled job, a missing value, or a search that stopped early all end here without a
    // message, and any open window is left unchanged.
    if (outcome.status == JobStatus::Cancelled || !outcome.value || outcome.value->cancelled)
        return;
    // No window of nothing: an open one keeps the hits of the search before.
    if (outcome.value->discHits.empty() && outcome.value->entryHits.empty()) {
        m_context.questions.inform(tr("Search"), tr("Nothing found"));
        return;
    }
    // A chosen category goes to the list; no category means all categories, which go to the sheet.
    if (request->category)
        showInList(*request, *outcome.value);
    else
        showInSheet(*outcome.value);
    // This runs after the window is opened or refilled, so the title lands on the window that now
    // shows these hits.
    noteTextCompleteness(*outcome.value);
}

// Text hits while the index is still being built are what it holds so far:
// the result window's title and the status line say so.
void SearchCommands::noteTextCompleteness(const features::SearchResult& result)
{
    // The title is rebuilt on every search, so a complete result removes an earlier incomplete
    // note.
    QString title = tr("Search Result");
    if (result.textIncomplete) {
        const QString note = tr("Archives and descriptions are still being indexed: their hits are not "
                                "complete yet");
        title += QStringLiteral(" - ") + note;
        m_context.status.showStatusMessage(note);
        m_context.status.restoreStatusLater();
    }
    if (m_list)
        m_list->setWindowTitle(title);
    if (m_sheet)
        m_sheet->setWindowTitle(title);
}

std::vector<features::ShownDiscHit>
SearchCommands::shown(const std::vector<features::DiscSearchHit>& hits) const
{
    // Each disc hit gets its disc's and category's names. The collection index also indexes the
    // categories. The disc index goes through at, which throws if it is out of range.
    const model::Catalog& catalog = m_context.catalog();
    std::vector<features::ShownDiscHit> rows;
    rows.reserve(hits.size());
    for (const auto& hit : hits) {
        const auto c = static_cast<std::size_t>(hit.collection);
        const auto& disc = catalog.collection(c).discs.at(static_cast<std::size_t>(hit.disc));
        rows.push_back({hit, utf8(disc.name), utf8(catalog.categories()[c].name)});
    }
    return rows;
}

QIcon SearchCommands::otherIcon() const
{
    // The "Other" category is the last one; an empty catalog has none and gets an empty icon.
    const auto count = static_cast<int>(m_context.catalog().categories().size());
    return count == 0 ? QIcon() : m_context.navigator.categoryIcon(count - 1);
}

void SearchCommands::showInList(const features::SearchRequest& request, const features::SearchResult& result)
{
    // The sheet is closed first, so at most one result window is open.
    closeSheet();
    // Only a newly created window is placed beside the main window; a reused one stays where the
    // user left it.
    const bool opening = m_list.isNull();
    if (opening) {
        m_list = new CSearchResultDlg(&m_context.window);
        connect(m_list, &CSearchResultDlg::discHitActivated, this, &SearchCommands::showDiscHit);
        connect(m_list, &CSearchResultDlg::entryHitActivated, this, &SearchCommands::showEntryHit);
        connect(m_list, &CSearchResultDlg::closed, this, &SearchCommands::closeList);
    }
    // Indexes below the collection count are disc categories, and the one after them is the entry
    // category. With 3 collections, category 3 shows entry hits.
    const auto category = static_cast<std::size_t>(*request.category);
    if (category < m_context.catalog().collectionCount())
        m_list->showDiscHits(shown(result.discHits));
    else
        m_list->showEntryHits(result.entryHits, otherIcon());
    if (opening)
        placeBeside(*m_list, ListOffset);
}

void SearchCommands::showInSheet(const features::SearchResult& result)
{
    closeList();
    const bool opening = m_sheet.isNull();
    if (opening) {
        m_sheet = new CSearchResultSheet(&m_context.window);
        connect(m_sheet, &CSearchResultSheet::discHitActivated, this, &SearchCommands::showDiscHit);
        connect(m_sheet, &CSearchResultSheet::entryHitActivated, this, &SearchCommands::showEntryHit);
        connect(m_sheet, &CSearchResultSheet::closed, this, &SearchCommands::closeSheet);
    }
    // The sheet receives disc and entry hits together, because a search over all categories can
    // yield both.
    m_sheet->showHits(shown(result.discHits), result.entryHits, otherIcon());
    if (opening)
        placeBeside(*m_sheet, SheetOffset);
}

void SearchCommands::showDiscHit(const features::ShownDiscHit& shown)
{
    // placeOf looks the hit up in the current catalog and gives nothing if it no longer matches.
    const auto place = features::placeOf(m_context.catalog(), shown);
    if (!place)
        return staleHit();
    m_context.navigator.showDiscItem(place->collection, place->disc, place->key);
}

void SearchCommands::showEntryHit(const features::EntrySearchHit& hit)
{
    const model::Catalog& catalog = m_context.catalog();
    if (!features::stillInPlace(catalog, hit))
        return staleHit();
    // The last category is selected before the entry is shown, since entries live only in the
    // "Other" category.
    m_context.navigator.showCategory(static_cast<int>(catalog.categories().size()) - 1);
    m_context.navigator.showOtherEntry(hit.list, hit.row);
}

// The hit no longer names what is at its place: say so rather than show
// another item or nothing.
void SearchCommands::staleHit()
{
    m_context.questions.inform(tr("Search"),
                               tr("This hit is no longer where the search found it: the catalog was "
                                  "changed or the list sorted since. Search again to find it."));
}

void SearchCommands::closeResults()
{
    closeList();
    closeSheet();
}

void SearchCommands::closeList()
{
    // deleteLater, not delete, is used because this also runs from the window's own closed signal,
    // while the window is still emitting.
    if (m_list) {
        m_list->hide();
        m_list->deleteLater();
    }
    // The pointer is cleared even when the window is already gone, so the next showInList sees a
    // null pointer and creates a new window.
    m_list = nullptr;
}

void SearchCommands::closeSheet()
{
    if (m_sheet) {
        m_sheet->hide();
        m_sheet->deleteLater();
    }
    m_sheet = nullptr;
}

} // namespace qb::app
