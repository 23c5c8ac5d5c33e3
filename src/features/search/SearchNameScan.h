#pragma once

#include "model/DiscTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

class DiscRecordWalk;

// Finds the nodes of a disc tree whose names contain a key, ignoring case,
// without the tree's links. scan() reads the tree's records (names with the
// stored numbers between them) in one pass, sixteen bytes at a time, and
// notes where the key occurs in ASCII bytes and which blocks hold non-ASCII
// bytes. A forward walk over the records then asks nameMatches() for each
// node in order: an ASCII name matches when a noted occurrence lies inside
// it, a name with non-ASCII bytes is decoded and folded. Buffers are kept
// between trees.
class SearchNameScan final
{
public:
    using Index = model::DiscTree::Index;

    // foldedKey: the key as model::text::fold gives it.
    explicit SearchNameScan(std::string foldedKey);

    void scan(const model::DiscTree& tree);
    // Nothing was noted: no name of the tree can match.
    bool none() const { return m_asciiHits.empty() && m_nonAsciiBlocks.empty(); }
    // Past this offset of the records no name can match.
    std::size_t lastCandidateEnd() const;
    // Whether the walk's current node matches; nodes must come in order.
    bool nameMatches(const DiscRecordWalk& node);

    // The matching nodes in increasing order (pre-order): scan and walk.
    const std::vector<Index>& run(const model::DiscTree& tree);

private:
    std::string m_key;
    bool m_asciiKey = true;
    std::vector<std::uint32_t> m_asciiHits;      // offsets where the key occurs in ASCII bytes
    std::vector<std::uint32_t> m_nonAsciiBlocks; // offsets of blocks holding non-ASCII bytes
    std::size_t m_asciiAt = 0;                   // the walk's place in each list
    std::size_t m_nonAsciiAt = 0;
    std::vector<Index> m_result;
};

} // namespace qb::features
