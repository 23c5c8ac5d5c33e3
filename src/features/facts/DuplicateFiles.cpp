/*
 * Finds groups of identical files across every disc of a catalog. findDuplicateFiles loads each
 * disc's facts through the loader, and collect turns each file node of known, non-zero size into a
 * Candidate whose key is its size plus a checksum, a name or both, depending on the DuplicateKey.
 * All candidates are sorted by before, so equal keys sit next to each other and the largest sizes
 * come first. For Checksum and NameSize, each run of equal keys becomes a group directly. For
 * Auto, each run of one size goes to groupMixed, which joins files through a union-find over
 * checksums and names.
 */
#include "features/facts/DuplicateFiles.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <tuple>

namespace qb::features {
namespace {

// One file considered for grouping: bytes, sum, summed and name form its key, and file says where
// it lies in the catalog.
struct Candidate
{
    std::uint64_t bytes = 0;
    model::DiscFacts::Checksum sum{}; // all zero without one
    std::string_view name;            // empty when grouped by checksum alone
    // Tells a real checksum from the default sum, so sameKey never puts a file without a checksum
    // together with one that has it.
    bool summed = false;
    DuplicateFile file;
};

// With NameSize, sum and summed keep their defaults, so only bytes and name decide; with Checksum,
// name stays empty, so only bytes and sum decide.
bool sameKey(const Candidate& a, const Candidate& b)
{
    return a.bytes == b.bytes && a.summed == b.summed && a.sum == b.sum && a.name == b.name;
}

// Largest first; equal keys together, in catalog order.
bool before(const Candidate& a, const Candidate& b)
{
    // summed is not compared here: under Checksum and NameSize it has the same value for every
    // candidate, so runs of equal sameKey keys still end up adjacent.
    if (a.bytes != b.bytes)
        return a.bytes > b.bytes;
    return std::tie(a.sum, a.name, a.file.collection, a.file.disc, a.file.node) <
           std::tie(b.sum, b.name, b.file.collection, b.file.disc, b.file.node);
}

// k and d are the collection and disc numbers stored in each candidate's location; candidates are
// appended to out.
void collect(const model::DiscTree& tree, const model::DiscFacts& facts, std::size_t k, std::size_t d,
             DuplicateKey key, std::vector<Candidate>& out)
{
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i) {
        const std::uint64_t bytes = facts.bytes(i);
        // Empty files are all alike and unknown sizes cannot be compared, so both are skipped, as
        // are nodes that are not files.
        if (bytes == 0 || bytes == model::DiscFacts::UnknownSize || !isFileNode(tree, i))
            continue;
        Candidate c;
        c.bytes = bytes;
        c.file = {k, d, i};
        const bool summed = facts.hasChecksum(i);
        // Under Checksum, a file without a checksum cannot take part at all.
        if (key == DuplicateKey::Checksum && !summed)
            continue;
        // Under Auto and Checksum, a checksum is recorded when the file has one; NameSize ignores
        // it.
        if (key != DuplicateKey::NameSize && summed) {
            c.sum = facts.checksum(i);
            c.summed = true;
        }
        // Under Auto, a file with a checksum gets both sum and name, so groupMixed can join it
        // either way.
        if (key != DuplicateKey::Checksum)
            c.name = tree.name(i);
        out.push_back(c);
    }
}

} // namespace

