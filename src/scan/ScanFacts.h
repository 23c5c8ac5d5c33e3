#pragma once

#include "model/DiscFacts.h"
#include "model/DiscTree.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::scan {

// The XXH3-128 checksum of a file's content, read once from start to end;
// nullopt when the file cannot be read.
std::optional<model::DiscFacts::Checksum> contentChecksum(const std::string& path);

// Size and modification time of a path (following a link); unknown values
// when it cannot be read.
struct PathFacts
{
    std::uint64_t bytes = model::DiscFacts::UnknownSize;
    std::int64_t modified = model::DiscFacts::UnknownTime;
    bool regular = false;
};
PathFacts factsOfPath(const std::string& path);

// Collects the facts of the nodes a walk appends, one call per node in the
// tree's order, and completes them when the tree is finished.
class FactsRecorder final
{
public:
    explicit FactsRecorder(bool checksums);

    void folder(std::int64_t modified);
    // readContent: whether the content at path may be read for a checksum
    // (a link to a file outside the scanned folder may not).
    void file(const PathFacts& facts, const std::string& path, bool readContent);

    // Folders get the bytes of the files below them, the disc its totals.
    model::DiscFacts finish(const model::DiscTree& tree, std::int64_t scanDate);

private:
    model::DiscFacts m_facts;
    std::vector<bool> m_folders;
    bool m_checksums = false;
};

} // namespace qb::scan
