#pragma once

#include "platform/DriveService.h"

#include <memory>
#include <vector>

namespace qb::platform {

// Drives and media made up by a test: drives are added, media put in
// (mounted at any folder) and taken out, and every eject is recorded.
class FakeDriveService final : public DriveService
{
public:
    FakeDriveService();

    // Adds a drive without a medium; returns its index in the list.
    std::size_t addDrive(const std::string& name, const std::string& device);
    // Puts a readable medium in: the folder is its root.
    void insertMedium(std::size_t drive, const std::filesystem::path& root, const std::string& label);
    void setState(std::size_t drive, DriveState state);
    void removeMedium(std::size_t drive);
    void setEjectSucceeds(bool succeeds) { m_ejectSucceeds = succeeds; }
    // Devices asked to eject, in order.
    const std::vector<std::string>& ejected() const { return m_ejected; }

    std::vector<DriveInfo> listDrives() const override;
    std::optional<std::filesystem::path> root(const DriveInfo& drive) const override;
    DriveState state(const DriveInfo& drive) const override;
    std::string volumeLabel(const DriveInfo& drive) const override;
    bool eject(const DriveInfo& drive) override;
    bool ejectMediumHolding(const std::filesystem::path& folder) override;
    std::unique_ptr<MediaChangeWatcher> watchMediaChanges() const override;

private:
    struct Drive
    {
        DriveInfo info;
        DriveState state = DriveState::NoMedium;
        std::optional<std::filesystem::path> root;
        std::string label;
    };

    const Drive* find(const DriveInfo& drive) const;
    void noteChange() { ++*m_changes; }

    std::vector<Drive> m_drives;
    std::vector<std::string> m_ejected;
    bool m_ejectSucceeds = true;
    // Shared with the watchers, which may outlive a call but not the service.
    std::shared_ptr<unsigned> m_changes;
};

} // namespace qb::platform
