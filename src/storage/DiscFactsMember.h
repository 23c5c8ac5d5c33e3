#pragma once

#include "model/Catalog.h"
#include "model/DiscFacts.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qb::storage {

// A disc's facts live in a member of our own in the companion container,
// named by the fingerprint of the tree they describe, so that a disc finds
// its facts wherever it moved: other programs delete, move and renumber
// discs without knowing these members, and a tree that changed finds none
// rather than wrong ones. The member's bytes, little-endian: "QBFACTS\0",
// version (u32, 1), flags (u32, bit 0: checksums), tree fingerprint (u64),
// node count (u32), scan date (i64), files, folders, bytes (u64 each); then
// the sizes (u64) of all nodes, their times (i64), and with bit 0 their
// checksums (16 bytes each).
namespace facts {

constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeaderBytes = 60;

std::string memberName(std::uint64_t fingerprint);
// The fingerprint a member name stands for; nullopt for other members.
std::optional<std::uint64_t> fingerprintOfMember(const std::string& name);

std::vector<std::uint8_t> encode(const model::DiscFacts& facts, std::uint64_t fingerprint);
// The facts of a member, when it is whole, of a version we know and for
// this fingerprint and node count; nullopt otherwise (never throws for
// damaged bytes, and allocates only what the bytes hold).
std::optional<model::DiscFacts> decode(std::span<const std::uint8_t> bytes, std::uint64_t fingerprint,
                                       std::int32_t nodeCount);
// The fingerprint and node count a member says it is for; nullopt when its
// header is damaged.
struct Header
{
    std::uint64_t fingerprint = 0;
    std::int32_t nodeCount = 0;
};
std::optional<Header> headerOf(std::span<const std::uint8_t> bytes);

// The facts stored for this tree; null when the container has none for it,
// cannot be read, or holds a damaged member (facts are a help, never a
// reason to refuse a catalog).
std::shared_ptr<const model::DiscFacts> read(const std::filesystem::path& container,
                                             const model::DiscTree& tree);
// The raw member for a fingerprint (dump); empty when there is none.
std::vector<std::uint8_t> readMember(const std::filesystem::path& container, std::uint64_t fingerprint);
// The fingerprints the container holds facts for.
std::vector<std::uint64_t> storedFingerprints(const std::filesystem::path& container);

// Stores the facts of a tree (one container rewrite). Throws ZipError or
// WriteError; the container then stays as it was.
void store(const std::filesystem::path& container, const std::filesystem::path& workingFolder,
           const model::DiscTree& tree, const model::DiscFacts& facts);
// Stores member bytes checked by decode (build); false when they are not.
bool storeMember(const std::filesystem::path& container, const std::filesystem::path& workingFolder,
                 std::span<const std::uint8_t> bytes, const model::DiscTree& tree);
// Removes the facts of trees the catalog no longer has (one rewrite, none
// when nothing goes). Returns how many went. Throws ZipError.
int prune(const std::filesystem::path& container, const model::Catalog& catalog);

} // namespace facts
} // namespace qb::storage
