/*
 * Ties a companion container to a catalog through a mark member written beside the index.
 * stampPair stores a hash of the index text and, for each disc key, the disc's tree fingerprint
 * plus the identity of the member the index names then. checkPair rereads both members and treats
 * the mark as absent when the index hash differs. Otherwise it turns the mark's disc keys into
 * MarkEntry records checked against the current archive, then either reports a match or reassigns
 * members to discs by tree fingerprint. Fingerprints are written and read as sixteen lower-case
 * hex digits through fingerprintText and parseFingerprintText.
 */
#include "storage/ContainerPair.h"

#include "storage/ContainerIndex.h"
#include "storage/ZipArchive.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string_view>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexMember = "data.ini";
constexpr const char* kPairSection = "Pair";
constexpr const char* kIndexKey = "Index";
// This 64 MiB cap is passed to every member read here, so an oversized index or mark is never
// loaded whole.
constexpr std::uint64_t kMaxIndexBytes = 64u << 20;

// A fast 64-bit hash that reads eight bytes at a time; stable across runs,
// since its values are stored.
class Hash64 final
{
public:
    void add(std::uint64_t word)
    {
        m_state ^= word;
        m_state *= 0x9E3779B97F4A7C15ull;
        m_state ^= m_state >> 29;
        m_state *= 0xBF58476D1CE4E5B9ull;
        m_state ^= m_state >> 32;
    }
    void add(std::string_view bytes)
    {
        // Feeds the bytes as eight-byte words, then the rest zero-padded as one more word, then
        // the length, so "a" and "a" followed by a zero byte hash differently.
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            add(word);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
        add(tail);
        add(static_cast<std::uint64_t>(bytes.size()));
    }
    std::uint64_t value() const { return m_state; }

private:
    std::uint64_t m_state = 0x243F6A8885A308D3ull;
};

