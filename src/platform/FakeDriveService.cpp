/*
 * Keeps test drives in a vector addressed by index, while the DriveService calls find them by
 * device path. Each change to a medium bumps a counter shared with the watchers handed out, and
 * each watcher reports whether that counter moved since it last looked.
 */
#include "platform/FakeDriveService.h"

#include "platform/MountTable.h"

namespace qb::platform {

namespace {

class CountingWatcher final : public MediaChangeWatcher
{
public:
    // Starts from the current count, so a new watcher reports no change until the next one
    // happens.
    explicit CountingWatcher(std::shared_ptr<unsigned> changes)
        : m_changes(std::move(changes)), m_seen(*m_changes)
    {
    }

    bool changed() override
    {
        const bool result = *m_changes != m_seen;
        m_seen = *m_changes;
        return result;
    }
    // Without a descriptor, callers fall back to polling changed().
    int notifyDescriptor() const override { return -1; }

private:
    std::shared_ptr<unsigned> m_changes;
    unsigned m_seen;
};

} // namespace

FakeDriveService::FakeDriveService() : m_changes(std::make_shared<unsigned>(0)) {}

std::size_t FakeDriveService::addDrive(const std::string& name, const std::string& device)
{
    Drive drive;
    drive.info = {name, device};
    m_drives.push_back(std::move(drive));
    return m_drives.size() - 1;
}

void FakeDriveService::insertMedium(std::size_t drive, const std::filesystem::path& root,
                                    const std::string& label)
{
    // at() throws std::out_of_range for an index addDrive never returned.
    auto& d = m_drives.at(drive);
    d.state = DriveState::Readable;
    d.root = root;
    d.label = label;
    noteChange();
}

void FakeDriveService::setState(std::size_t drive, DriveState state)
{
    m_drives.at(drive).state = state;
    noteChange();
}

void FakeDriveService::removeMedium(std::size_t drive)
{
    auto& d = m_drives.at(drive);
    d.state = DriveState::NoMedium;
    d.root.reset();
    d.label.clear();
    noteChange();
}

std::vector<DriveInfo> FakeDriveService::listDrives() const
{
    std::vector<DriveInfo> drives;
    for (const auto& d : m_drives)
        drives.push_back(d.info);
    return drives;
}

std::optional<std::filesystem::path> FakeDriveService::root(const DriveInfo& drive) const
{
    const auto* d = find(drive);
    return d ? d->root : std::nullopt;
}

DriveState FakeDriveService::state(const DriveInfo& drive) const
{
    const auto* d = find(drive);
    return d ? d->state : DriveState::NoMedium;
}

std::string FakeDriveService::volumeLabel(const DriveInfo& drive) const
{
    const auto* d = find(drive);
    // The label is only given while the state is Readable, so setState to Unreadable hides it
    // while keeping it stored.
    return d && d->state == DriveState::Readable ? d->label : std::string();
}

bool FakeDriveService::eject(const DriveInfo& drive)
{
    // Recorded before the outcome is known, so failed ejects also appear in ejected().
    m_ejected.push_back(drive.device);
    if (!m_ejectSucceeds)
        return false;
    // On success, every drive with the same device path loses its medium, and each removal notes a
    // change.
    for (std::size_t i = 0; i < m_drives.size(); ++i)
        if (m_drives[i].info.device == drive.device)
            removeMedium(i);
    return true;
}

bool FakeDriveService::ejectMediumHolding(const std::filesystem::path& folder)
{
    // The first drive with a medium whose root holds the folder is ejected; drives without a root
    // are passed over.
    for (const auto& d : m_drives)
        if (d.root && pathIsWithin(folder, *d.root))
            return eject(d.info);
    return false;
}

std::unique_ptr<MediaChangeWatcher> FakeDriveService::watchMediaChanges() const
{
    return std::make_unique<CountingWatcher>(m_changes);
}

const FakeDriveService::Drive* FakeDriveService::find(const DriveInfo& drive) const
{
    for (const auto& d : m_drives)
        if (d.info.device == drive.device)
            return &d;
    return nullptr;
}

} // namespace qb::platform
