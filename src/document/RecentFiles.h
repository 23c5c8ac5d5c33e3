#pragma once

#include "settings/SettingsStore.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qb::document {

// The "Recent files" list, oldest first, kept in the settings file only.
class RecentFiles final
{
public:
    static constexpr std::size_t Capacity = 5;

    explicit RecentFiles(settings::SettingsStore store) : m_store(std::move(store)) {}

    std::vector<std::string> list() const { return m_store.recentFiles(); }
    // Appends the path; when it names a listed file already (same device
    // and inode, or the same bytes) that entry moves to the end instead. A
    // full list drops its oldest path first. False when nothing changed.
    bool add(const std::string& path);
    // Removes the path at index of list(); an index beyond the list is ignored.
    void remove(std::size_t index);

private:
    void write(const std::vector<std::string>& paths, int previousCount);

    settings::SettingsStore m_store;
};

} // namespace qb::document
