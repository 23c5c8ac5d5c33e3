#pragma once

#include <filesystem>

namespace qb::document {

// An advisory lock (flock) on the lock file "<catalog>.lock" beside a
// catalog, removed again when the lock is let go, held by whoever writes the catalog: the window while it has
// the catalog open, a writing command line for its whole read-change-write. Readers take no lock.
class CatalogLock final
{
public:
    // Takes the lock without waiting. Throws qb::Error CatalogLocked when
    // another writer holds it. A folder where no lock file can be made
    // (read-only) gives an inactive lock: nothing can be written there.
    explicit CatalogLock(const std::filesystem::path& catalogPath);
    ~CatalogLock();
    CatalogLock(CatalogLock&& other) noexcept;
    CatalogLock& operator=(CatalogLock&& other) noexcept;
    CatalogLock(const CatalogLock&) = delete;
    CatalogLock& operator=(const CatalogLock&) = delete;

    static std::filesystem::path lockFileFor(const std::filesystem::path& catalogPath);
    bool active() const { return m_fd >= 0; }

private:
    void release();

    std::filesystem::path m_path;
    int m_fd = -1;
};

} // namespace qb::document
