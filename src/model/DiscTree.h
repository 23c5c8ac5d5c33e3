#pragma once

#include "model/BigAllocator.h"
#include "model/ItemKey.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::model {

// A disc's folder and file tree, held flat in pre-order. The position of a
// node is its index, so item keys cost nothing to compute.
//
// The nodes' stored fields (name, image, selected image, child count) are
// kept as records in the catalog file's own tree encoding, back to back in
// node order. A tree read from a file borrows those records from the file's
// buffer, so loading copies no names and saving copies the records as they
// are. Beside them lies one small entry per node for the links (parent, row,
// subtree size), built in one allocation when the tree is first walked: a
// catalog of many discs opens without building the trees nobody looks at.
//
// Copies share these buffers: a copy costs one reference count, and a
// builder call on a shared tree first takes a private copy. A catalog copy
// made for work on another thread therefore shares the trees, and the
// thread that owns the catalog can go on changing its own without touching
// what the other reads. Building the links of a borrowed tree is safe from
// any number of threads at once.
class DiscTree final
{
public:
    using Index = std::int32_t;
    static constexpr Index None = -1;
    // Paths are at most 4,096 bytes, so no real folder tree has more levels;
    // catalog files and dumps refuse deeper trees as damaged.
    static constexpr std::int32_t MaxDepth = 2048;

    // A node as the callers see it, put together from its record and links.
    struct Node
    {
        std::uint32_t nameOffset = 0; // into namePool()
        std::uint32_t nameLength = 0;
        std::int32_t image = 0;
        std::int32_t selectedImage = 0;
        std::int32_t childCount = 0;
        std::int32_t depth = 0;
        Index parent = None;
        std::int32_t row = 0;         // index among its siblings
        std::int32_t subtreeSize = 1; // the node and all its descendants
    };

    // Records of a file's tree that were checked already (see
    // storage::skimTree): nodeCount records, topLevelCount of them at the top
    // level, no deeper than maxDepth. owner keeps the bytes alive.
    struct Borrowed
    {
        std::shared_ptr<const void> owner;
        std::span<const std::uint8_t> records;
        std::int32_t nodeCount = 0;
        std::int32_t topLevelCount = 0;
        std::int32_t maxDepth = 0;
    };
    static DiscTree borrow(Borrowed borrowed);

    std::int32_t size() const { return m_data ? m_data->count : 0; }
    bool empty() const { return size() == 0; }
    Node node(Index i) const;
    std::string_view name(Index i) const;
    std::int32_t depth(Index i) const;
    Index parent(Index i) const { return links()[static_cast<std::size_t>(i)].parent; }
    // The records of every node back to back in node order, in the catalog
    // file's tree encoding; a node's name starts at its nameOffset here.
    std::span<const std::uint8_t> records() const;
    std::string_view namePool() const;
    // Where each node's record starts in records(), growing with the index.
    std::uint32_t recordOffset(Index i) const { return links()[static_cast<std::size_t>(i)].record; }
    // The deepest level of a node (0 for the top level).
    std::int32_t maxDepth() const { return m_data ? m_data->maxDepth : 0; }

    Index firstChild(Index i) const;
    Index nextSibling(Index i) const;
    // The row-th child of parent (None for the top level); None when absent.
    Index child(Index parent, std::int32_t row) const;
    std::int32_t childCount(Index parent) const;
    std::int32_t topLevelCount() const { return m_data ? m_data->topLevelCount : 0; }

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
    // Bytes held for this tree alone (not a borrowed file buffer).
    std::size_t memoryBytes() const;
    // Whether the links are built (a borrowed tree builds them when first walked).
    bool linksBuilt() const
    {
        return m_data == nullptr || m_data->linksReady.load(std::memory_order_acquire);
    }
    // Whether both share the same buffers (a copy not changed since).
    bool sharesWith(const DiscTree& other) const { return m_data != nullptr && m_data == other.m_data; }

    bool operator==(const DiscTree& other) const;

private:
    struct Link
    {
        std::uint32_t record = 0;
        Index parent = None;
        std::int32_t row = 0;
        std::int32_t subtreeSize = 1;
    };

    struct Data
    {
        Data() = default;
        Data(const Data& other); // a private copy: owned records, links built
        Data& operator=(const Data&) = delete;

        std::shared_ptr<const void> owner; // keeps borrowed records alive
        std::span<const std::uint8_t> borrowed;
        std::vector<std::uint8_t, BigAllocator<std::uint8_t>> own; // records of a tree built here
        std::vector<Link, BigAllocator<Link>> links;
        std::int32_t count = 0;
        std::int32_t topLevelCount = 0;
        std::int32_t maxDepth = 0;
        std::atomic<bool> linksReady{true};
        std::mutex buildLock;

        std::span<const std::uint8_t> records() const
        {
            return owner ? borrowed : std::span<const std::uint8_t>(own);
        }
        void buildLinks();
    };

    using Links = std::vector<Link, BigAllocator<Link>>;
    const Links& links() const
    {
        if (!m_data)
            return s_noLinks;
        if (!m_data->linksReady.load(std::memory_order_acquire)) [[unlikely]]
            buildLinks();
        return m_data->links;
    }
    void buildLinks() const;
    // Where the name of the record at offset starts, and its length.
    std::pair<std::uint32_t, std::uint32_t> nameAt(std::uint32_t record) const;
    std::int32_t fieldAt(std::uint32_t record, std::uint32_t field) const;
    static std::size_t fieldOffset(const Data& d, Index i, std::uint32_t field);

    // The buffers for a builder call, copied first when another tree shares
    // them. A count of one means no other tree holds them, and none can
    // start to: copies are made only from a tree, and this one is busy.
    Data& edit()
    {
        if (m_data && m_data.use_count() == 1 && !m_data->owner) [[likely]]
            return *m_data;
        return detach();
    }
    Data& detach();

    static const Links s_noLinks;
    std::shared_ptr<Data> m_data;  // null: the empty tree
    std::vector<Index> m_openPath; // the right-most path while building
};

} // namespace qb::model
