/*
 * Decides which mounted file systems a scan lists without reading their folders. fromMountInfo
 * records each mount table entry's device number and whether its type name is one of the kernel's.
 * ofThisProcess feeds it this process's own table. listOnly looks the device up in that record
 * first and asks the open folder for its statfs type only on a miss, so a device missing from the
 * table is still judged.
 */
#include "scan/KernelFileSystems.h"

#include "platform/MountTable.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

namespace qb::scan {

KernelFileSystems KernelFileSystems::fromMountInfo(std::string_view text)
{
    KernelFileSystems result;
    const auto table = platform::MountTable::parse(text);
    for (const auto& entry : table.entries())
        result.m_devices.emplace_back(makedev(entry.device.major, entry.device.minor),
                                      isKernelType(entry.fsType));
    return result;
}

KernelFileSystems KernelFileSystems::ofThisProcess()
{
    std::string text;
    // An unreadable table gives an empty record, so every device falls through to the statfs check
    // in listOnly.
    if (!platform::readSmallFile("/proc/self/mountinfo", text))
        return {};
    return fromMountInfo(text);
}

bool KernelFileSystems::listOnly(dev_t device, int folderFd) const
{
    // The first entry with this device wins, so a device mounted twice is judged by its earlier
    // line.
    const auto known = std::find_if(m_devices.begin(), m_devices.end(),
                                    [device](const auto& mounted) { return mounted.first == device; });
    if (known != m_devices.end())
        return known->second;
    struct statfs info
    {
    };
    // A failing fstatfs counts as not the kernel's, so the folder is read as usual.
    return ::fstatfs(folderFd, &info) == 0 && isKernelMagic(static_cast<long>(info.f_type));
}

bool KernelFileSystems::isKernelType(std::string_view fsType)
{
    static constexpr std::string_view kKernel[] = {
        "proc",      "sysfs",      "devtmpfs", "devpts",      "cgroup", "cgroup2",  "tracefs",
        "debugfs",   "securityfs", "bpf",      "binfmt_misc", "nsfs",   "pipefs",   "sockfs",
        "selinuxfs", "pstore",     "efivarfs", "rpc_pipefs",  "mqueue", "configfs", "fusectl",
    };
    // The match is exact and case-sensitive. "tmpfs" is not in the list, so tmpfs folders are read
    // while devtmpfs ones are only listed.
    return std::find(std::begin(kKernel), std::end(kKernel), fsType) != std::end(kKernel);
}

bool KernelFileSystems::isKernelMagic(long statfsType)
{
    // The kernel's magic numbers (linux/magic.h, configfs and fusectl their
    // own). devtmpfs has tmpfs's, so only the mount table can tell it.
    static constexpr long kKernel[] = {
        0x9fa0,     // proc
        0x62656572, // sysfs
        0x1cd1,     // devpts
        0x27e0eb,   // cgroup
        0x63677270, // cgroup2
        0x74726163, // tracefs
        0x64626720, // debugfs
        0x73636673, // securityfs
        0xcafe4a11, // bpf
        0x42494e4d, // binfmt_misc
        0x6e736673, // nsfs
        0x50495045, // pipefs
        0x534f434b, // sockfs
        0xf97cff8c, // selinuxfs
        0x6165676c, // pstore
        0xde5e81e4, // efivarfs
        0x67596969, // rpc_pipefs
        0x19800202, // mqueue
        0x62656570, // configfs
        0x65735543, // fusectl
    };
    return std::find(std::begin(kKernel), std::end(kKernel), statfsType) != std::end(kKernel);
}

} // namespace qb::scan
