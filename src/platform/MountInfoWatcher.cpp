/*
 * Watches the mount table for changes that touch a fixed set of devices. The constructor opens the
 * file for the notifier and takes a first snapshot. Each changed() call clears the kernel's
 * POLLPRI mark, takes a new snapshot and compares it with the last one, so only mounts of the
 * watched devices count as a change.
 */
#include "platform/MountInfoWatcher.h"

#include <algorithm>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace qb::platform {

MountInfoWatcher::MountInfoWatcher(std::filesystem::path mountInfoFile, std::vector<DeviceNumber> devices)
    : m_file(std::move(mountInfoFile)), m_devices(std::move(devices)),
      m_fd(::open(m_file.c_str(), O_RDONLY | O_CLOEXEC))
{
    // The first snapshot is the baseline, so mounts already present at construction are never
    // reported as a change.
    m_last = snapshot();
}

MountInfoWatcher::~MountInfoWatcher()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool MountInfoWatcher::changed()
{
    if (m_fd >= 0) {
        // Polling clears the kernel's mark, so that a notifier on the
        // descriptor fires once per change and not again at once.
        pollfd p{m_fd, POLLPRI, 0};
        ::poll(&p, 1, 0);
    }
    auto now = snapshot();
    if (now == m_last)
        return false;
    m_last = std::move(now);
    return true;
}

std::string MountInfoWatcher::snapshot() const
{
    std::string text;
    readSmallFile(m_file, text);
    const auto table = MountTable::parse(text);
    std::string relevant;
    for (const auto& entry : table.entries()) {
        if (std::find(m_devices.begin(), m_devices.end(), entry.device) == m_devices.end())
            continue;
        // A zero byte separates mount point from root, so two different pairs can never give the
        // same text.
        relevant += std::to_string(entry.device.major) + ':' + std::to_string(entry.device.minor) + ' ' +
                    entry.mountPoint + '\0' + entry.root + '\n';
    }
    return relevant;
}

} // namespace qb::platform
