#pragma once

#include <filesystem>

namespace qb::platform {

// The two system steps of ejecting a medium, apart so that the order and its
// failure rules can be tried without a drive.
class MediumEjector
{
public:
    virtual ~MediumEjector() = default;
    virtual bool unmount(const std::filesystem::path& mountPoint, const std::filesystem::path& device) = 0;
    virtual bool openTray(const std::filesystem::path& device) = 0;
};

// Unmounts through the system call when the process may, else through the
// mount tools a desktop user may run ("umount" for mounts the user made,
// "udisksctl" for mounts the desktop made); opens the tray with the CD-ROM
// eject request.
class SystemMediumEjector final : public MediumEjector
{
public:
    bool unmount(const std::filesystem::path& mountPoint, const std::filesystem::path& device) override;
    bool openTray(const std::filesystem::path& device) override;
};

} // namespace qb::platform
