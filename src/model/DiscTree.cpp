#include "model/DiscTree.h"

#include <stdexcept>

namespace qb::model {

const DiscTree::Data DiscTree::s_empty;

DiscTree::Data& DiscTree::detach()
{
    m_data = m_data ? std::make_shared<Data>(*m_data) : std::make_shared<Data>();
    return *m_data;
}

std::string_view DiscTree::name(Index i) const
{
    const Node& n = node(i);
    return std::string_view(data().names).substr(n.nameOffset, n.nameLength);
}

DiscTree::Index DiscTree::firstChild(Index i) const
{
    return node(i).childCount > 0 ? i + 1 : None;
}

DiscTree::Index DiscTree::nextSibling(Index i) const
{
    const Index next = i + node(i).subtreeSize;
    if (next >= size() || node(next).parent != node(i).parent)
        return None;
    return next;
}

DiscTree::Index DiscTree::child(Index parent, std::int32_t row) const
{
    if (row < 0 || row >= childCount(parent))
        return None;
    Index i = parent == None ? 0 : parent + 1;
    for (std::int32_t r = 0; r < row && i != None; ++r)
        i = nextSibling(i);
    return i;
}

std::int32_t DiscTree::childCount(Index parent) const
{
    return parent == None ? data().topLevelCount : node(parent).childCount;
}

ItemKey DiscTree::keyOf(Index i) const
{
    if (i < 0 || i >= size())
        return {};
    return {node(i).depth, i};
}

DiscTree::Index DiscTree::find(const ItemKey& key) const
{
    if (key.position < 0 || key.position >= size() || node(key.position).depth != key.depth)
        return None;
    return key.position;
}

DiscTree::Index DiscTree::append(Index parent, std::string_view name, std::int32_t image,
                                 std::int32_t selectedImage)
{
    while (!m_openPath.empty() && m_openPath.back() != parent)
        m_openPath.pop_back();
    if (parent != None && m_openPath.empty())
        throw std::logic_error("DiscTree::append: parent is not on the open path");
    Data& d = edit();
    if (d.names.size() + name.size() > UINT32_MAX || d.nodes.size() >= INT32_MAX)
        throw std::length_error("disc tree too large");

    Node n;
    n.nameOffset = static_cast<std::uint32_t>(d.names.size());
    n.nameLength = static_cast<std::uint32_t>(name.size());
    n.image = image;
    n.selectedImage = selectedImage;
    n.parent = parent;
    if (parent == None) {
        n.depth = 0;
        n.row = d.topLevelCount++;
    } else {
        Node& p = d.nodes[static_cast<std::size_t>(parent)];
        n.depth = p.depth + 1;
        n.row = p.childCount++;
    }
    d.names.append(name);
    d.nodes.push_back(n);
    const Index index = static_cast<Index>(d.nodes.size() - 1);
    m_openPath.push_back(index);
    return index;
}

void DiscTree::finish()
{
    m_openPath.clear();
    m_openPath.shrink_to_fit();
    if (!m_data)
        return;
    std::vector<Node>& nodes = edit().nodes;
    for (Node& n : nodes)
        n.subtreeSize = 1;
    for (std::size_t i = nodes.size(); i-- > 0;) {
        const Index parent = nodes[i].parent;
        if (parent != None)
            nodes[static_cast<std::size_t>(parent)].subtreeSize += nodes[i].subtreeSize;
    }
}

void DiscTree::clear()
{
    *this = DiscTree();
}

void DiscTree::reserve(std::size_t nodes, std::size_t nameBytes)
{
    Data& d = edit();
    d.nodes.reserve(nodes);
    d.names.reserve(nameBytes);
}

std::size_t DiscTree::memoryBytes() const
{
    const Data& d = data();
    return d.nodes.capacity() * sizeof(Node) + d.names.capacity() + m_openPath.capacity() * sizeof(Index);
}

bool DiscTree::operator==(const DiscTree& other) const
{
    if (sharesWith(other))
        return true;
    if (size() != other.size())
        return false;
    for (Index i = 0; i < size(); ++i) {
        const Node& a = node(i);
        const Node& b = other.node(i);
        if (name(i) != other.name(i) || a.image != b.image || a.selectedImage != b.selectedImage ||
            a.childCount != b.childCount || a.depth != b.depth)
            return false;
    }
    return true;
}

} // namespace qb::model
