#include "scan/DirectoryWalk.h"

#include "scan/FileKind.h"
#include "scan/ScanFacts.h"
#include "scan/SpecialFile.h"

#include <algorithm>
#include <cstdlib>
#include <limits.h>
#include <stdlib.h>

namespace qb::scan {

using model::DiscTree;

// The "scan all" flags act where the options are edited (they set the
// numbers there); a scan follows the numbers alone.
std::int32_t DirectoryWalk::folderLevel(const ScanOptions& options)
{
    return std::clamp(options.folderLevel, 0, MaxFolderLevel);
}

std::int32_t DirectoryWalk::filesPerFolder(const ScanOptions& options)
{
    return std::clamp(options.filesPerFolder, 0, MaxFilesPerFolder);
}

namespace {

// The real path of a file, empty when it cannot be resolved.
std::string realPath(const std::string& path)
{
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return {};
    std::string result(resolved);
    std::free(resolved);
    return result;
}

} // namespace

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
    m_realRoot = realPath(m_path);
    tree.reserve(m_inventory.keptEntries(), m_inventory.keptNameBytes());
    return walk(DiscTree::None, m_inventory.rootListing(), 0);
}

bool DirectoryWalk::run(const DiscImage& image, DiscTree& tree)
{
    m_image = &image;
    m_tree = &tree;
    m_path = "/";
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
        if (m_facts && !m_image)
            m_facts->folder(e.modified);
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
        if (!listFile(parent, e))
            return false;
    }
    return true;
}

// A link's contents are read only when it leads to a file inside the
// scanned folder: a link to a file elsewhere must not carry that file's text
// into the catalog.
bool DirectoryWalk::insideRoot(const std::string& path) const
{
    const std::string target = realPath(path);
    if (target.empty() || m_realRoot.empty())
        return false;
    if (m_realRoot == "/")
        return true;
    return target.size() > m_realRoot.size() && target.compare(0, m_realRoot.size(), m_realRoot) == 0 &&
           target[m_realRoot.size()] == '/';
}

std::optional<std::vector<std::string>> DirectoryWalk::linesOf(std::string_view name, FileKind kind) const
{
    if (!m_image)
        return SpecialFile::readLines(m_path, name, kind, m_options);
    if (const auto* lines = m_image->linesOf(m_path))
        return *lines;
    return std::nullopt;
}

bool DirectoryWalk::listFile(DiscTree::Index parent, const FolderInventory::Entry& entry)
{
    const std::string_view name = m_inventory.name(entry);
    const bool isLink = entry.isLink;
    if (m_progress.cancelRequested())
        return false;
    ++m_files;
    const DiscTree::Index item = m_tree->append(parent, name, FileImage, FileImage);
    const std::size_t base = m_path.size();
    appendName(name);
    m_progress.setStep(m_files);
    m_progress.setText(m_path);

    if (m_facts && !m_image)
        m_facts->file({entry.bytes, entry.modified, entry.isRegular}, m_path,
                      !isLink || (m_options.checksums && insideRoot(m_path)));
    const FileKind kind = classifyFileName(name);
    if (kind != FileKind::None && (!isLink || (!m_image && insideRoot(m_path)))) {
        if (auto lines = linesOf(name, kind)) {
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
