#include "app/discs/DriveCommands.h"

#include "app/CMainDlg.h"
#include "app/Messages.h"
#include "platform/DriveSelection.h"
#include "toolkit/StoredText.h"

#include <QSocketNotifier>
#include <QTimer>

namespace qb::app {

DriveCommands::DriveCommands(CMainDlg& window, platform::DriveService& service)
    : m_window(window), m_service(service)
{
    try {
        m_drives = m_service.listDrives();
    } catch (const std::exception&) {
        // A machine whose drives cannot be listed has none to offer; it is
        // said once the window is up.
        m_drives.clear();
        post(&m_window, [this] { m_window.questions().fail(CMainDlg::productTitle(), tr("Error !")); });
    }
    watchMedia();
}

DriveCommands::~DriveCommands() = default;

void DriveCommands::watchMedia()
{
    try {
        m_watcher = m_service.watchMediaChanges();
    } catch (const std::exception&) {
        m_watcher.reset();
    }
    if (!m_watcher)
        return;
    const auto check = [this] {
        if (m_watcher->changed())
            mediaChanged();
    };
    const int fd = m_watcher->notifyDescriptor();
    if (fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Exception);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_window, check);
        return;
    }
    m_poll = std::make_unique<QTimer>();
    m_poll->setInterval(PollIntervalMs);
    QObject::connect(m_poll.get(), &QTimer::timeout, &m_window, check);
    m_poll->start();
}

const platform::DriveInfo* DriveCommands::selectedDrive(int value) const
{
    const auto index = platform::selectedDriveIndex(value, m_drives.size());
    return index ? &m_drives[*index] : nullptr;
}

void DriveCommands::selectDrive()
{
    if (m_drives.empty()) {
        m_window.questions().inform(CMainDlg::productTitle(), tr("No CD-ROM drive was found."));
        return;
    }
    const auto choice = m_window.questions().chooseDrive(m_drives, DrivePick::ScanSelection);
    if (choice && choice->row >= 0 && static_cast<std::size_t>(choice->row) < m_drives.size()) {
        const auto index = static_cast<std::size_t>(choice->row);
        const bool readable = m_service.isDiscReadable(m_drives[index]);
        m_chosen = index;
        m_window.setDrivePicture(readable ? DrivePicture::Ready : DrivePicture::NotReady);
        const QString name = toolkit::fromStored(m_drives[index].name);
        m_window.setRestingStatus([name] { return tr("Selected CD Drive  :   ") + name; });
        m_window.setSelectedDrive(platform::selectedDriveValue(index, readable));
    }
    m_window.updateCommandStates();
}

void DriveCommands::showDriveNotReady()
{
    m_window.setDrivePicture(DrivePicture::NotReady);
    m_window.questions().warn(CMainDlg::productTitle(), tr("Drive is not ready !"));
}

void DriveCommands::mediaChanged()
{
    if (!m_chosen)
        return;
    const bool readable = m_service.isDiscReadable(m_drives[*m_chosen]);
    m_window.setDrivePicture(readable ? DrivePicture::Ready : DrivePicture::NotReady);
    m_window.setSelectedDrive(platform::selectedDriveValue(*m_chosen, readable));
    m_window.updateCommandStates();
}

} // namespace qb::app
