#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace qb::document {

// Device, inode, size and modification time of a file, to tell whether
// someone else wrote it since we read it.
struct DiskStamp
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;

    // nullopt when the file does not exist or cannot be examined.
    static std::optional<DiskStamp> of(const std::filesystem::path& path);
    bool operator==(const DiskStamp&) const = default;
};

} // namespace qb::document
