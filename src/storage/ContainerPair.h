#pragma once

#include "model/Catalog.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

// The fingerprint of a disc's tree: its names, pictures and shape. A disc's
// name and comments are not part of it, so renaming a disc keeps it.
std::uint64_t treeFingerprint(const model::DiscTree& tree);

// Per disc collection, per disc: the tree fingerprints of a catalog.
using DiscFingerprints = std::vector<std::vector<std::uint64_t>>;
DiscFingerprints fingerprintsOf(const model::Catalog& catalog);

// A fingerprint as sixteen lower-case hex digits, and back (up to sixteen
// digits; nothing for anything else).
std::string fingerprintText(std::uint64_t fingerprint);
std::optional<std::uint64_t> parseFingerprintText(std::string_view text);

// For each disc of a catalog, the container member that holds its
// descriptions: a member name, "" when its disc was stored without a member,
// nullopt when the container holds nothing for that disc.
using DiscMembers = std::vector<std::vector<std::optional<std::string>>>;

// Whether a companion container belongs to a catalog. We write a member of
// our own beside "data.ini" when the pair is saved: the fingerprint of the
// tree each disc key belonged to, and the identity of the index and the
// members then. Other programs neither write nor move it, and a container
// changed by one (its index no longer the one we saw) counts as unmarked.
struct PairCheck
{
    enum class State
    {
        Unmarked, // no mark, or one made stale by another program: no check
        Matches,
        Mismatch, // the container was saved with another state of the catalog
    };
    State state = State::Unmarked;
    // For a mismatch: where each disc's descriptions are, found by the
    // fingerprint of its tree.
    DiscMembers members;
    // For a mismatch: the discs for which the container holds nothing.
    int unmatchedDiscs = 0;
};

// The name of our member in the container.
constexpr const char* kPairMember = "quillerbrooke-pair.ini";

// Reads the mark of the container at path (a missing or unreadable container
// is unmarked) and compares it with the catalog's discs.
PairCheck checkPair(const std::filesystem::path& container, const model::Catalog& catalog);

// Writes the mark for the catalog into the container (one rewrite, none
// when it holds that mark already). workingFolder takes the member's copy
// for a moment. Throws ZipError or WriteError; the container then stays.
void stampPair(const std::filesystem::path& container, const std::filesystem::path& workingFolder,
               const model::Catalog& catalog);

} // namespace qb::storage
