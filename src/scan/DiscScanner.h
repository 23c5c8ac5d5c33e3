#pragma once

#include "model/DiscFacts.h"
#include "model/DiscTree.h"
#include "model/Progress.h"
#include "scan/ScanOptions.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qb::scan {

class DirectoryWalk;
class FolderInventory;
class RecordsFile;

struct ScanCounts
{
    std::int64_t totalFolders = 0;      // below the root, at any depth
    std::int64_t totalFiles = 0;        // the progress total
    std::int64_t folders = 0;           // folders listed and read within the limits
    std::int64_t files = 0;             // files listed
    std::int64_t records = 0;           // records written
    std::int64_t unreadableFolders = 0; // folders that could not be read: listed without contents
};

struct ScanResult
{
    bool cancelled = false;
    model::DiscTree tree;              // finished; empty when cancelled
    std::filesystem::path recordsFile; // empty when cancelled
    ScanCounts counts;
    // The first of the unreadable folders, relative to the scanned folder.
    std::vector<std::string> unreadableFolders;
    // Size and time of every node (and checksums when the options ask);
    // null for a disc image and a cancelled scan.
    std::shared_ptr<const model::DiscFacts> facts;
};

// Scans a folder (a mounted disc, a stick, any folder) into a disc tree and
// the records file "%d_%d.obj" of the disc in a working folder. Progress
// goes to the callback: first the folders being read, then a step and the
// path for each file listed, out of all files below the root. A cancelled or
// failed scan leaves no records file.
class DiscScanner final
{
public:
    explicit DiscScanner(const ScanOptions& options);

    // Throws ScanError when the folder cannot be read or the records file
    // cannot be written. A regular file in place of the folder is read as a
    // disc image (see DiscImage), walked with the same order, limits and
    // records as a folder; one that cannot be read throws ScanError.
    ScanResult scan(const std::filesystem::path& folder, int collection, int disc,
                    const std::filesystem::path& workingFolder, model::Progress& progress) const;

    // Whether scan() reads the path as a disc image.
    static bool isImage(const std::filesystem::path& path);

private:
    ScanResult scanImage(const std::filesystem::path& image, int collection, int disc,
                         const std::filesystem::path& workingFolder, model::Progress& progress) const;
    static void walkInto(ScanResult& result, const FolderInventory& inventory, RecordsFile& records,
                         model::Progress& progress, const std::function<bool(model::DiscTree&)>& run,
                         const DirectoryWalk& walk);

    ScanOptions m_options;
};

} // namespace qb::scan
