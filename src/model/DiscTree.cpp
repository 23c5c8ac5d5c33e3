/*
 * Holds a disc's tree as one byte stream of pre-order records, each a length-prefixed name
 * followed by three 32-bit fields. A Link per node gives its record offset, parent, row among its
 * siblings and subtree size. A tree either owns its bytes or borrows them together with an owner
 * that keeps them alive. Borrowed trees build their links on first use under a lock, while append
 * builds them as it goes. Copies share one Data, and detach gives a tree a Data of its own.
 * Children follow their parent in pre-order, so a first child is at i + 1 and a next sibling at i
 * + subtreeSize.
 */
#include "model/DiscTree.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace qb::model {

namespace {

// A record: the name with its length in front (one byte below 0xFF, else
// 0xFF and 16 bits below 0xFFFE, else 0xFF 0xFFFF and 32 bits), then image,
// selected image and child count as little-endian 32-bit values.
constexpr std::uint32_t ImageField = 0;
// These offsets are counted from the end of the name, not from the start of the record.
constexpr std::uint32_t SelectedImageField = 4;
constexpr std::uint32_t ChildCountField = 8;
constexpr std::uint32_t FieldBytes = 12;

// Reads little-endian, byte 0 lowest.
std::uint32_t readU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void writeU32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// The name's start (relative to the record) and length; the records were
// checked when they were read or written here, so they are whole.
std::pair<std::uint32_t, std::uint32_t> decodeName(const std::uint8_t* p)
{
    // Length 5 is the byte 0x05, with the name at 1. Length 300 is 0xFF 0x2C 0x01, with the name
    // at 3. Bytes 0xFF 0xFF 0xFF followed by four length bytes put the name at 7.
    if (p[0] != 0xFF)
        return {1, p[0]};
    const std::uint32_t n16 = static_cast<std::uint32_t>(p[1]) | (static_cast<std::uint32_t>(p[2]) << 8);
    if (n16 != 0xFFFF)
        return {3, n16};
    return {7, readU32(p + 3)};
}

template <class Bytes> void appendName(Bytes& out, std::string_view name)
{
    const std::size_t n = name.size();
    // Up to 254 bytes fit in one length byte. Length 255 takes three bytes, 0xFF 0xFF 0x00. From
    // 0xFFFE up, the 32-bit form is used, since a 16-bit value of 0xFFFF marks it.
    if (n < 0xFF) {
        out.push_back(static_cast<std::uint8_t>(n));
    } else if (n < 0xFFFE) {
        out.push_back(0xFF);
        out.push_back(static_cast<std::uint8_t>(n));
        out.push_back(static_cast<std::uint8_t>(n >> 8));
    } else {
        const std::uint8_t head[3] = {0xFF, 0xFF, 0xFF};
        out.insert(out.end(), head, head + 3);
        std::uint8_t length[4];
        writeU32(length, static_cast<std::uint32_t>(n));
        out.insert(out.end(), length, length + 4);
    }
    out.insert(out.end(), name.begin(), name.end());
}

} // namespace

const DiscTree::Links DiscTree::s_noLinks;

// Copies the record bytes into own and leaves owner and borrowed unset, so the copy does not
// depend on any owner.
DiscTree::Data::Data(const Data& other)
    : own(other.records().begin(), other.records().end()), links(other.links), count(other.count),
      topLevelCount(other.topLevelCount), maxDepth(other.maxDepth)
{
}

DiscTree DiscTree::borrow(Borrowed borrowed)
{
    DiscTree tree;
    // A borrowed tree with no nodes has no Data, like a default tree.
    if (borrowed.nodeCount == 0)
        return tree;
    tree.m_data = std::make_shared<Data>();
    Data& d = *tree.m_data;
    d.owner = std::move(borrowed.owner);
    d.borrowed = borrowed.records;
    d.count = borrowed.nodeCount;
    d.topLevelCount = borrowed.topLevelCount;
    d.maxDepth = borrowed.maxDepth;
    // Only the counts are taken here. The links are left to buildLinks.
    d.linksReady.store(false, std::memory_order_release);
    return tree;
}

void DiscTree::buildLinks() const
{
    Data& d = *m_data;
    // The lock lets one thread build the links. A thread that waited sees linksReady set and
    // returns. The release store makes the links visible to readers that load the flag with
    // acquire.
    const std::lock_guard lock(d.buildLock);
    if (d.linksReady.load(std::memory_order_acquire))
        return;
    d.buildLinks();
    d.linksReady.store(true, std::memory_order_release);
}

