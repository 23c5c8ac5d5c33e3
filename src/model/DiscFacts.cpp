/*
 * Keeps each node's size, time and checksum in parallel vectors indexed by node. The checksum
 * vector is either empty or as long as the others, and each method here keeps it that way.
 */
#include "model/DiscFacts.h"

#include <algorithm>

namespace qb::model {

// A negative node count gives empty facts.
DiscFacts::DiscFacts(std::int32_t nodes, bool withChecksums)
    : m_sizes(static_cast<std::size_t>(std::max(nodes, 0)), UnknownSize),
      m_times(static_cast<std::size_t>(std::max(nodes, 0)), UnknownTime)
{
    if (withChecksums)
        m_checksums.resize(m_sizes.size());
}

bool DiscFacts::hasChecksum(std::int32_t node) const
{
    // With no checksum vector, no node has a checksum. Otherwise an all-zero sum counts as none.
    if (m_checksums.empty())
        return false;
    const Checksum& sum = checksum(node);
    return std::any_of(sum.begin(), sum.end(), [](std::uint8_t b) { return b != 0; });
}

void DiscFacts::set(std::int32_t node, std::uint64_t bytes, std::int64_t modified)
{
    m_sizes[static_cast<std::size_t>(node)] = bytes;
    m_times[static_cast<std::size_t>(node)] = modified;
}

void DiscFacts::setChecksum(std::int32_t node, const Checksum& sum)
{
    // The first checksum set turns checksums on, so every other node gets an all-zero sum, which
    // counts as having none.
    enableChecksums();
    m_checksums[static_cast<std::size_t>(node)] = sum;
}

void DiscFacts::append(std::uint64_t bytes, std::int64_t modified)
{
    m_sizes.push_back(bytes);
    m_times.push_back(modified);
    // Grows the checksums with the other vectors so the lengths stay equal.
    if (!m_checksums.empty())
        m_checksums.emplace_back();
}

void DiscFacts::enableChecksums()
{
    if (m_checksums.size() != m_sizes.size())
        m_checksums.resize(m_sizes.size());
}

} // namespace qb::model
