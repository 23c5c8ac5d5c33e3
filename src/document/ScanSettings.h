#pragma once

#include "scan/ScanOptions.h"

// The scan options as the window edits and keeps them, under the
// document's names, so that window code needs no scan header.
namespace qb::document {

using scan::loadScanOptions;
using scan::MaxFilesPerFolder;
using scan::MaxFolderLevel;
using scan::ScanOptions;
using scan::storeScanOptions;

} // namespace qb::document
