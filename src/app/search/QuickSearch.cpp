/*
 * Runs the main window's search bar: a key box with recent keys, a category list and a pattern
 * list, plus a dock holding a sortable table of hits, and Find, next and previous shortcuts.
 * Editing the key restarts a short timer. search() then cancels any running search, snapshots the
 * catalog and runs the search on a worker thread. The worker sends each batch of hits back to the
 * GUI thread tagged with a generation. Each stop() bumps the generation, so batches and end
 * messages from a superseded search are dropped. Catalog and category changes refresh the lists.
 */
#include "app/search/QuickSearch.h"

#include "app/CommandContext.h"
#include "app/DocumentSignals.h"
#include "app/ErrorText.h"
#include "app/search/PatternKinds.h"
#include "app/search/SearchCommands.h"
#include "document/CatalogDocument.h"
#include "features/search/Search.h"
#include "features/search/SearchMemory.h"
#include "model/Text.h"
#include "toolkit/StoredText.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace qb::app {

namespace {

// Typing pauses this long before the key is searched for; a key typed on
// cancels the search of the one before in any case.
constexpr int TypingPauseMs = 120;

// Lets the search poll a flag shared with the window: stop() sets it on the GUI thread while the
// worker reads it.
class CancelFlag final : public model::Progress
{
public:
    explicit CancelFlag(std::shared_ptr<std::atomic<bool>> cancel) : m_cancel(std::move(cancel)) {}
    bool cancelRequested() const override { return m_cancel->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_cancel;
};

std::string utf8(std::string_view stored)
{
    return model::text::toUtf8(stored);
}

// The hits of a batch with the names the result view shows, taken from the
// snapshot that was searched.
std::vector<QuickHit> shown(const model::Catalog& catalog, features::SearchResult& found)
{
    std::vector<QuickHit> hits;
    // Disc hits come first, then entry hits, each in the order the search gave them.
    hits.reserve(found.discHits.size() + found.entryHits.size());
    for (auto& hit : found.discHits) {
        // The collection index also indexes the category list, which names the disc's category.
        const auto c = static_cast<std::size_t>(hit.collection);
        const auto& disc = catalog.collection(c).discs.at(static_cast<std::size_t>(hit.disc));
        QuickHit quick;
        quick.disc = {std::move(hit), utf8(disc.name), utf8(catalog.categories()[c].name)};
        hits.push_back(std::move(quick));
    }
    // Entry hits belong to the Other category, which is the last one when the catalog has it;
    // otherwise their category name stays empty.
    const std::string other = catalog.hasOther() ? utf8(catalog.categories().back().name) : std::string();
    for (auto& hit : found.entryHits) {
        QuickHit quick;
        quick.entry = true;
        quick.entryHit = std::move(hit);
        quick.categoryName = other;
        hits.push_back(std::move(quick));
    }
    return hits;
}

} // namespace

QuickSearch::QuickSearch(CommandContext& context, SearchCommands& commands, DocumentSignals& documentSignals,
                         QWidget& window)
    : m_context(context), m_commands(commands), m_box(new QWidget(&window)), m_key(new QComboBox(m_box)),
      m_category(new QComboBox(m_box)), m_pattern(new QComboBox(m_box)), m_options(new QHBoxLayout(m_box)),
      m_dock(new QDockWidget(&window)), m_count(new QLabel), m_view(new QTableView),
      m_model(new QuickSearchModel(this)), m_sorted(new QSortFilterProxyModel(this)),
      m_find(new QAction(&window)), m_next(new QAction(&window)), m_previous(new QAction(&window))
{
    m_box->setObjectName(QStringLiteral("searchBox"));
    m_key->setObjectName(QStringLiteral("searchKey"));
    m_key->setEditable(true);
    m_key->setInsertPolicy(QComboBox::NoInsert);
    m_key->setMinimumContentsLength(12);
    m_key->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_key->lineEdit()->setClearButtonEnabled(true);
    // The filter lets Escape empty the box; see eventFilter.
    m_key->lineEdit()->installEventFilter(this);
    m_category->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addPatternKinds(*m_pattern);
    // Sized to the kind shown, so the bar leaves the commands their room.
    m_pattern->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_options->setContentsMargins(4, 0, 4, 0);
    m_options->addWidget(m_key, 1);
    m_options->addWidget(m_category);
    m_options->addWidget(m_pattern);

    // The view shows the proxy, so once sorted, view rows differ from model rows; activate maps
    // them back.
    m_sorted->setSourceModel(m_model);
    m_sorted->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_sorted->setSortLocaleAware(true);
    m_view->setObjectName(QStringLiteral("searchHits"));
    m_view->setModel(m_sorted);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    // No column is marked as sorted at first, so hits show in the order they arrived.
    m_view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setSortingEnabled(true);
    const int widths[] = {200, 260, 120};
    for (int column = 0; column < 3; ++column)
        m_view->setColumnWidth(column, widths[column]);
    connect(m_view, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            activate(index.row());
    });

