#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::platform {

// A block device's major and minor number, as "11:0" in sysfs and mountinfo.
struct DeviceNumber
{
    std::uint32_t major = 0;
    std::uint32_t minor = 0;

    bool operator==(const DeviceNumber&) const = default;
};

std::optional<DeviceNumber> parseDeviceNumber(std::string_view text);

// One line of /proc/self/mountinfo as libmount reads it, with its octal
// escapes (\040 for a space) decoded.
struct MountEntry
{
    DeviceNumber device;    // of the file system: the block device for a disc
    std::string root;       // folder of the file system that appears at the mount point
    std::string mountPoint; // as the process sees it
    std::string fsType;
    std::string source; // "/dev/sr0", or whatever the file system names
};

// The mounts of the process in the kernel's order (later mounts last).
class MountTable final
{
public:
    // Lines that do not have the mountinfo layout are skipped. libmount
    // takes the layout from the first line, so text that does not start
    // like mountinfo gives an empty table.
    static MountTable parse(std::string_view text);
    // An unreadable file gives an empty table.
    static MountTable read(const std::filesystem::path& mountInfoFile);

    const std::vector<MountEntry>& entries() const { return m_entries; }

    // The first mount of the whole file system on the block device (a bind
    // mount of one of its folders only when there is no other).
    const MountEntry* findDevice(DeviceNumber device) const;

    // The mount that holds the absolute path: the last of those whose mount
    // point contains it, since a later mount hides an earlier one.
    const MountEntry* findHolding(const std::filesystem::path& path) const;

private:
    std::vector<MountEntry> m_entries;
};

// Whether the absolute path is the folder or lies below it, compared by
// whole components ("/media/cd" does not contain "/media/cdrom").
bool pathIsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

// Reads a small system file whole (sysfs and procfs report no size). Stops
// at the limit; false when the file cannot be opened.
bool readSmallFile(const std::filesystem::path& file, std::string& text, std::size_t limit = 16u << 20);

} // namespace qb::platform
