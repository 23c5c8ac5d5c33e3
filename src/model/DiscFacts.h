#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace qb::model {

// What a scan learnt about each node of a disc's tree besides its name:
// size and modification time, and a content checksum when asked for. Kept
// apart from the tree (whose nodes stay as the catalog file has them), one
// entry per node in the tree's pre-order, and only for the discs someone
// looks at: a catalog loads them disc by disc from its container.
class DiscFacts final
{
public:
    using Checksum = std::array<std::uint8_t, 16>; // XXH3-128, big-endian
    static constexpr std::uint64_t UnknownSize = std::numeric_limits<std::uint64_t>::max();
    static constexpr std::int64_t UnknownTime = std::numeric_limits<std::int64_t>::min();

    struct Totals
    {
        std::uint64_t files = 0;
        std::uint64_t folders = 0;
        std::uint64_t bytes = 0;
        bool operator==(const Totals&) const = default;
    };

    DiscFacts() = default;
    DiscFacts(std::int32_t nodes, bool withChecksums);

    std::int32_t size() const { return static_cast<std::int32_t>(m_sizes.size()); }
    bool hasChecksums() const { return !m_checksums.empty(); }

    // Bytes of a file; of a folder, the bytes of the files below it.
    std::uint64_t bytes(std::int32_t node) const { return m_sizes[static_cast<std::size_t>(node)]; }
    // Seconds since 1970 (UTC).
    std::int64_t modified(std::int32_t node) const { return m_times[static_cast<std::size_t>(node)]; }
    // All zero when the node has none (folders, files that could not be read).
    const Checksum& checksum(std::int32_t node) const { return m_checksums[static_cast<std::size_t>(node)]; }
    bool hasChecksum(std::int32_t node) const;

    void set(std::int32_t node, std::uint64_t bytes, std::int64_t modified);
    void setChecksum(std::int32_t node, const Checksum& sum);
    // Appends one node (scans build the facts beside the tree).
    void append(std::uint64_t bytes, std::int64_t modified);
    void enableChecksums();

    // Seconds since 1970 when the disc was scanned; UnknownTime when not known.
    std::int64_t scanDate = UnknownTime;
    Totals totals;

    bool operator==(const DiscFacts&) const = default;

private:
    std::vector<std::uint64_t> m_sizes;
    std::vector<std::int64_t> m_times;
    std::vector<Checksum> m_checksums;
};

} // namespace qb::model
