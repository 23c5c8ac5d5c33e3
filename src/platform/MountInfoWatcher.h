#pragma once

#include "platform/MediaChangeWatcher.h"
#include "platform/MountTable.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qb::platform {

// Notices mounts and unmounts of the drives, which is how media arrive in and
// leave them on a desktop that mounts media automatically. The kernel marks
// /proc/self/mountinfo with POLLPRI when the mount table changes; changed()
// compares the table itself, so it also works on a plain file standing in
// for it and on a timer.
class MountInfoWatcher final : public MediaChangeWatcher
{
public:
    // Only mounts of the given devices count: a USB stick or a network share
    // coming and going is no media change of a drive.
    MountInfoWatcher(std::filesystem::path mountInfoFile, std::vector<DeviceNumber> devices);
    ~MountInfoWatcher() override;
    MountInfoWatcher(const MountInfoWatcher&) = delete;
    MountInfoWatcher& operator=(const MountInfoWatcher&) = delete;

    bool changed() override;
    int notifyDescriptor() const override { return m_fd; }

private:
    std::string snapshot() const;

    std::filesystem::path m_file;
    std::vector<DeviceNumber> m_devices;
    std::string m_last;
    int m_fd = -1;
};

} // namespace qb::platform
