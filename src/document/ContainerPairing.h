#pragma once

#include "model/Catalog.h"
#include "storage/ContainerPair.h"

#include <filesystem>

namespace qb::document {

// A save puts the catalog's new container beside the old one under this
// name, writes the catalog, and only then renames it over the old one; a
// save stopped in between leaves a pair that the reader below can tell.
std::filesystem::path stagedContainer(const std::filesystem::path& container);

// The container that belongs to a catalog just read from catalogFile.
struct PairedContainer
{
    std::filesystem::path path; // the one to read
    // A save stopped between writing the catalog and putting its container
    // in place: path is the staged container, which matches the catalog.
    bool staged = false;
    storage::PairCheck check; // of path
};
PairedContainer findPairedContainer(const std::filesystem::path& catalogFile, const model::Catalog& catalog);

// For commands that only read (they hold no lock and write nothing beside
// the catalog): the container to read for catalogFile. When the container
// does not match the catalog, a copy whose discs name the members of their
// own trees is made in privateFolder and returned; mismatch tells so.
std::filesystem::path containerForReading(const std::filesystem::path& catalogFile,
                                          const model::Catalog& catalog,
                                          const std::filesystem::path& privateFolder,
                                          bool* mismatch = nullptr);

} // namespace qb::document