// One pass over records that were checked when read: each open level keeps
// its node and the children it still owes.
void DiscTree::Data::buildLinks()
{
    const std::span<const std::uint8_t> bytes = records();
    links.resize(static_cast<std::size_t>(count));
    struct Open
    {
        Index node;
        std::int32_t pending;
        std::int32_t nextRow;
    };
    std::vector<Open> stack;
    stack.reserve(static_cast<std::size_t>(maxDepth) + 1);
    std::uint32_t at = 0;
    std::int32_t topRow = 0;
    for (Index i = 0; i < count; ++i) {
        // Levels that have all their children are closed first, so the node goes to the deepest
        // level still owing children. For A with 2 children followed by B, C and D, each with
        // none: B and C get parent A and rows 0 and 1, then A's level closes and D becomes
        // top-level row 1.
        while (!stack.empty() && stack.back().pending == 0)
            stack.pop_back();
        const auto [start, length] = decodeName(bytes.data() + at);
        const std::uint32_t fields = at + start + length;
        Link& link = links[static_cast<std::size_t>(i)];
        link.record = at;
        if (stack.empty()) {
            link.parent = None;
            link.row = topRow++;
        } else {
            Open& open = stack.back();
            link.parent = open.node;
            link.row = open.nextRow++;
            --open.pending;
        }
        // The child count sits in the fields right after the name.
        const auto children = static_cast<std::int32_t>(readU32(bytes.data() + fields + ChildCountField));
        if (children > 0)
            stack.push_back({i, children, 0});
        at = fields + FieldBytes;
    }
    for (Link& link : links)
        link.subtreeSize = 1;
    // Every child has a larger index than its parent, so walking backwards completes each subtree
    // before adding it to its parent. For A with children B and C: B = 1, C = 1, A = 3.
    for (std::size_t i = links.size(); i-- > 0;) {
        const Index parent = links[i].parent;
        if (parent != None)
            links[static_cast<std::size_t>(parent)].subtreeSize += links[i].subtreeSize;
    }
}

DiscTree::Data& DiscTree::detach()
{
    // Builds the links first so the copy carries them.
    if (m_data)
        (void)links();
    // With no Data yet, an empty one is created.
    m_data = m_data ? std::make_shared<Data>(*m_data) : std::make_shared<Data>();
    return *m_data;
}

std::span<const std::uint8_t> DiscTree::records() const
{
    return m_data ? m_data->records() : std::span<const std::uint8_t>();
}