std::uint64_t word(std::int32_t a, std::int32_t b)
{
    // Puts a in the high 32 bits and b in the low 32: word(1, 2) is 0x0000000100000002, and
    // negative values keep their two's-complement bits.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

std::string indexHash(const std::string& indexText)
{
    // Covers the whole index text, so any byte that another program changes makes the stored hash
    // differ.
    Hash64 hash;
    hash.add(indexText);
    return fingerprintText(hash.value());
}

// The identity of a member as the central directory gives it.
std::string memberIdentity(const ZipMemberInfo& info)
{
    // Gives the CRC as sixteen hex digits, a comma, then the decimal size: a CRC of 0x1a with 300
    // bytes gives "000000000000001a,300".
    return fingerprintText(info.crc) + "," + std::to_string(info.uncompressedSize);
}

std::string readMember(const ZipArchive& zip, const char* name, std::uint64_t limit)
{
    const int at = zip.find(name);
    // An absent member reads as the empty string, the same as an empty one.
    return at < 0 ? std::string() : zip.read(at, limit);
}

// The member a disc key names, when it is in the archive.
int memberAt(const ZipArchive& zip, const std::string& name)
{
    // Names that fail isPlainMemberName are never looked up and count as absent.
    return ContainerIndex::isPlainMemberName(name) ? zip.find(name) : -1;
}

// One disc key as the mark recorded it.
struct MarkEntry
{
    int collection = 0;
    int disc = 0;
    std::uint64_t fingerprint = 0;
    std::string member; // as the index names it; "" when absent from the archive
    bool known = true;  // the member is still the one the mark saw
    // Set once a disc has taken this entry, so that no entry serves two discs.
    bool used = false;
};

// The number after prefix in name ("Category12" -> 12); nullopt otherwise.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name)
{
    // Case-sensitive, unlike the index's own matching, and limited to six digits so that the
    // result fits in an int: "Category12" gives 12, while "category12", "Category" and
    // "Category1234567" give nothing.
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() > prefix.size() + 6)
        return std::nullopt;
    int n = 0;
    for (const char c : name.substr(prefix.size())) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// The mark's disc keys, each read once, so that a damaged mark costs no
// more than its size.
std::vector<MarkEntry> entriesOf(const ContainerIndex& mark, const ContainerIndex& index,
                                 const ZipArchive& zip)
{
    std::vector<MarkEntry> entries;
    for (const auto& section : mark.sections()) {
        const auto k = numberAfter("Category", section.name);
        if (!k)
            continue;
        // Keys numbered at or past the mark's own count are skipped, and "Disk_Count" fails the
        // digit test, so only disc keys remain.
        const int count = mark.discCount(*k);
        for (const auto& key : section.keys) {
            const auto d = numberAfter("Disk_", key.name);
            if (!d || *d >= count)
                continue;
            // A value is either the fingerprint alone or the fingerprint, a comma and the member
            // identity; substr with npos takes the whole value when there is no comma.
            const auto comma = key.value.find(',');
            const auto fingerprint = parseFingerprintText(std::string_view(key.value).substr(0, comma));
            if (!fingerprint)
                continue;
            // The member is looked up through the current index, not the mark, so a disc key that
            // was re-pointed after stamping is compared under its new member.
            MarkEntry entry{*k, *d, *fingerprint, index.discMember(*k, *d)};
            const int at = memberAt(zip, entry.member);
            if (comma == std::string::npos)
                entry.known = at < 0; // stored without a member, and still so
            else
                entry.known = at >= 0 && memberIdentity(zip.info(at)) == key.value.substr(comma + 1);
            // Members that are missing from the archive become "", matching the meaning of an
            // empty name in DiscMembers.
            if (at < 0)
                entry.member.clear();
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

bool marksCatalog(const ContainerIndex& mark, const std::vector<MarkEntry>& entries,
                  const DiscFingerprints& fingerprints)
{
    // A mark that mentions a collection the catalog lacks cannot match.
    for (const int k : mark.collections())
        if (static_cast<std::size_t>(k) >= fingerprints.size())
            return false;
    std::size_t expected = 0;
    for (std::size_t k = 0; k < fingerprints.size(); ++k) {
        // Counts must agree for each collection. discCount yields 0 for an absent section, so an
        // empty catalog collection also agrees with a mark that lacks it.
        if (mark.discCount(static_cast<int>(k)) != static_cast<int>(fingerprints[k].size()))
            return false;
        expected += fingerprints[k].size();
    }
    // Comparing the total catches disc keys that are missing or whose fingerprint could not be
    // parsed.
    if (entries.size() != expected)
        return false;
    for (const MarkEntry& e : entries)
        if (e.known &&
            e.fingerprint !=
                fingerprints[static_cast<std::size_t>(e.collection)][static_cast<std::size_t>(e.disc)])
            return false;
    return true;
}

// Each disc takes the entry at its own position when that fits, else any
// unused entry of the same tree.
PairCheck mapByFingerprint(std::vector<MarkEntry>& entries, const DiscFingerprints& fingerprints)
{
    // Starts as Mismatch because it is only reached after marksCatalog has failed.
    PairCheck check;
    check.state = PairCheck::State::Mismatch;
    std::map<std::pair<int, int>, MarkEntry*> byPosition;
    std::multimap<std::uint64_t, MarkEntry*> byTree;
    for (MarkEntry& e : entries) {
        byPosition[{e.collection, e.disc}] = &e;
        // Only known entries can be reassigned by tree, because an unknown entry's member is no
        // longer the one that was fingerprinted.
        if (e.known)
            byTree.emplace(e.fingerprint, &e);
    }
    check.members.resize(fingerprints.size());
    for (std::size_t k = 0; k < fingerprints.size(); ++k) {
        check.members[k].resize(fingerprints[k].size());
        // First pass: a disc keeps the entry at its own collection and position, if that entry is
        // known and carries the same fingerprint.
        for (std::size_t d = 0; d < fingerprints[k].size(); ++d) {
            const auto found = byPosition.find({static_cast<int>(k), static_cast<int>(d)});
            if (found == byPosition.end())
                continue;
            MarkEntry& e = *found->second;
            if (e.known && e.fingerprint == fingerprints[k][d]) {
                e.used = true;
                check.members[k][d] = e.member;
            }
        }
    }
    for (std::size_t k = 0; k < fingerprints.size(); ++k) {
        for (std::size_t d = 0; d < fingerprints[k].size(); ++d) {
            if (check.members[k][d])
                continue;
            // Second pass: the disc takes the first unused known entry with its fingerprint, in
            // multimap order, which keeps insertion order among equal fingerprints. Example: the
            // catalog has discs A then B, and the mark holds B at position 0 and A at 1. The first
            // pass matches neither, then disc 0 takes the entry at 1 and disc 1 takes the entry at
            // 0.
            auto [first, last] = byTree.equal_range(fingerprints[k][d]);
            for (; first != last && first->second->used; ++first) {
            }
            if (first == last) {
                // The disc's slot in members stays nullopt.
                ++check.unmatchedDiscs;
                continue;
            }
            first->second->used = true;
            check.members[k][d] = first->second->member;
        }
    }
    return check;
}

} // namespace

std::uint64_t treeFingerprint(const model::DiscTree& tree)
{
    Hash64 hash;
    // Each node adds its depth and child count, its two image numbers and its name; the node count
    // is added last.
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& node = tree.node(i);
        hash.add(word(node.depth, node.childCount));
        hash.add(word(node.image, node.selectedImage));
        hash.add(tree.name(i));
    }
    hash.add(static_cast<std::uint64_t>(tree.size()));
    return hash.value();
}

DiscFingerprints fingerprintsOf(const model::Catalog& catalog)
{
    DiscFingerprints fingerprints;
    // The outer index follows the catalog's collection order and serves as the collection number k
    // in Category<k>.
    for (const auto& collection : catalog.collections()) {
        auto& discs = fingerprints.emplace_back();
        for (const auto& disc : collection.discs)
            discs.push_back(treeFingerprint(disc.tree));
    }
    return fingerprints;
}

PairCheck checkPair(const fs::path& container, const model::Catalog& catalog)
{
    ZipArchive zip;
    ContainerIndex mark;
    std::string indexText;
    try {
        zip.open(container, ZipArchive::Mode::ReadOnly);
        // Without a mark member the result stays Unmarked.
        if (zip.find(kPairMember) < 0)
            return {};
        mark = ContainerIndex::fromText(readMember(zip, kPairMember, kMaxIndexBytes));
        indexText = readMember(zip, kIndexMember, kMaxIndexBytes);
    } catch (const ZipError&) {
        return {}; // the operations that read it report the damage
    }
    // A missing index reads as empty text and is hashed the same way, so it matches only a mark
    // stamped while the index was also missing.
    if (mark.value(kPairSection, kIndexKey) != indexHash(indexText))
        return {}; // another program changed the index since we marked it
    const ContainerIndex index = ContainerIndex::fromText(indexText);
    std::vector<MarkEntry> entries = entriesOf(mark, index, zip);
    const DiscFingerprints fingerprints = fingerprintsOf(catalog);
    // An exact match needs no member list, so members is left empty.
    if (marksCatalog(mark, entries, fingerprints)) {
        PairCheck check;
        check.state = PairCheck::State::Matches;
        return check;
    }
    return mapByFingerprint(entries, fingerprints);
}

void stampPair(const fs::path& container, const fs::path& workingFolder, const model::Catalog& catalog)
{
    ZipArchive zip;
    zip.open(container, ZipArchive::Mode::ReadWrite);
    const std::string indexText = readMember(zip, kIndexMember, kMaxIndexBytes);
    const ContainerIndex index = ContainerIndex::fromText(indexText);
    ContainerIndex mark;
    // The mark starts from the hash of the index text as read now, so a later change to the index
    // by another program makes the mark stale.
    mark.set(kPairSection, kIndexKey, indexHash(indexText));
    const DiscFingerprints fingerprints = fingerprintsOf(catalog);
    for (std::size_t k = 0; k < fingerprints.size(); ++k) {
        const int collection = static_cast<int>(k);
        mark.setDiscCount(collection, static_cast<int>(fingerprints[k].size()));
        for (std::size_t d = 0; d < fingerprints[k].size(); ++d) {
            // Each value is the fingerprint, plus "," and the member identity when the disc's
            // member exists; entriesOf reads exactly this form back.
            std::string value = fingerprintText(fingerprints[k][d]);
            const int at = memberAt(zip, index.discMember(collection, static_cast<int>(d)));
            if (at >= 0)
                value += "," + memberIdentity(zip.info(at));
            mark.setDiscMember(collection, static_cast<int>(d), std::move(value));
        }
    }
    const std::string text = mark.toText();
    // Equal text means the container already holds this mark, and discarding leaves the archive
    // unrewritten.
    if (readMember(zip, kPairMember, kMaxIndexBytes) == text) {
        zip.discard();
        return;
    }
    addMemberAndClose(zip, workingFolder, kPairMember, text);
}

std::optional<std::uint64_t> parseFingerprintText(std::string_view text)
{
    // Sixteen digits fill exactly 64 bits, so the sum cannot overflow. Upper-case digits are
    // rejected, matching the lower-case output of fingerprintText.
    if (text.empty() || text.size() > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::string fingerprintText(std::uint64_t value)
{
    char text[17];
    // Zero-padded to sixteen digits plus the terminator: 255 gives "00000000000000ff".
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

} // namespace qb::storage
