#pragma once

#include <string_view>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace qb::scan {

// Which file systems a scan lists without reading their folders: the
// kernel's own (proc, sysfs, devtmpfs, cgroup, debugfs, ...), endless or
// unreadable as they are. The mount table names a file system's type;
// statfs cannot tell devtmpfs from tmpfs, whose folders are read like any
// other. A device that the table does not know is judged by its statfs
// type.
class KernelFileSystems final
{
public:
    // From the text of /proc/self/mountinfo.
    static KernelFileSystems fromMountInfo(std::string_view text);
    // The mount table of this process; an unreadable one leaves the statfs
    // types alone to decide.
    static KernelFileSystems ofThisProcess();

    // Whether folders on this device (st_dev) are listed without contents;
    // the open folder is asked for its statfs type only when needed.
    bool listOnly(dev_t device, int folderFd) const;

    // A type name of the mount table ("devtmpfs") and a statfs f_type.
    static bool isKernelType(std::string_view fsType);
    static bool isKernelMagic(long statfsType);

private:
    std::vector<std::pair<dev_t, bool>> m_devices; // each mounted device, and whether it is the kernel's
};

} // namespace qb::scan
