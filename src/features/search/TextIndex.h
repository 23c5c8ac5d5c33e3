#pragma once

#include "model/ItemKey.h"
#include "model/Progress.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

class SqliteDatabase;

// A line of a description, or a member of an archive listing, that holds a key.
struct TextMatch
{
    int collection = 0;
    int disc = 0;
    model::ItemKey key;   // the described file's node
    std::string fileName; // as stored
    bool archive = false;
    int line = 0;     // from 1 in a description; 0 in an archive listing
    std::string text; // as stored: the line, or the member's path ("folder\name")
};

struct TextMatches
{
    std::vector<TextMatch> matches;
    // False while the index has not yet seen every disc's texts as the
    // container holds them now.
    bool complete = false;
};

// An index of the description texts and archive listings of a companion
// container, for searching them by any part of a word. Texts are stored as
// the records hold them and indexed folded, as names are compared, so a key
// finds in a text what it would find in a name; a trigram index (SQLite
// FTS5) narrows the records and each candidate line is then checked, so the
// index never decides a hit alone. Keys of fewer than three characters read
// every text.
//
// The index lives in a cache file; one that cannot be opened, is damaged or
// was made by another version is made anew, and when no file can be written
// the index is kept in memory. It is brought up to date member by member:
// a disc member whose name, CRC and size are unchanged is not read again,
// and one only renamed (the discs after a deleted one move down) keeps its
// rows. Safe to use from several threads: a refresh on a worker while the
// window searches, which then sees what is indexed so far.
class TextIndex final
{
public:
    // An empty path keeps the index in memory.
    explicit TextIndex(std::filesystem::path cacheFile);
    ~TextIndex();
    TextIndex(const TextIndex&) = delete;
    TextIndex& operator=(const TextIndex&) = delete;

    // The cache file of a container in the cache folder, named by a hash of
    // the container's absolute path.
    static std::filesystem::path cacheFileFor(const std::filesystem::path& cacheFolder,
                                              const std::filesystem::path& container);

    bool inMemory() const;

    // Brings the index in line with the container (a missing container has
    // no texts). Returns false when cancelled; what was indexed stays. A
    // container that cannot be read leaves the index empty and complete.
    bool refresh(const std::filesystem::path& container, model::Progress& progress);
    bool refresh(const std::filesystem::path& container);
    // The container has changed: searches say they are not complete until
    // the next refresh has ended.
    void markStale();
    bool complete() const { return m_complete.load(); }
    // Members the last refresh read (those unchanged were not).
    std::int64_t membersRead() const { return m_membersRead.load(); }

    // Every line and listed member that contains the key (trimmed, letter
    // case ignored), in the order of collection, disc and node; only one
    // collection when given.
    TextMatches search(std::string_view key, std::optional<int> collection = {}) const;

private:
    void open();
    void openAt(const std::filesystem::path& file);
    void createSchema();
    void wipe();
    bool refreshOnce(const std::filesystem::path& container, model::Progress& progress);
    void searchInto(std::string_view key, std::optional<int> collection, TextMatches& out) const;

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    std::unique_ptr<SqliteDatabase> m_db;
    bool m_inMemory = false;
    mutable std::atomic<bool> m_complete{false};
    std::atomic<std::uint64_t> m_generation{0};
    std::atomic<std::int64_t> m_membersRead{0};
    mutable std::atomic<bool> m_damaged{false}; // a search met damage: the next refresh rebuilds
};

} // namespace qb::features
