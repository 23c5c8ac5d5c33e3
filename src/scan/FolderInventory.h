#pragma once

#include "model/Progress.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace qb::scan {

// The first pass of a scan: reads every folder below the root once, counts
// all folders and files (the progress total), and keeps the sorted listings
// of the folders the walk will read, so that the walk itself needs no second
// pass over the file system. Only directory entries are read; a file's type
// is taken from its entry, with a stat only where the entry does not tell
// or is a symbolic link.
//
// A symbolic link to a folder is listed as a folder but not read, and the
// pass does not enter folders of another file system, so a link loop or
// scanning "/" ends. A folder that cannot be read has no entries.
class FolderInventory final
{
public:
    static constexpr std::int32_t NotRead = -1;

    struct Entry
    {
        std::uint32_t nameOffset = 0;
        std::uint32_t nameLength = 0;
        std::int32_t listing = NotRead; // folders whose listing was kept
        bool isFolder = false;
    };

    // The entries of one folder: its sub-folders, then its files, each
    // group in NameOrder of their sort keys.
    struct Listing
    {
        std::uint32_t first = 0;
        std::uint32_t folderCount = 0;
        std::uint32_t fileCount = 0;
    };

    // Keeps listings of the root and of folders down to tree depth
    // keepDepth (the top-level folders have depth 0). Returns false when
    // cancelled. Throws ScanError when the root cannot be read.
    bool read(const std::filesystem::path& root, std::int32_t keepDepth, model::Progress& progress);

    const Listing& rootListing() const { return m_listings.front(); }
    const Listing& listing(std::int32_t index) const { return m_listings[static_cast<std::size_t>(index)]; }
    const Entry& entry(std::uint32_t index) const { return m_entries[index]; }
    std::string_view name(const Entry& e) const
    {
        return std::string_view(m_names).substr(e.nameOffset, e.nameLength);
    }

    std::int64_t totalFolders() const { return m_totalFolders; }
    std::int64_t totalFiles() const { return m_totalFiles; }
    std::size_t keptEntries() const { return m_entries.size(); }
    std::size_t keptNameBytes() const { return m_names.size(); }

private:
    struct Scratch;
    std::int32_t readFolder(std::string& path, std::int32_t depth, bool keep);
    void keepEntries(Scratch& scratch, Listing& listing);

    std::vector<Listing> m_listings;
    std::vector<Entry> m_entries;
    std::string m_names;
    std::int64_t m_totalFolders = 0;
    std::int64_t m_totalFiles = 0;
    std::int32_t m_keepDepth = 0;
    dev_t m_rootDevice = 0;
    std::vector<ino_t> m_openFolders; // the folders on the path being read
    model::Progress* m_progress = nullptr;
    bool m_cancelled = false;
};

} // namespace qb::scan
