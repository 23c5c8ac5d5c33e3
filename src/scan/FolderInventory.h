#pragma once

#include "model/Progress.h"
#include "scan/DiscImage.h"
#include "scan/KernelFileSystems.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace qb::scan {

// The first pass of a scan: reads every folder below the root once, counts
// all folders and files (the progress total), and keeps the sorted listings
// of the folders the walk will read, so that the walk itself needs no second
// pass over the file system. Only directory entries are read; a file's type
// is taken from its entry, with a stat only where the entry does not tell
// or is a symbolic link.
//
// A symbolic link to a folder is listed as a folder but not read, and a
// folder already on the path (device and inode) is listed without contents,
// so a link or bind-mount loop ends. Folders of other file systems are read
// like any other, except the kernel's own (proc, sysfs, devtmpfs, ...; see
// KernelFileSystems), which are listed without contents. A folder that cannot be read has no
// entries and is counted and named in unreadableFolders().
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
        bool isLink = false;     // a symbolic link, to a folder or not
        bool isRegular = false;  // a regular file (a link's target), with recordFacts
        std::uint64_t bytes = 0; // size and modification time (seconds), with recordFacts
        std::int64_t modified = 0;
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
    // The same from the folders of a disc image read before.
    bool read(const DiscImage& image, std::int32_t keepDepth, model::Progress& progress);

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

    // Folders below the root that could not be read (permissions, I/O): all
    // of them counted, the first kMaxNamedUnreadable named by their path
    // relative to the root.
    static constexpr std::size_t kMaxNamedUnreadable = 1000;
    std::int64_t unreadableCount() const { return m_unreadableCount; }
    const std::vector<std::string>& unreadableFolders() const { return m_unreadable; }

    // Reads size and modification time of each kept entry (one stat at
    // the folder's descriptor each); unknown values read as UINT64_MAX and
    // INT64_MIN.
    void recordFacts(bool on) { m_recordFacts = on; }

    // The mount table that tells the kernel's file systems; by default the
    // process's own, read when the scan starts.
    void useMountInfo(std::string_view mountInfoText);

private:
    struct Scratch;
    std::int32_t readFolder(std::string& path, std::int32_t depth, bool keep);
    std::int32_t readImageFolder(const DiscImage::Node& folder, std::int32_t depth, bool keep);
    // Counts the folder's entries and keeps them when asked; the listing's index or NotRead.
    std::int32_t takeListing(Scratch& scratch, bool keep);
    void noteUnreadable(const std::string& path);
    void keepEntries(Scratch& scratch, Listing& listing);

    std::vector<Listing> m_listings;
    std::vector<Entry> m_entries;
    std::string m_names;
    std::int64_t m_totalFolders = 0;
    std::int64_t m_totalFiles = 0;
    std::int32_t m_keepDepth = 0;
    std::size_t m_rootLength = 0;
    std::vector<std::pair<dev_t, ino_t>> m_openFolders; // the folders on the path being read
    std::int64_t m_unreadableCount = 0;
    std::vector<std::string> m_unreadable;
    KernelFileSystems m_kernelFileSystems;
    bool m_mountInfoGiven = false;
    model::Progress* m_progress = nullptr;
    bool m_cancelled = false;
    bool m_recordFacts = false;
};

} // namespace qb::scan