    auto* inside = new QWidget;
    auto* column = new QVBoxLayout(inside);
    column->setContentsMargins(2, 2, 2, 2);
    column->addWidget(m_count);
    column->addWidget(m_view, 1);
    m_count->setObjectName(QStringLiteral("searchCount"));
    m_dock->setObjectName(QStringLiteral("searchDock"));
    m_dock->setWidget(inside);
    m_dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    m_dock->hide();

    m_find->setShortcut(QKeySequence::Find);
    m_next->setShortcut(QKeySequence(Qt::Key_F3));
    m_previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3));
    for (QAction* action : {m_find, m_next, m_previous}) {
        // Each action is added to the window with window context, so its shortcut works wherever
        // focus is in the window.
        action->setShortcutContext(Qt::WindowShortcut);
        window.addAction(action);
    }
    connect(m_find, &QAction::triggered, this, [this] {
        m_key->setFocus(Qt::ShortcutFocusReason);
        m_key->lineEdit()->selectAll();
    });
    connect(m_next, &QAction::triggered, this, [this] { step(1); });
    connect(m_previous, &QAction::triggered, this, [this] { step(-1); });

    m_typing.setSingleShot(true);
    m_typing.setInterval(TypingPauseMs);
    // The timer fires once after the pause and runs the search.
    connect(&m_typing, &QTimer::timeout, this, &QuickSearch::search);
    connect(m_key, &QComboBox::editTextChanged, this, &QuickSearch::keyEdited);
    // Return remembers the key and searches at once, skipping the pause.
    connect(m_key->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        rememberKey();
        search();
    });
    // Picking a recent key, a category or a pattern searches at once.
    connect(m_key, &QComboBox::activated, this, [this] { search(); });
    connect(m_category, &QComboBox::activated, this, [this] { search(); });
    connect(m_pattern, &QComboBox::activated, this, [this] { search(); });

    // Hits name places of the catalog they were found in.
    connect(&documentSignals, &DocumentSignals::catalogReplaced, this, [this] {
        stop();
        clearHits();
        // The category list is rebuilt from the new catalog.
        refreshCategories();
    });
    for (auto signal : {&DocumentSignals::categoryAdded, &DocumentSignals::categoryRemoved,
                        &DocumentSignals::categoryChanged})
        connect(&documentSignals, signal, this, &QuickSearch::refreshCategories);

    refreshRecentKeys();
    refreshCategories();
    retranslate();
}

QuickSearch::~QuickSearch()
{
    // The worker captures this, so it is cancelled and waited for before the members are
    // destroyed.
    stop();
    m_running.waitForFinished();
}

void QuickSearch::addOption(QWidget* option, std::function<void(features::SearchRequest&)> adjust)
{
    m_options->addWidget(option);
    // An empty adjuster adds only the widget.
    if (adjust)
        m_adjust.push_back(std::move(adjust));
}

