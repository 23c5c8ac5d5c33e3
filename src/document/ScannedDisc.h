#pragma once

#include "model/DiscFacts.h"
#include "model/DiscTree.h"
#include "scan/DiscScanner.h"
#include "scan/ScanOptions.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qb::document {

// What a scan needs, taken from the document before the scan starts, so
// that the scan can run on another thread without touching the document.
struct ScanJobSpec
{
    std::filesystem::path folder;
    scan::ScanOptions options;
    std::size_t collection = 0;
    std::size_t disc = 0; // the position the disc will have (or has)
    std::filesystem::path workingFolder;
};

// A finished scan, waiting to be applied to the document.
struct ScannedDisc
{
    bool cancelled = false;
    model::DiscTree tree;
    std::filesystem::path recordsFile; // in the working folder; moved into the container
    scan::ScanCounts counts;
    // Folders that could not be read (the first ones; counts has them all),
    // relative to the scanned folder, for the note at the end of a scan.
    std::vector<std::string> unreadableFolders;
    // Size, time and checksum of each node; null when the scan has none.
    std::shared_ptr<const model::DiscFacts> facts;
    std::size_t collection = 0; // what the scan was made for
    std::size_t disc = 0;
};

} // namespace qb::document
