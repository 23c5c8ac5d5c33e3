#pragma once

#include "platform/DriveInfo.h"
#include "platform/DriveService.h"

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace qb::app {

struct CommandContext;

// The optical drives of the main window: the list made once at start,
// "Select CDRom", the drive-state picture that follows the medium of the
// chosen drive, and "Drive is not ready !".
class DriveCommands final
{
    Q_DECLARE_TR_FUNCTIONS(DriveCommands)

public:
    // How often media are looked at when the system gives no notice.
    static constexpr int PollIntervalMs = 1000;

    // stateChanged runs when the chosen drive or its medium changed.
    DriveCommands(CommandContext& context, platform::DriveService& service,
                  std::function<void()> stateChanged);
    ~DriveCommands();
    DriveCommands(const DriveCommands&) = delete;
    DriveCommands& operator=(const DriveCommands&) = delete;

    platform::DriveService& service() const { return m_service; }
    const std::vector<platform::DriveInfo>& drives() const { return m_drives; }
    // The drive last chosen in "Select CDRom", readable or not.
    std::optional<std::size_t> chosenDrive() const { return m_chosen; }
    // The selected-drive value of the chosen drive (-1: none chosen).
    int selectedDriveValue() const { return m_selectedValue; }

    // The command "Select CDRom".
    void selectDrive();
    // The message, and the picture of a drive that is not ready.
    void showDriveNotReady();
    // A medium may have arrived or gone: the picture, the selected drive
    // value and "Scan CD" follow the chosen drive.
    void mediaChanged();

    // The drive list's entry for a selected-drive value; none for -1.
    const platform::DriveInfo* selectedDrive(int value) const;

private:
    void watchMedia();

    CommandContext& m_context;
    platform::DriveService& m_service;
    std::function<void()> m_stateChanged;
    int m_selectedValue = -1;
    std::vector<platform::DriveInfo> m_drives;
    std::optional<std::size_t> m_chosen;
    std::unique_ptr<platform::MediaChangeWatcher> m_watcher;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::unique_ptr<QTimer> m_poll;
};

} // namespace qb::app
