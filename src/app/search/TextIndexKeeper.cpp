#include "app/search/TextIndexKeeper.h"

#include "app/DocumentSignals.h"
#include "document/CatalogDocument.h"
#include "features/search/TextIndex.h"
#include "storage/Container.h"

#include <QtConcurrent/QtConcurrentRun>

namespace qb::app {

namespace {

// Tells the refresh to stop when the window goes.
class StopRequest final : public model::Progress
{
public:
    explicit StopRequest(std::shared_ptr<std::atomic<bool>> stop) : m_stop(std::move(stop)) {}
    bool cancelRequested() const override { return m_stop->load(); }

private:
    std::shared_ptr<std::atomic<bool>> m_stop;
};

bool changesTexts(document::ChangeKind kind)
{
    using document::ChangeKind;
    return kind == ChangeKind::DiscAdded || kind == ChangeKind::DiscRemoved ||
           kind == ChangeKind::DiscMoved || kind == ChangeKind::DiscRescanned;
}

} // namespace

TextIndexKeeper::TextIndexKeeper(document::CatalogDocument& document, DocumentSignals& changes,
                                 std::filesystem::path cacheFolder, QObject* parent)
    : QObject(parent), m_document(document), m_cacheFolder(std::move(cacheFolder)),
      m_stop(std::make_shared<std::atomic<bool>>(false))
{
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &TextIndexKeeper::finished);
    connect(&changes, &DocumentSignals::catalogReplaced, this, &TextIndexKeeper::catalogReplaced);
    // Save As gives the catalog another container, and so another index.
    connect(&changes, &DocumentSignals::fileStateChanged, this, [this] {
        if (cacheFile() != m_indexFile)
            catalogReplaced();
    });
    connect(&changes, &DocumentSignals::categoryRemoved, this, &TextIndexKeeper::containerChanged);
    connect(&changes, &DocumentSignals::discsChanged, this, &TextIndexKeeper::discsChanged);
    catalogReplaced();
}

TextIndexKeeper::~TextIndexKeeper()
{
    *m_stop = true;
    m_watcher.waitForFinished();
}

std::shared_ptr<features::TextIndex> TextIndexKeeper::index() const
{
    std::lock_guard lock(m_mutex);
    return m_index;
}

// One index file per container, named after where the catalog keeps it.
std::filesystem::path TextIndexKeeper::cacheFile() const
{
    if (m_cacheFolder.empty())
        return {};
    const auto container = m_document.hasFile()
                               ? storage::CompanionContainer::pathForCatalog(m_document.filePath())
                               : m_document.containerPath();
    return features::TextIndex::cacheFileFor(m_cacheFolder, container);
}

void TextIndexKeeper::catalogReplaced()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_index)
            m_index->markStale();
        m_index.reset();
        m_indexFile = cacheFile();
    }
    start();
}

void TextIndexKeeper::containerChanged()
{
    if (const auto current = index())
        current->markStale();
    start();
}

void TextIndexKeeper::discsChanged(const document::Change& change)
{
    if (changesTexts(change.kind))
        containerChanged();
}

// The worker opens the index when there is none yet and hands it over at
// once, so that searches see its rows while it fills.
void TextIndexKeeper::start()
{
    if (m_watcher.isRunning()) {
        m_again = true;
        return;
    }
    m_again = false;
    const auto container = m_document.containerPath();
    const auto stop = m_stop;
    m_watcher.setFuture(QtConcurrent::run([this, container, stop] {
        std::shared_ptr<features::TextIndex> index;
        std::filesystem::path file;
        {
            std::lock_guard lock(m_mutex);
            index = m_index;
            file = m_indexFile;
        }
        try {
            if (!index) {
                index = std::make_shared<features::TextIndex>(file);
                std::lock_guard lock(m_mutex);
                if (m_indexFile != file || m_index)
                    return; // another catalog came meanwhile; its own refresh follows
                m_index = index;
            }
            StopRequest progress(stop);
            index->refresh(container, progress);
        } catch (const std::exception&) {
            // The index stays incomplete; searches say so, and the next
            // change tries again.
        }
    }));
}

void TextIndexKeeper::finished()
{
    emit refreshed();
    if (m_again && !*m_stop)
        start();
}

} // namespace qb::app
