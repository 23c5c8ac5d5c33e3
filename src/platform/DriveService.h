#pragma once

#include "platform/DriveInfo.h"
#include "platform/MediaChangeWatcher.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qb::platform {

// The questions the program asks about optical drives and their media.
class DriveService
{
public:
    virtual ~DriveService() = default;

    // The optical drives in device order (sr0, sr1, ... sr10).
    virtual std::vector<DriveInfo> listDrives() const = 0;

    // The folder where the medium in the drive is mounted: the drive's root,
    // the folder a scan walks. None when no medium is mounted.
    virtual std::optional<std::filesystem::path> root(const DriveInfo& drive) const = 0;

    virtual DriveState state(const DriveInfo& drive) const = 0;
    bool isDiscReadable(const DriveInfo& drive) const { return state(drive) == DriveState::Readable; }

    // The volume label of the medium; empty when the medium cannot be read or
    // has no label.
    virtual std::string volumeLabel(const DriveInfo& drive) const = 0;

    // Unmounts the medium and opens the tray. False when that did not happen;
    // callers ignore failures.
    virtual bool eject(const DriveInfo& drive) = 0;

    // Ejects the optical drive whose medium holds the folder (a scan's root);
    // a folder on any other device is left alone and gives false.
    virtual bool ejectMediumHolding(const std::filesystem::path& folder) = 0;

    // Watches for media arriving in or leaving the drives listed now.
    virtual std::unique_ptr<MediaChangeWatcher> watchMediaChanges() const = 0;
};

} // namespace qb::platform
