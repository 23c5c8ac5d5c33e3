/*
 * Joins udev's block-disk events and MountInfoWatcher behind one epoll descriptor. create() checks
 * that udev's control socket exists. start() then opens a udev monitor filtered to block disks and
 * registers its descriptor and the mount table's in the epoll set. changed() drains all waiting
 * udev events and also asks the mount watcher, reporting a change if either saw one for a watched
 * device.
 */
#include "platform/UdevMediaWatcher.h"

#include <algorithm>
#include <libudev.h>
#include <sys/epoll.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qb::platform {

std::unique_ptr<MediaChangeWatcher> UdevMediaWatcher::create(const std::filesystem::path& udevControl,
                                                             const std::filesystem::path& mountInfoFile,
                                                             const std::vector<DeviceNumber>& devices)
{
    // udev's daemon leaves its control socket here while it runs.
    std::error_code error;
    if (!std::filesystem::exists(udevControl, error))
        return nullptr;
    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<UdevMediaWatcher> watcher(new UdevMediaWatcher(mountInfoFile, devices));
    if (!watcher->start())
        return nullptr;
    return watcher;
}

UdevMediaWatcher::UdevMediaWatcher(const std::filesystem::path& mountInfoFile,
                                   std::vector<DeviceNumber> devices)
    : m_mounts(mountInfoFile, devices), m_devices(std::move(devices))
{
}

UdevMediaWatcher::~UdevMediaWatcher()
{
    if (m_poll >= 0)
        ::close(m_poll);
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

bool UdevMediaWatcher::start()
{
    m_udev = udev_new();
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "block", "disk") < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0)
        return false;
    m_poll = ::epoll_create1(EPOLL_CLOEXEC);
    if (m_poll < 0)
        return false;
    epoll_event events{};
    events.events = EPOLLIN;
    events.data.fd = udev_monitor_get_fd(m_monitor);
    if (::epoll_ctl(m_poll, EPOLL_CTL_ADD, events.data.fd, &events) != 0)
        return false;
    // The mount table marks its descriptor with POLLPRI on a change.
    if (m_mounts.notifyDescriptor() >= 0) {
        epoll_event mounts{};
        mounts.events = EPOLLPRI;
        mounts.data.fd = m_mounts.notifyDescriptor();
        ::epoll_ctl(m_poll, EPOLL_CTL_ADD, mounts.data.fd, &mounts);
    }
    return true;
}

bool UdevMediaWatcher::changed()
{
    const bool media = drainEvents();
    // Both calls run on every turn, with no short-circuit. This empties udev's queue and clears
    // the mount watcher's POLLPRI mark each time; otherwise the epoll descriptor would stay ready.
    const bool mounts = m_mounts.changed();
    return media || mounts;
}

// Reads every waiting event; true when one was of a watched drive.
bool UdevMediaWatcher::drainEvents()
{
    bool ours = false;
    // Receiving returns null once nothing is waiting, which ends the loop.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const dev_t number = udev_device_get_devnum(device);
        const DeviceNumber event{static_cast<std::uint32_t>(major(number)),
                                 static_cast<std::uint32_t>(minor(number))};
        // Events after a match are still read and released, so the queue empties.
        ours = ours || std::find(m_devices.begin(), m_devices.end(), event) != m_devices.end();
        udev_device_unref(device);
    }
    return ours;
}

} // namespace qb::platform
