#pragma once

#include "platform/DriveService.h"
#include "platform/MediumEjector.h"
#include "platform/MountTable.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace qb::platform {

// Optical drives as Linux shows them: /sys/block/sr* with the device's
// identification in device/vendor, device/model and device/rev, the device
// number in dev and the medium's size in size; mounts from
// /proc/self/mountinfo; the device nodes under /dev.
//
// Every one of those paths, and the mount points read from mountinfo, are
// taken below systemRoot, so that a made-up tree in a temporary folder can
// stand in for the machine.
class LinuxDriveService final : public DriveService
{
public:
    explicit LinuxDriveService(
        std::filesystem::path systemRoot = "/",
        std::unique_ptr<MediumEjector> ejector = std::make_unique<SystemMediumEjector>());

    std::vector<DriveInfo> listDrives() const override;
    std::optional<std::filesystem::path> root(const DriveInfo& drive) const override;
    DriveState state(const DriveInfo& drive) const override;
    std::string volumeLabel(const DriveInfo& drive) const override;
    bool eject(const DriveInfo& drive) override;
    bool ejectMediumHolding(const std::filesystem::path& folder) override;
    std::unique_ptr<MediaChangeWatcher> watchMediaChanges() const override;

private:
    std::filesystem::path system(const std::filesystem::path& absolute) const;
    std::filesystem::path blockFolder(const DriveInfo& drive) const;
    std::optional<DeviceNumber> deviceNumber(const DriveInfo& drive) const;
    bool hasMedium(const DriveInfo& drive) const;
    std::string labelFromUdevLinks(const DriveInfo& drive) const;
    MountTable mounts() const;

    std::filesystem::path m_root;
    std::unique_ptr<MediumEjector> m_ejector;
};

} // namespace qb::platform
