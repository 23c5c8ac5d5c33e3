#pragma once

#include <string>

namespace qb::platform {

// One optical drive of the machine, as listed once at start-up.
struct DriveInfo
{
    // Text shown for the drive: vendor, model and revision as the device
    // reports them, or the kernel name when the device does not identify itself.
    std::string name;
    // The device node, "/dev/sr0". It names the drive for as long as the
    // program runs, whether or not a medium is in it.
    std::string device;

    bool operator==(const DriveInfo&) const = default;
};

// What the status bar shows for the chosen drive. Only Readable lets a scan
// start; every other state is "not ready".
enum class DriveState
{
    NoMedium,   // the drive reports no medium
    NotMounted, // a medium is in the drive but its file system is not mounted
    Unreadable, // mounted, but its folder cannot be read
    Readable,   // mounted and its folder can be listed
};

} // namespace qb::platform
