#include "features/search/DiscRecordWalk.h"

namespace qb::features {

namespace {

std::uint32_t readU32(const char* p)
{
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
           (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

constexpr std::uint32_t FieldBytes = 12; // image, selected image, child count

} // namespace

DiscRecordWalk::DiscRecordWalk(const model::DiscTree& tree) : m_pool(tree.namePool()), m_count(tree.size())
{
    m_open.reserve(static_cast<std::size_t>(tree.maxDepth()) + 1);
}

// The records were checked when they were read or built, so they are whole:
// a length (one byte below 0xFF, else 0xFF and 16 bits below 0xFFFF, else
// 0xFF 0xFFFF and 32 bits), the name, then three 32-bit fields.
bool DiscRecordWalk::next()
{
    if (m_index + 1 >= m_count)
        return false;
    // A previous node with children opens a level that this node enters.
    if (m_index >= 0 && m_children > 0)
        m_open.push_back({m_children, m_nameStart, m_nameLength});
    ++m_index;
    while (!m_open.empty() && m_open.back().pending == 0)
        m_open.pop_back();
    if (!m_open.empty())
        --m_open.back().pending;

    const char* p = m_pool.data() + m_next;
    const auto first = static_cast<unsigned char>(p[0]);
    std::uint32_t start = 1;
    std::uint32_t length = first;
    if (first == 0xFF) {
        length = static_cast<std::uint32_t>(static_cast<unsigned char>(p[1])) |
                 (static_cast<std::uint32_t>(static_cast<unsigned char>(p[2])) << 8);
        start = 3;
        if (length == 0xFFFF) {
            length = readU32(p + 3);
            start = 7;
        }
    }
    m_record = m_next;
    m_nameStart = m_next + start;
    m_nameLength = length;
    const char* fields = p + start + length;
    m_image = static_cast<std::int32_t>(readU32(fields));
    m_children = static_cast<std::int32_t>(readU32(fields + 8));
    m_next = m_nameStart + length + FieldBytes;
    return true;
}

} // namespace qb::features
