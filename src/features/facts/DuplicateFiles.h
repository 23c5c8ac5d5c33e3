#pragma once

#include "features/facts/DiscFiles.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qb::features {

enum class DuplicateKey
{
    Auto,     // by checksum where a file has one, else by name and size
    Checksum, // only files with checksums, by checksum and size
    NameSize, // by name (exact bytes) and size
};

struct DuplicateFile
{
    std::size_t collection = 0;
    std::size_t disc = 0;
    model::DiscTree::Index node = 0;
    bool operator==(const DuplicateFile&) const = default;
};

struct DuplicateGroup
{
    std::uint64_t bytes = 0;
    std::optional<model::DiscFacts::Checksum> checksum; // when grouped by checksum
    std::vector<DuplicateFile> files;                   // in catalog order
};

// Groups of two or more files of the catalog that are the same, the
// largest files first. Empty files and files without facts are left out:
// every empty file is the same as every other.
std::vector<DuplicateGroup> findDuplicateFiles(const model::Catalog& catalog, const FactsLoader& facts,
                                               DuplicateKey key);

} // namespace qb::features
