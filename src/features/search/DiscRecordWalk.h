#pragma once

#include "model/DiscTree.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// One forward walk over a disc tree's records in node order, without the
// tree's links: each step decodes one record (name, image, child count) and
// keeps the chain of open folders, which gives the node's depth and path.
// A search walks millions of records this way at the cost of reading them.
class DiscRecordWalk final
{
public:
    using Index = model::DiscTree::Index;

    explicit DiscRecordWalk(const model::DiscTree& tree);

    // Moves to the next node (the first on the first call); false past the last.
    bool next();

    Index index() const { return m_index; }
    std::int32_t depth() const { return static_cast<std::int32_t>(m_open.size()); }
    // Where the record and the name start in the tree's records().
    std::uint32_t recordOffset() const { return m_record; }
    std::uint32_t nameStart() const { return m_nameStart; }
    std::uint32_t nameEnd() const { return m_nameStart + m_nameLength; }
    std::string_view name() const { return m_pool.substr(m_nameStart, m_nameLength); }
    std::int32_t image() const { return m_image; }
    std::int32_t childCount() const { return m_children; }

    // The stored names of the node's ancestors from the top level down, and
    // its own when it has children: the path a hit shows.
    template <typename Visit> void forEachPathName(Visit visit) const
    {
        for (const Open& open : m_open)
            visit(m_pool.substr(open.nameStart, open.nameLength));
        if (m_children > 0)
            visit(name());
    }

private:
    struct Open
    {
        std::int32_t pending; // children not walked yet
        std::uint32_t nameStart;
        std::uint32_t nameLength;
    };

    std::string_view m_pool;
    Index m_count;
    Index m_index = -1;
    std::uint32_t m_next = 0; // where the next record starts
    std::uint32_t m_record = 0;
    std::uint32_t m_nameStart = 0;
    std::uint32_t m_nameLength = 0;
    std::int32_t m_image = 0;
    std::int32_t m_children = 0;
    std::vector<Open> m_open;
};

} // namespace qb::features