void QuickSearch::retranslate()
{
    m_key->lineEdit()->setPlaceholderText(tr("Search names and comments"));
    m_key->setToolTip(tr("Hits appear from the third character (Ctrl+F)"));
    m_dock->setWindowTitle(tr("Search hits"));
    m_find->setText(tr("Find"));
    m_next->setText(tr("Next hit"));
    m_previous->setText(tr("Previous hit"));
    retranslatePatternKinds(*m_pattern);
    refreshCategories();
    // The count line is rebuilt in the new language; it reads as final unless a search is still
    // running.
    showCount(!running());
}

features::SearchRequest QuickSearch::request() const
{
    features::SearchRequest request;
    request.key = features::trimKey(m_key->currentText().toStdString());
    // Item 0 is "All categories", so list position 3 means category 2, and position 0 leaves the
    // category unset.
    if (m_category->currentIndex() > 0)
        request.category = m_category->currentIndex() - 1;
    // Comments are always searched here; adjusters added through addOption run afterwards and may
    // change any field.
    request.comments = true;
    request.pattern = patternKindAt(*m_pattern);
    for (const auto& adjust : m_adjust)
        adjust(request);
    return request;
}

void QuickSearch::keyEdited()
{
    // A key that is too short stops the timer and any running search, and empties the list at
    // once.
    if (!request().hasValidKey()) {
        m_typing.stop();
        stop();
        clearHits();
        return;
    }
    // Restarting the single-shot timer on each edit pushes the search back, so only a pause in
    // typing starts it.
    m_typing.start();
}

void QuickSearch::stop()
{
    // Bumping the generation makes results already queued by the old worker fail the check in
    // received and finished.
    ++m_generation;
    if (m_cancel)
        m_cancel->store(true);
}

void QuickSearch::clearHits(const QString& countText)
{
    m_model->clear();
    m_seconds = 0;
    m_count->setText(countText);
}

void QuickSearch::search()
{
    m_typing.stop();
    stop();
    const features::SearchRequest wanted = request();
    if (!wanted.hasValidKey()) {
        clearHits();
        return;
    }
    // The old hits are cleared before the dock is shown, so it opens empty.
    clearHits();
    m_dock->show();
    // Captured by value; the worker's messages carry it back for the generation check.
    const int generation = m_generation;
    // Each search gets a fresh flag, while the old flag stays set for the worker still reading it.
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    // A snapshot shares the trees with the document, so taking it is cheap,
    // and nothing the window does meanwhile reaches the worker.
    auto snapshot = std::make_shared<const model::Catalog>(m_context.catalog());
    m_clock.start();
    m_running = QtConcurrent::run([this, snapshot, wanted, generation, cancel = m_cancel] {
        CancelFlag progress(cancel);
        QString failure;
        try {
            features::Search(*snapshot).run(wanted, progress, [&](features::SearchResult& found) {
                // Hits are turned into shown rows on the worker, using the snapshot; the
                // shared_ptr lets the queued call carry the vector by pointer.
                auto hits = std::make_shared<std::vector<QuickHit>>(shown(*snapshot, found));
                // Queued to this object's thread, so received runs on the GUI thread.
                QMetaObject::invokeMethod(
                    this, [this, generation, hits] { received(generation, std::move(*hits)); },
                    Qt::QueuedConnection);
            });
        } catch (const std::exception& e) {
            // An exception ends the search, and its text reaches finished as the failure.
            failure = errorText(e);
        }
        // Posted after every batch from the same thread, so finished sees all hits of its
        // generation first.
        QMetaObject::invokeMethod(
            this, [this, generation, failure] { finished(generation, failure); }, Qt::QueuedConnection);
    });
    showCount(false);
}

void QuickSearch::received(int generation, std::vector<QuickHit> hits)
{
    // Batches from a stopped or replaced search are dropped.
    if (generation != m_generation)
        return;
    m_model->append(std::move(hits));
    showCount(false);
}

void QuickSearch::finished(int generation, QString failure)
{
    if (generation != m_generation)
        return;
    // Elapsed time from the start of the search in seconds: 1 500 000 000 ns gives 1.5.
    m_seconds = static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
    if (!failure.isEmpty()) {
        // On failure the hits are removed and the count line shows the error text.
        clearHits(failure);
        return;
    }
    showCount(true);
}

