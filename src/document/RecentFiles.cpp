#include "document/RecentFiles.h"

#include "document/SamePath.h"

#include <algorithm>

namespace qb::document {

bool RecentFiles::add(const std::string& path)
{
    std::vector<std::string> paths = list();
    const auto listed = [&path](const std::string& p) { return samePath(p, path); };
    const auto found = std::find_if(paths.begin(), paths.end(), listed);
    const int previousCount = m_store.recentFileCount();
    if (found != paths.end()) {
        // A listed file used again becomes the newest, under the spelling
        // first listed.
        if (found + 1 == paths.end())
            return false;
        std::rotate(found, found + 1, paths.end());
        write(paths, previousCount);
        return true;
    }
    if (paths.size() >= Capacity)
        paths.erase(paths.begin(), paths.end() - static_cast<std::ptrdiff_t>(Capacity - 1));
    paths.push_back(path);
    write(paths, previousCount);
    return true;
}

void RecentFiles::remove(std::size_t index)
{
    std::vector<std::string> paths = list();
    if (index >= paths.size())
        return;
    const int previousCount = m_store.recentFileCount();
    paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(index));
    write(paths, previousCount);
}

void RecentFiles::write(const std::vector<std::string>& paths, int previousCount)
{
    const int count = static_cast<int>(paths.size());
    m_store.setRecentFileCount(count);
    for (int i = 0; i < count; ++i)
        m_store.setRecentFile(i + 1, paths[static_cast<std::size_t>(i)]);
    // Positions no longer in use leave no stale paths behind. The stored
    // count may be anything; the list never held more than its capacity.
    const int used = std::clamp(previousCount, count, static_cast<int>(Capacity));
    for (int i = count + 1; i <= used; ++i)
        m_store.deleteRecentFile(i);
}

} // namespace qb::document
