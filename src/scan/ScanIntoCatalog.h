#pragma once

#include "model/Catalog.h"
#include "model/Progress.h"
#include "scan/DiscScanner.h"
#include "scan/ScanOptions.h"
#include "storage/Container.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qb::scan {

struct ScanRequest
{
    std::filesystem::path folder;
    std::string discName;
    ScanOptions options;
    // Where the records file is written before it moves into the container.
    std::filesystem::path workingFolder;
};

struct ScanOutcome
{
    bool cancelled = false;
    ScanCounts counts;
    storage::ContainerResult container;
    // Folders that could not be read, relative to the scanned folder (the
    // first ones; counts.unreadableFolders has them all), for the note at
    // the end of a scan.
    std::vector<std::string> unreadableFolders;
};

// Scans request.folder as a new last disc of disc collection `collection`:
// the tree goes into the catalog, the records into the container (which is
// made, with an index counting the catalog's discs, when it is missing).
// A cancelled or failed scan leaves catalog and container as they were.
// Throws ScanError, ZipError or WriteError.
ScanOutcome addScannedDisc(model::Catalog& catalog, std::size_t collection,
                           const std::filesystem::path& containerPath, const ScanRequest& request,
                           model::Progress& progress);

} // namespace qb::scan