void QuickSearch::showCount(bool done)
{
    // With no hits and no search yet started on the clock, the count line keeps its text.
    if (m_model->rowCount() == 0 && !m_clock.isValid())
        return;
    const int hits = m_model->rowCount();
    if (!done) {
        m_count->setText(tr("%Ln hits so far ...", nullptr, hits));
        return;
    }
    // Two decimals, in the format of the current locale.
    const QString seconds = QLocale().toString(m_seconds, 'f', 2);
    m_count->setText(hits == 1 ? tr("1 hit in %1 s").arg(seconds)
                               : tr("%Ln hits in %1 s", nullptr, hits).arg(seconds));
}

void QuickSearch::activate(int viewRow)
{
    // The view row is mapped through the sort proxy to the model's row, which indexes the hit
    // list.
    const int row = m_sorted->mapToSource(m_sorted->index(viewRow, 0)).row();
    if (row < 0 || static_cast<std::size_t>(row) >= m_model->hits().size())
        return;
    m_view->selectRow(viewRow);
    rememberKey();
    // The hit is copied before it is handed on.
    const QuickHit hit = m_model->hits()[static_cast<std::size_t>(row)];
    if (hit.entry)
        m_commands.showEntryHit(hit.entryHit);
    else
        m_commands.showDiscHit(hit.disc);
}

// From the selected row on, in the order the view shows; round at the ends.
void QuickSearch::step(int direction)
{
    const int rows = m_sorted->rowCount();
    if (rows == 0)
        return;
    const QModelIndex current = m_view->currentIndex();
    // With no current row, forward starts at the first row and backward at the last.
    int next = direction > 0 ? 0 : rows - 1;
    if (current.isValid())
        next = (current.row() + direction + rows) % rows;
    m_view->setCurrentIndex(m_sorted->index(next, 0));
    activate(next);
}

void QuickSearch::rememberKey()
{
    const std::string key = features::trimKey(m_key->currentText().toStdString());
    // Blank keys are not remembered.
    if (key.empty())
        return;
    settings::SettingsStore store = m_context.environment.settings();
    features::SearchMemory(store).rememberKey(key);
    refreshRecentKeys();
}

void QuickSearch::refreshRecentKeys()
{
    // Signals are blocked so rebuilding the list does not count as an edit and restart a search.
    const QSignalBlocker quiet(m_key);
    const QString typed = m_key->currentText();
    m_key->clear();
    settings::SettingsStore store = m_context.environment.settings();
    for (const auto& key : features::SearchMemory(store).recentKeys())
        m_key->addItem(QString::fromStdString(key));
    // No recent key is selected, and the text the user had typed is put back.
    m_key->setCurrentIndex(-1);
    m_key->setEditText(typed);
}

void QuickSearch::refreshCategories()
{
    const QSignalBlocker quiet(m_category);
    // The chosen category is kept by position if the new list still reaches it; otherwise the list
    // falls back to All categories.
    const int chosen = m_category->currentIndex();
    m_category->clear();
    m_category->addItem(tr("All categories"));
    for (const auto& category : m_context.catalog().categories())
        m_category->addItem(toolkit::fromStored(category.name));
    m_category->setCurrentIndex(chosen > 0 && chosen < m_category->count() ? chosen : 0);
}

// Escape empties the box rather than reaching the window (which it would
// close); it is taken before any shortcut sees it.
bool QuickSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_key->lineEdit() &&
        (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Escape with any modifier is passed on.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            // Accepting the ShortcutOverride keeps shortcuts from taking Escape, so it then
            // arrives here as a key press.
            event->accept();
            if (event->type() == QEvent::KeyPress)
                m_key->setEditText(QString());
            // The override is accepted but passed on, while the key press is consumed after the
            // box is emptied.
            return event->type() == QEvent::KeyPress;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace qb::app
