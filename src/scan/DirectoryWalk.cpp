#include "scan/DirectoryWalk.h"

#include "scan/FileKind.h"
#include "scan/SpecialFile.h"

#include <algorithm>

namespace qb::scan {

using model::DiscTree;

std::int32_t DirectoryWalk::folderLevel(const ScanOptions& options)
{
    if (options.bScanAllFolders != 0)
        return MaxFolderLevel;
    return std::clamp(options.nFolderLevel, 0, MaxFolderLevel);
}

std::int32_t DirectoryWalk::filesPerFolder(const ScanOptions& options)
{
    if (options.bScanAllFiles != 0)
        return MaxFilesPerFolder;
    return std::clamp(options.nFilesPerFolder, 0, MaxFilesPerFolder);
}

DirectoryWalk::DirectoryWalk(const FolderInventory& inventory, const ScanOptions& options,
                             RecordsFile& records, model::Progress& progress)
    : m_inventory(inventory), m_options(options), m_records(records), m_progress(progress),
      m_folderLevel(folderLevel(options)),
      m_filesPerFolder(static_cast<std::uint32_t>(filesPerFolder(options)))
{
}

bool DirectoryWalk::run(const std::filesystem::path& root, DiscTree& tree)
{
    m_tree = &tree;
    m_path = root.string();
    while (m_path.size() > 1 && m_path.back() == '/')
        m_path.pop_back();
    m_folders = m_files = 0;
    tree.reserve(m_inventory.keptEntries(), m_inventory.keptNameBytes());
    return walk(DiscTree::None, m_inventory.rootListing(), 0);
}

void DirectoryWalk::appendName(std::string_view name)
{
    if (m_path.back() != '/') // the root "/" has its separator
        m_path.push_back('/');
    m_path.append(name);
}

// depth is the tree depth of the listing's entries.
bool DirectoryWalk::walk(DiscTree::Index parent, const FolderInventory::Listing& listing, std::int32_t depth)
{
    const std::size_t base = m_path.size();
    for (std::uint32_t i = 0; i < listing.folderCount; ++i) {
        const FolderInventory::Entry& e = m_inventory.entry(listing.first + i);
        const std::string_view name = m_inventory.name(e);
        const DiscTree::Index item = m_tree->append(parent, name, FolderImage, FolderImage);
        // Folders one level below the limit are listed, all of them and
        // without contents, so the tree shows that there is more.
        if (depth > m_folderLevel)
            continue;
        ++m_folders;
        if (e.listing == FolderInventory::NotRead)
            continue;
        appendName(name);
        const bool goOn = walk(item, m_inventory.listing(e.listing), depth + 1);
        m_path.resize(base);
        if (!goOn)
            return false;
    }
    const std::uint32_t files = std::min(listing.fileCount, m_filesPerFolder);
    for (std::uint32_t i = 0; i < files; ++i) {
        const FolderInventory::Entry& e = m_inventory.entry(listing.first + listing.folderCount + i);
        if (!listFile(parent, m_inventory.name(e)))
            return false;
    }
    return true;
}

bool DirectoryWalk::listFile(DiscTree::Index parent, std::string_view name)
{
    if (m_progress.cancelRequested())
        return false;
    ++m_files;
    const DiscTree::Index item = m_tree->append(parent, name, FileImage, FileImage);
    const std::size_t base = m_path.size();
    appendName(name);
    m_progress.setStep(m_files);
    m_progress.setText(m_path);

    const FileKind kind = classifyFileName(name);
    if (kind != FileKind::None) {
        if (auto lines = SpecialFile::readLines(m_path, name, kind, m_options)) {
            model::CFileObject record;
            record.key = m_tree->keyOf(item).toRecordKey();
            record.fileName = std::string(name);
            record.lineCount = static_cast<std::int32_t>(lines->size());
            record.lines = std::move(*lines);
            m_records.append(record);
        }
    }
    m_path.resize(base);
    return true;
}

} // namespace qb::scan
