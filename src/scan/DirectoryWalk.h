#pragma once

#include "model/DiscTree.h"
#include "model/Progress.h"
#include "scan/FileKind.h"
#include "scan/FolderInventory.h"
#include "scan/RecordsFile.h"
#include "scan/ScanOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qb::scan {

class FactsRecorder;

// The second pass of a scan: builds the disc tree from the inventory in
// pre-order (in each folder its sub-folders, then its files), within the
// folder level and files-per-folder limits, and appends the record of each
// description, archive and MP3 file as the walk meets it.
class DirectoryWalk final
{
public:
    static constexpr std::int32_t FolderImage = 1;
    static constexpr std::int32_t FileImage = 3;

    DirectoryWalk(const FolderInventory& inventory, const ScanOptions& options, RecordsFile& records,
                  model::Progress& progress);

    // False when cancelled; the tree is then incomplete.
    bool run(const std::filesystem::path& root, model::DiscTree& tree);
    // The same over an image's inventory, taking the records read with it.
    bool run(const DiscImage& image, model::DiscTree& tree);

    // Records size, time (and checksum) of each node appended, for a folder
    // walk (an image's nodes have none).
    void recordFacts(FactsRecorder* facts) { m_facts = facts; }

    std::int64_t foldersListed() const { return m_folders; }
    std::int64_t filesListed() const { return m_files; }

    // The limits of the walk: the level and files options, kept in range.
    static std::int32_t folderLevel(const ScanOptions& options);
    static std::int32_t filesPerFolder(const ScanOptions& options);

private:
    bool walk(model::DiscTree::Index parent, const FolderInventory::Listing& listing, std::int32_t depth);
    bool listFile(model::DiscTree::Index parent, const FolderInventory::Entry& entry);
    bool insideRoot(const std::string& path) const;
    // The record lines of the file at m_path, read now or with the image.
    std::optional<std::vector<std::string>> linesOf(std::string_view name, FileKind kind) const;
    void appendName(std::string_view name);

    const FolderInventory& m_inventory;
    const ScanOptions& m_options;
    RecordsFile& m_records;
    model::Progress& m_progress;
    model::DiscTree* m_tree = nullptr;
    const DiscImage* m_image = nullptr;
    FactsRecorder* m_facts = nullptr;
    std::string m_path;
    std::string m_realRoot;
    std::int32_t m_folderLevel = 0;
    std::uint32_t m_filesPerFolder = 0;
    std::int64_t m_folders = 0;
    std::int64_t m_files = 0;
};

} // namespace qb::scan
