#pragma once

#include "model/DiscFacts.h"
#include "model/DiscTree.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qb::features {

// One difference between a disc's tree and a folder.
struct VerifyLine
{
    enum class Kind
    {
        Missing, // in the catalog, not in the folder: "-"
        New,     // in the folder, not in the catalog: "+"
        Changed, // in both, with another size, date or checksum: "~"
    };
    Kind kind = Kind::Missing;
    std::string path;   // inside the disc, names joined by "\"
    std::string detail; // what changed: "size 10 -> 12, modified ..., checksum"
};

struct VerifyReport
{
    std::vector<VerifyLine> lines;   // by path
    std::vector<std::string> errors; // folders and files that could not be read
};

// Reads the folder again and compares its files with the disc's: by path,
// then size and modification time where the facts have them, and the
// content's checksum where one is stored. Folders are not reported (their
// files are). Throws qb::Error (ScanFolderUnreadable) when the folder
// cannot be read at all.
VerifyReport verifyDisc(const model::DiscTree& tree, const model::DiscFacts* facts,
                        const std::filesystem::path& folder);

char markOf(VerifyLine::Kind kind);

} // namespace qb::features
