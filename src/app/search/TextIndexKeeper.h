#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>

namespace qb::document {
class CatalogDocument;
struct Change;
} // namespace qb::document
namespace qb::features {
class TextIndex;
}

namespace qb::app {

class DocumentSignals;

// Keeps the index of the open catalog's description texts and archive
// listings up to date in the background: built when a catalog opens and
// refreshed whenever a disc is added, scanned again, moved or deleted. The
// window never waits for it; a search meanwhile gets what is indexed so far
// and is told that it is not complete. The index lives in the cache folder
// (in memory when there is none), one file per catalog container.
class TextIndexKeeper final : public QObject
{
    Q_OBJECT

public:
    TextIndexKeeper(document::CatalogDocument& document, DocumentSignals& changes,
                    std::filesystem::path cacheFolder, QObject* parent = nullptr);
    // Stops a refresh that runs and waits for it.
    ~TextIndexKeeper() override;

    // The index of the open catalog; null until its first refresh has begun.
    std::shared_ptr<features::TextIndex> index() const;
    bool busy() const { return m_watcher.isRunning(); }

signals:
    // A refresh has ended; the index is complete unless a change came meanwhile.
    void refreshed();

private:
    void catalogReplaced();
    void containerChanged();
    void discsChanged(const document::Change& change);
    void start();
    void finished();
    std::filesystem::path cacheFile() const;

    document::CatalogDocument& m_document;
    std::filesystem::path m_cacheFolder;
    mutable std::mutex m_mutex; // m_index, set by the worker
    std::shared_ptr<features::TextIndex> m_index;
    std::filesystem::path m_indexFile;
    QFutureWatcher<void> m_watcher;
    std::shared_ptr<std::atomic<bool>> m_stop;
    bool m_again = false;
};

} // namespace qb::app
