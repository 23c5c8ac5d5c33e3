#pragma once

#include "platform/MediaChangeWatcher.h"
#include "platform/MountInfoWatcher.h"

#include <filesystem>
#include <memory>
#include <vector>

struct udev;
struct udev_monitor;

namespace qb::platform {

// Hears of media arriving in and leaving the drives from udev (the kernel's
// change events of the block devices, also for a disc that nobody mounts),
// and of mounts and unmounts from the mount table as MountInfoWatcher does:
// the window asks the drive state again after either.
class UdevMediaWatcher final : public MediaChangeWatcher
{
public:
    // Null where udev does not run or its events cannot be had; the caller
    // then watches the mount table alone.
    static std::unique_ptr<MediaChangeWatcher> create(const std::filesystem::path& udevControl,
                                                      const std::filesystem::path& mountInfoFile,
                                                      const std::vector<DeviceNumber>& devices);
    ~UdevMediaWatcher() override;
    UdevMediaWatcher(const UdevMediaWatcher&) = delete;
    UdevMediaWatcher& operator=(const UdevMediaWatcher&) = delete;

    bool changed() override;
    // Readable when either source has news.
    int notifyDescriptor() const override { return m_poll; }
    bool notifiesReadable() const override { return true; }

private:
    UdevMediaWatcher(const std::filesystem::path& mountInfoFile, std::vector<DeviceNumber> devices);
    bool start();
    bool drainEvents();

    MountInfoWatcher m_mounts;
    std::vector<DeviceNumber> m_devices;
    struct udev* m_udev = nullptr;
    struct udev_monitor* m_monitor = nullptr;
    int m_poll = -1;
};

} // namespace qb::platform
