#pragma once

#include "model/ItemKey.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qb::model {

// A disc's folder and file tree, held flat in pre-order. The position of a
// node is its index, so item keys cost nothing to compute, and the whole
// tree lives in two contiguous buffers (nodes and a name pool).
//
// Copies share those buffers: a copy costs one reference count, and a
// builder call on a shared tree first takes a private copy. A catalog copy
// made for work on another thread therefore shares the trees, and the
// thread that owns the catalog can go on changing its own without touching
// what the other reads.
class DiscTree final
{
public:
    using Index = std::int32_t;
    static constexpr Index None = -1;
    // Paths are at most 4,096 bytes, so no real folder tree has more levels;
    // catalog files and dumps refuse deeper trees as damaged.
    static constexpr std::int32_t MaxDepth = 2048;

    struct Node
    {
        std::uint32_t nameOffset = 0;
        std::uint32_t nameLength = 0;
        std::int32_t image = 0;
        std::int32_t selectedImage = 0;
        std::int32_t childCount = 0;
        std::int32_t depth = 0;
        Index parent = None;
        std::int32_t row = 0;         // index among its siblings
        std::int32_t subtreeSize = 1; // the node and all its descendants
    };

    std::int32_t size() const { return static_cast<std::int32_t>(data().nodes.size()); }
    bool empty() const { return data().nodes.empty(); }
    const Node& node(Index i) const { return data().nodes[static_cast<std::size_t>(i)]; }
    std::string_view name(Index i) const;
    // All names back to back in node order; a node's name starts at its nameOffset.
    std::string_view namePool() const { return data().names; }

    Index firstChild(Index i) const;
    Index nextSibling(Index i) const;
    // The row-th child of parent (None for the top level); None when absent.
    Index child(Index parent, std::int32_t row) const;
    std::int32_t childCount(Index parent) const;
    std::int32_t topLevelCount() const { return data().topLevelCount; }

    ItemKey keyOf(Index i) const;
    // The node with this key, or None when the key does not fit this tree.
    Index find(const ItemKey& key) const;

    // Builders append in pre-order: the parent must be the last node
    // appended or one of its ancestors (None for a top-level node).
    Index append(Index parent, std::string_view name, std::int32_t image, std::int32_t selectedImage);
    // Completes subtree sizes; call once after the last append.
    void finish();
    void clear();
    void reserve(std::size_t nodes, std::size_t nameBytes);
    std::size_t memoryBytes() const;
    // Whether both share the same buffers (a copy not changed since).
    bool sharesWith(const DiscTree& other) const { return m_data != nullptr && m_data == other.m_data; }

    bool operator==(const DiscTree& other) const;

private:
    struct Data
    {
        std::vector<Node> nodes;
        std::string names;
        std::int32_t topLevelCount = 0;
    };

    const Data& data() const { return m_data ? *m_data : s_empty; }
    // The buffers for a builder call, copied first when another tree shares
    // them. A count of one means no other tree holds them, and none can
    // start to: copies are made only from a tree, and this one is busy.
    Data& edit()
    {
        if (m_data && m_data.use_count() == 1) [[likely]]
            return *m_data;
        return detach();
    }
    Data& detach();

    static const Data s_empty;
    std::shared_ptr<Data> m_data;  // null: the empty tree
    std::vector<Index> m_openPath; // the right-most path while building
};

} // namespace qb::model
