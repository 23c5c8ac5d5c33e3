#pragma once

#include "model/DiscTree.h"

#include <string>
#include <vector>

namespace qb::features {

// Finds the nodes of a disc tree whose names contain a key, ignoring case.
// The tree's records (names with the stored numbers between them) are
// scanned in one pass, sixteen bytes at a time, with no allocation per node;
// only names that hold non-ASCII bytes are decoded and folded one by one.
// Buffers are kept between trees. Matches are mapped back to nodes through
// the record offsets, which grow with the node index; matches outside a
// name are dropped.
class SearchNameScan final
{
public:
    using Index = model::DiscTree::Index;

    // foldedKey: the key as model::text::fold gives it.
    explicit SearchNameScan(std::string foldedKey);

    // The matching nodes in increasing order (pre-order).
    const std::vector<Index>& run(const model::DiscTree& tree);

private:
    void scanPool(const model::DiscTree& tree);
    Index nodeAt(const model::DiscTree& tree, std::size_t offset, Index& hint);
    void noteAscii(const model::DiscTree& tree, std::size_t offset);
    std::size_t noteNonAscii(const model::DiscTree& tree, std::size_t offset);
    void mergeResults(const model::DiscTree& tree);

    std::string m_key;
    bool m_asciiKey = true;
    Index m_asciiHint = 0; // where the last look-up of each kind ended
    Index m_nonAsciiHint = 0;
    std::vector<Index> m_asciiHits; // nodes matched in their ASCII bytes
    std::vector<Index> m_nonAscii;  // nodes holding non-ASCII bytes
    std::vector<Index> m_result;
};

} // namespace qb::features