namespace {

// Disjoint sets over the indices 0..n-1, each index starting as its own root.
struct UnionFind
{
    explicit UnionFind(std::size_t n) : parent(n)
    {
        for (std::size_t i = 0; i < n; ++i)
            parent[i] = i;
    }
    std::size_t find(std::size_t i)
    {
        // Path halving: each step points i at its grandparent, shortening later searches.
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    // Links a's root under b's root, with no rank.
    void join(std::size_t a, std::size_t b) { parent[find(a)] = find(b); }
    std::vector<std::size_t> parent;
};

// Files of one size [first, last) the same by checksum where both have one,
// else by name: a file without a checksum joins the files of its name,
// unless those have checksums that differ (it cannot be the same as both).
void groupMixed(std::vector<Candidate>& all, std::size_t first, std::size_t last,
                std::vector<DuplicateGroup>& groups)
{
    // Indices inside this function are relative to first.
    const std::size_t n = last - first;
    UnionFind sets(n);
    std::map<model::DiscFacts::Checksum, std::size_t> bySum;
    std::map<std::string_view, std::vector<std::size_t>> byName;
    // First pass: every file is listed under its name, and each file with a checksum is joined to
    // the first file seen with the same checksum.
    for (std::size_t i = 0; i < n; ++i) {
        const Candidate& c = all[first + i];
        byName[c.name].push_back(i);
        if (c.summed) {
            auto [at, added] = bySum.try_emplace(c.sum, i);
            if (!added)
                sets.join(i, at->second);
        }
    }
    // Second pass, per name: do the members that have checksums all carry the same one?
    for (const auto& [name, members] : byName) {
        std::optional<model::DiscFacts::Checksum> sum;
        bool agree = true;
        for (const std::size_t i : members) {
            const Candidate& c = all[first + i];
            if (!c.summed)
                continue;
            if (sum && *sum != c.sum)
                agree = false;
            sum = c.sum;
        }
        std::optional<std::size_t> anchor;
        for (const std::size_t i : members) {
            // Where they disagree, only the members without checksums are joined, to one another.
            // For example, name "a" held by X (sum s1), Y (no sum) and Z (sum s1) joins all three,
            // while with Z carrying s2 instead, X and Z stay apart and Y stays alone.
            if (all[first + i].summed && !agree)
                continue;
            if (anchor)
                sets.join(i, *anchor);
            else
                anchor = i;
        }
    }
    // Roots in the order of their first file, so groups of one size come in catalog order.
    std::map<std::size_t, std::size_t> groupOf;
    std::vector<DuplicateGroup> found;
    std::vector<bool> allSummed;
    for (std::size_t i = 0; i < n; ++i) {
        const Candidate& c = all[first + i];
        // A root seen for the first time opens a new group, so groups come out in the order of
        // their first file within the sorted range.
        auto [at, added] = groupOf.try_emplace(sets.find(i), found.size());
        if (added) {
            // The group starts with the first file's sum; it is cleared below if any member has no
            // checksum.
            found.push_back({c.bytes, c.sum, {}});
            allSummed.push_back(true);
        }
        found[at->second].files.push_back(c.file);
        if (!c.summed)
            allSummed[at->second] = false;
    }
    for (std::size_t g = 0; g < found.size(); ++g) {
        // A set of one file is no duplicate.
        if (found[g].files.size() < 2)
            continue;
        if (!allSummed[g])
            found[g].checksum.reset();
        auto& files = found[g].files;
        // Files within a group are sorted by collection, disc and node, which is catalog order.
        std::sort(files.begin(), files.end(), [](const DuplicateFile& a, const DuplicateFile& b) {
            return std::tie(a.collection, a.disc, a.node) < std::tie(b.collection, b.disc, b.node);
        });
        groups.push_back(std::move(found[g]));
    }
}

} // namespace

std::vector<DuplicateGroup> findDuplicateFiles(const model::Catalog& catalog, const FactsLoader& facts,
                                               DuplicateKey key)
{
    std::vector<Candidate> candidates;
    // The facts of a disc are needed only while its files are collected;
    // the names stay in the catalog's trees.
    for (std::size_t k = 0; k < catalog.collectionCount(); ++k) {
        const auto& discs = catalog.collection(k).discs;
        for (std::size_t d = 0; d < discs.size(); ++d) {
            const auto found = facts(k, d);
            // Facts are used only when they have one entry per tree node, so tree indices address
            // them; a disc without facts, or with mismatched facts, contributes nothing.
            if (found && found->size() == discs[d].tree.size())
                collect(discs[d].tree, *found, k, d, key, candidates);
        }
    }
    std::sort(candidates.begin(), candidates.end(), before);
    std::vector<DuplicateGroup> groups;
    // Each pass handles one run starting at i and moves i past it.
    for (std::size_t i = 0; i < candidates.size();) {
        std::size_t end = i + 1;
        // Under Auto, files of one size may match by checksum or by name without being adjacent,
        // so the whole run of that size is handed to groupMixed.
        if (key == DuplicateKey::Auto) {
            while (end < candidates.size() && candidates[end].bytes == candidates[i].bytes)
                ++end;
            if (end - i > 1)
                groupMixed(candidates, i, end, groups);
            i = end;
            continue;
        }
        while (end < candidates.size() && sameKey(candidates[i], candidates[end]))
            ++end;
        if (end - i > 1) {
            DuplicateGroup group;
            group.bytes = candidates[i].bytes;
            // Only a Checksum or Auto run of checksummed files carries a checksum; NameSize groups
            // never do.
            if (candidates[i].summed)
                group.checksum = candidates[i].sum;
            for (std::size_t j = i; j < end; ++j)
                group.files.push_back(candidates[j].file);
            groups.push_back(std::move(group));
        }
        i = end;
    }
    return groups;
}

} // namespace qb::features