std::string_view DiscTree::namePool() const
{
    const auto bytes = records();
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::pair<std::uint32_t, std::uint32_t> DiscTree::nameAt(std::uint32_t record) const
{
    const auto [start, length] = decodeName(records().data() + record);
    return {record + start, length};
}

std::int32_t DiscTree::fieldAt(std::uint32_t record, std::uint32_t field) const
{
    const auto [start, length] = nameAt(record);
    // The field is read at the record offset plus the name's start and length plus the field
    // offset.
    return static_cast<std::int32_t>(readU32(records().data() + start + length + field));
}

DiscTree::Node DiscTree::node(Index i) const
{
    const Link& link = links()[static_cast<std::size_t>(i)];
    const auto [start, length] = nameAt(link.record);
    const std::uint8_t* fields = records().data() + start + length;
    Node n;
    n.nameOffset = start;
    n.nameLength = length;
    n.image = static_cast<std::int32_t>(readU32(fields + ImageField));
    n.selectedImage = static_cast<std::int32_t>(readU32(fields + SelectedImageField));
    n.childCount = static_cast<std::int32_t>(readU32(fields + ChildCountField));
    n.depth = depth(i);
    n.parent = link.parent;
    n.row = link.row;
    n.subtreeSize = link.subtreeSize;
    return n;
}

std::string_view DiscTree::name(Index i) const
{
    const auto [start, length] = nameAt(recordOffset(i));
    // The offsets from nameAt are relative to the whole stream, as namePool is.
    return namePool().substr(start, length);
}

std::int32_t DiscTree::depth(Index i) const
{
    const Links& all = links();
    std::int32_t depth = 0;
    // Depth is counted by walking up the parents, one step per level.
    for (Index up = all[static_cast<std::size_t>(i)].parent; up != None;
         up = all[static_cast<std::size_t>(up)].parent)
        ++depth;
    return depth;
}

DiscTree::Index DiscTree::firstChild(Index i) const
{
    // In pre-order, a first child comes right after its parent.
    return childCount(i) > 0 ? i + 1 : None;
}

DiscTree::Index DiscTree::nextSibling(Index i) const
{
    const Links& all = links();
    // Skipping i's subtree lands on the next node in pre-order. That node is a sibling only if it
    // has the same parent. For the order A, B, C, D with B and C under A: nextSibling(B) is C, and
    // nextSibling(C) is D, whose parent differs, so the result is None.
    const Index next = i + all[static_cast<std::size_t>(i)].subtreeSize;
    if (next >= size() ||
        all[static_cast<std::size_t>(next)].parent != all[static_cast<std::size_t>(i)].parent)
        return None;
    return next;
}

DiscTree::Index DiscTree::child(Index parent, std::int32_t row) const
{
    if (row < 0 || row >= childCount(parent))
        return None;
    // Top-level nodes start at 0 and children at parent + 1. The walk then takes row sibling
    // steps.
    Index i = parent == None ? 0 : parent + 1;
    for (std::int32_t r = 0; r < row && i != None; ++r)
        i = nextSibling(i);
    return i;
}

std::int32_t DiscTree::childCount(Index parent) const
{
    // None stands for the invisible root, whose children are the top-level nodes.
    return parent == None ? topLevelCount() : fieldAt(recordOffset(parent), ChildCountField);
}

ItemKey DiscTree::keyOf(Index i) const
{
    if (i < 0 || i >= size())
        return {};
    // The key pairs depth with position. find accepts it only while the node at that position
    // still has that depth. Out-of-range indexes give a default key.
    return {depth(i), i};
}

DiscTree::Index DiscTree::find(const ItemKey& key) const
{
    if (key.position < 0 || key.position >= size() || depth(key.position) != key.depth)
        return None;
    return key.position;
}

DiscTree::Index DiscTree::append(Index parent, std::string_view name, std::int32_t image,
                                 std::int32_t selectedImage)
{
    // m_openPath is the chain from the last top-level node down to the last node appended. Popping
    // until the parent is at its end means a node can be appended only under the last node or one
    // of its ancestors, which keeps the records in pre-order. With parent None, the whole path is
    // popped.
    while (!m_openPath.empty() && m_openPath.back() != parent)
        m_openPath.pop_back();
    if (parent != None && m_openPath.empty())
        throw std::logic_error("DiscTree::append: parent is not on the open path");
    Data& d = edit();
    // 7 is the longest length prefix. The limits keep record offsets within 32 bits and the node
    // count within INT32_MAX.
    if (d.own.size() + name.size() + 7 + FieldBytes > UINT32_MAX || d.links.size() >= INT32_MAX)
        throw std::length_error("disc tree too large");

    Link link;
    link.record = static_cast<std::uint32_t>(d.own.size());
    link.parent = parent;
    if (parent == None) {
        link.row = d.topLevelCount++;
    } else {
        // The parent's child count lives in its record. Its old value becomes the new node's row,
        // and then it grows by one.
        std::uint8_t* count = d.own.data() + fieldOffset(d, parent, ChildCountField);
        link.row = static_cast<std::int32_t>(readU32(count));
        writeU32(count, static_cast<std::uint32_t>(link.row + 1));
    }
    appendName(d.own, name);
    std::uint8_t fields[FieldBytes] = {};
    writeU32(fields + ImageField, static_cast<std::uint32_t>(image));
    writeU32(fields + SelectedImageField, static_cast<std::uint32_t>(selectedImage));
    d.own.insert(d.own.end(), fields, fields + FieldBytes);
    d.links.push_back(link);
    d.count = static_cast<std::int32_t>(d.links.size());
    const Index index = d.count - 1;
    m_openPath.push_back(index);
    // The new node's depth is the path length minus one.
    d.maxDepth = std::max(d.maxDepth, static_cast<std::int32_t>(m_openPath.size()) - 1);
    return index;
}

std::size_t DiscTree::fieldOffset(const Data& d, Index i, std::uint32_t field)
{
    const std::uint32_t record = d.links[static_cast<std::size_t>(i)].record;
    const auto [start, length] = decodeName(d.own.data() + record);
    return record + start + length + field;
}

void DiscTree::finish()
{
    m_openPath.clear();
    m_openPath.shrink_to_fit();
    // Trees with an owner get their subtree sizes from buildLinks, and a tree with no Data has
    // none. The sizes left to compute here are those of trees built by append.
    if (!m_data || m_data->owner)
        return;
    Links& all = edit().links;
    for (Link& n : all)
        n.subtreeSize = 1;
    // The same backward pass as in buildLinks.
    for (std::size_t i = all.size(); i-- > 0;) {
        const Index parent = all[i].parent;
        if (parent != None)
            all[static_cast<std::size_t>(parent)].subtreeSize += all[i].subtreeSize;
    }
}

void DiscTree::clear()
{
    *this = DiscTree();
}

void DiscTree::reserve(std::size_t nodes, std::size_t nameBytes)
{
    Data& d = edit();
    d.links.reserve(nodes);
    // Each record takes at least one length byte and 12 field bytes beyond its name.
    d.own.reserve(nameBytes + nodes * (1 + FieldBytes));
}

std::size_t DiscTree::memoryBytes() const
{
    // An estimate from capacities, not from sizes in use.
    if (!m_data)
        return m_openPath.capacity() * sizeof(Index);
    return m_data->links.capacity() * sizeof(Link) + m_data->own.capacity() +
           m_openPath.capacity() * sizeof(Index);
}

bool DiscTree::operator==(const DiscTree& other) const
{
    // Trees sharing one Data are equal without any comparison.
    if (sharesWith(other))
        return true;
    if (size() != other.size() || topLevelCount() != other.topLevelCount())
        return false;
    // Equal records in the canonical encoding are equal trees, since the
    // child counts give the shape; other encodings of a length compare by node.
    const auto a = records();
    const auto b = other.records();
    // Two empty trees are equal, as are trees with identical bytes.
    if (a.empty() || (a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0))
        return true;
    // Otherwise the trees are compared node by node on name and fields, so the same name stored
    // with a different length prefix still compares equal.
    for (Index i = 0; i < size(); ++i) {
        const Node x = node(i);
        const Node y = other.node(i);
        if (name(i) != other.name(i) || x.image != y.image || x.selectedImage != y.selectedImage ||
            x.childCount != y.childCount)
            return false;
    }
    return true;
}

} // namespace qb::model
