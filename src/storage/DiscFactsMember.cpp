/*
 * Stores each disc's scanned facts as a binary member of the container, named after the disc's
 * tree fingerprint so that the facts follow the tree rather than a position. encode writes a
 * little-endian header, then the sizes, times and optional checksums of all nodes. headerOf checks
 * that header and the exact length, and decode rebuilds DiscFacts only when the fingerprint and
 * node count match the caller's tree. read, readMember and storedFingerprints open the container
 * read-only and turn any exception into an empty result. store, storeMember and prune open it for
 * writing; prune removes facts members whose fingerprint belongs to no disc of the catalog.
 */
#include "storage/DiscFactsMember.h"

#include "storage/ContainerPair.h"
#include "storage/ZipArchive.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <unordered_set>

namespace qb::storage::facts {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'Q', 'B', 'F', 'A', 'C', 'T', 'S', '\0'};
constexpr std::uint32_t kChecksumFlag = 1;
constexpr const char* kPrefix = "quillerbrooke-facts-";
constexpr const char* kSuffix = ".bin";
// Bytes per node without checksums: one u64 size and one u64 modification time.
constexpr std::size_t kNodeBytes = 16;
constexpr std::size_t kChecksumBytes = 16;

class Writer final
{
public:
    // encode passes the exact output length, so appending does not reallocate.
    explicit Writer(std::size_t reserve) { m_bytes.reserve(reserve); }
    void bytes(const void* data, std::size_t n)
    {
        const auto* p = static_cast<const std::uint8_t*>(data);
        m_bytes.insert(m_bytes.end(), p, p + n);
    }
    void u32(std::uint32_t v)
    {
        // Writes the least significant byte first, whatever the host's byte order.
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void u64(std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

class Reader final
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint32_t u32() { return static_cast<std::uint32_t>(take(4)); }
    std::uint64_t u64() { return take(8); }
    // Returns a pointer to the next n bytes and advances; the caller must already know that those
    // bytes exist.
    const std::uint8_t* raw(std::size_t n)
    {
        const std::uint8_t* p = m_bytes.data() + m_at;
        m_at += n;
        return p;
    }

private:
    std::uint64_t take(int n)
    {
        std::uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v |= static_cast<std::uint64_t>(m_bytes[m_at + static_cast<std::size_t>(i)]) << (8 * i);
        m_at += static_cast<std::size_t>(n);
        return v;
    }
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

std::uint64_t maxMemberBytes(std::int32_t nodes)
{
    // Gives the largest size a member for this many nodes can have, counting checksums, and is
    // used as the read limit: for 100 nodes it is kHeaderBytes plus 3200.
    return kHeaderBytes + static_cast<std::uint64_t>(nodes) * (kNodeBytes + kChecksumBytes);
}

std::span<const std::uint8_t> asBytes(const std::string& s)
{
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

} // namespace

std::string memberName(std::uint64_t fingerprint)
{
    // Fingerprint 255 gives "quillerbrooke-facts-00000000000000ff.bin".
    return kPrefix + fingerprintText(fingerprint) + kSuffix;
}

std::optional<std::uint64_t> fingerprintOfMember(const std::string& name)
{
    const std::string_view prefix(kPrefix);
    const std::string_view suffix(kSuffix);
    // The length test leaves exactly sixteen characters between prefix and suffix.
    // parseFingerprintText then accepts only lower-case hex, so a name with upper-case digits is
    // not treated as a facts member.
    if (name.size() != prefix.size() + 16 + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix))
        return std::nullopt;
    return parseFingerprintText(std::string_view(name).substr(prefix.size(), 16));
}

std::vector<std::uint8_t> encode(const model::DiscFacts& facts, std::uint64_t fingerprint)
{
    const auto n = static_cast<std::size_t>(facts.size());
    // Reserves the exact encoded length, computed the same way headerOf checks it.
    Writer out(kHeaderBytes + n * (kNodeBytes + (facts.hasChecksums() ? kChecksumBytes : 0)));
    out.bytes(kMagic, sizeof kMagic);
    out.u32(kVersion);
    // Flag bit 0 records whether a checksum block follows.
    out.u32(facts.hasChecksums() ? kChecksumFlag : 0);
    out.u64(fingerprint);
    // The node count is a u32 after the fingerprint; headerOf reads the fields in this same order.
    out.u32(static_cast<std::uint32_t>(n));
    out.u64(static_cast<std::uint64_t>(facts.scanDate));
    out.u64(facts.totals.files);
    out.u64(facts.totals.folders);
    out.u64(facts.totals.bytes);
    // Sizes together and times together: neighbours are alike, so the
    // member compresses well.
    for (std::int32_t i = 0; i < facts.size(); ++i)
        out.u64(facts.bytes(i));
    for (std::int32_t i = 0; i < facts.size(); ++i)
        out.u64(static_cast<std::uint64_t>(facts.modified(i)));
    // Checksums come last, as raw 16-byte blocks copied without byte reordering.
    if (facts.hasChecksums())
        for (std::int32_t i = 0; i < facts.size(); ++i)
            out.bytes(facts.checksum(i).data(), kChecksumBytes);
    return out.take();
}

std::optional<Header> headerOf(std::span<const std::uint8_t> bytes)
{
    // Magic and minimum length are checked before any Reader access, so reading the fixed header
    // fields stays within bytes.
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    Reader in(bytes.subspan(sizeof kMagic));
    const std::uint32_t version = in.u32();
    const std::uint32_t flags = in.u32();
    // An unknown version, or any flag bit other than the checksum bit, rejects the member.
    if (version != kVersion || (flags & ~kChecksumFlag) != 0)
        return std::nullopt;
    Header header;
    header.fingerprint = in.u64();
    const std::uint32_t count = in.u32();
    if (count > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return std::nullopt;
    header.nodeCount = static_cast<std::int32_t>(count);
    // The length must equal the header plus the node blocks exactly: with checksums and a count of
    // 10 that is kHeaderBytes plus 320. Trailing or missing bytes reject the member.
    const std::uint64_t expected =
        kHeaderBytes + count * (kNodeBytes + ((flags & kChecksumFlag) != 0 ? kChecksumBytes : 0));
    if (bytes.size() != expected)
        return std::nullopt;
    return header;
}

std::optional<model::DiscFacts> decode(std::span<const std::uint8_t> bytes, std::uint64_t fingerprint,
                                       std::int32_t nodeCount)
{
    const auto header = headerOf(bytes);
    // The member must belong to this tree, with the same fingerprint and the same node count.
    if (!header || header->fingerprint != fingerprint || header->nodeCount != nodeCount)
        return std::nullopt;
    // Skips the magic and the version to reread the flags, then passes over the fingerprint and
    // count that were already checked.
    Reader in(bytes.subspan(sizeof kMagic + 4));
    const bool checksums = (in.u32() & kChecksumFlag) != 0;
    in.u64(); // fingerprint
    in.u32(); // node count
    model::DiscFacts facts(nodeCount, checksums);
    facts.scanDate = static_cast<std::int64_t>(in.u64());
    facts.totals.files = in.u64();
    facts.totals.folders = in.u64();
    facts.totals.bytes = in.u64();
    // Sizes are held first because the times follow after all the sizes, and set takes each node's
    // size and time together.
    std::vector<std::uint64_t> sizes(static_cast<std::size_t>(nodeCount));
    for (auto& size : sizes)
        size = in.u64();
    for (std::int32_t i = 0; i < nodeCount; ++i)
        facts.set(i, sizes[static_cast<std::size_t>(i)], static_cast<std::int64_t>(in.u64()));
    if (checksums) {
        for (std::int32_t i = 0; i < nodeCount; ++i) {
            model::DiscFacts::Checksum sum{};
            std::memcpy(sum.data(), in.raw(kChecksumBytes), kChecksumBytes);
            facts.setChecksum(i, sum);
        }
    }
    return facts;
}

std::shared_ptr<const model::DiscFacts> read(const fs::path& container, const model::DiscTree& tree)
{
    // The fingerprint of the tree as it is now selects the member, so facts stored for an earlier
    // shape of the tree are not found.
    const std::uint64_t fingerprint = treeFingerprint(tree);
    try {
        ZipArchive zip;
        zip.open(container, ZipArchive::Mode::ReadOnly);
        const int at = zip.find(memberName(fingerprint));
        if (at < 0)
            return nullptr;
        // The read is limited to the largest size a member for this tree can have.
        const std::string bytes = zip.read(at, maxMemberBytes(tree.size()));
        auto facts = decode(asBytes(bytes), fingerprint, tree.size());
        return facts ? std::make_shared<const model::DiscFacts>(std::move(*facts)) : nullptr;
    } catch (const std::exception&) {
        return nullptr; // a damaged container or member: no facts
    }
}

std::vector<std::uint8_t> readMember(const fs::path& container, std::uint64_t fingerprint)
{
    try {
        ZipArchive zip;
        zip.open(container, ZipArchive::Mode::ReadOnly);
        const int at = zip.find(memberName(fingerprint));
        if (at < 0)
            return {};
        // No tree is known here, so the limit allows any node count that headerOf accepts; the
        // bytes are returned unchecked, for storeMember to check.
        const std::string bytes = zip.read(at, maxMemberBytes(std::numeric_limits<std::int32_t>::max()));
        return {bytes.begin(), bytes.end()};
    } catch (const std::exception&) {
        return {};
    }
}

std::vector<std::uint64_t> storedFingerprints(const fs::path& container)
{
    std::vector<std::uint64_t> found;
    try {
        ZipArchive zip;
        zip.open(container, ZipArchive::Mode::ReadOnly);
        // Only names in the facts form count, and other members are skipped. An exception stops
        // the scan but keeps what was already found.
        for (int i = 0; i < zip.count(); ++i)
            if (const auto fingerprint = fingerprintOfMember(zip.info(i).name))
                found.push_back(*fingerprint);
    } catch (const std::exception&) {
    }
    return found;
}

void store(const fs::path& container, const fs::path& workingFolder, const model::DiscTree& tree,
           const model::DiscFacts& facts)
{
    const std::uint64_t fingerprint = treeFingerprint(tree);
    const std::vector<std::uint8_t> bytes = encode(facts, fingerprint);
    ZipArchive zip;
    // The member name comes from the tree's current fingerprint, which is the name read will look
    // up.
    zip.open(container, ZipArchive::Mode::ReadWrite);
    addMemberAndClose(zip, workingFolder, memberName(fingerprint),
                      {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

bool storeMember(const fs::path& container, const fs::path& workingFolder,
                 std::span<const std::uint8_t> bytes, const model::DiscTree& tree)
{
    const std::uint64_t fingerprint = treeFingerprint(tree);
    // Bytes that do not decode for this tree are refused before the container is opened, so it
    // stays untouched.
    if (!decode(bytes, fingerprint, tree.size()))
        return false;
    ZipArchive zip;
    zip.open(container, ZipArchive::Mode::ReadWrite);
    addMemberAndClose(zip, workingFolder, memberName(fingerprint),
                      {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    return true;
}

int prune(const fs::path& container, const model::Catalog& catalog)
{
    std::unordered_set<std::uint64_t> kept;
    // Collects the fingerprints of every disc in every collection; a facts member named with any
    // other fingerprint is removed.
    for (const auto& discs : fingerprintsOf(catalog))
        kept.insert(discs.begin(), discs.end());
    ZipArchive zip;
    zip.open(container, ZipArchive::Mode::ReadWrite);
    int removed = 0;
    for (int i = 0; i < zip.count(); ++i) {
        // Members whose names are not in the facts form are left alone.
        const auto fingerprint = fingerprintOfMember(zip.info(i).name);
        if (fingerprint && !kept.contains(*fingerprint)) {
            zip.remove(i);
            ++removed;
        }
    }
    // When nothing was removed, the archive is discarded rather than rewritten.
    if (removed == 0)
        zip.discard();
    else
        zip.close();
    return removed;
}

} // namespace qb::storage::facts
