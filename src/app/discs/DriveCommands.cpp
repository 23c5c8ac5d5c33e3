/*
 * Lists the drives once, at construction, and remembers which one the user chose for scanning. It
 * keeps the status line's drive picture and resting text up to date, and watches for media
 * changes. The watch uses a notifier on the service's descriptor when there is one, and a polling
 * timer otherwise. Both paths run the same check, which calls mediaChanged to read the chosen
 * drive's readability again. Selecting a drive and each media change end by calling the
 * stateChanged callback.
 */
#include "app/discs/DriveCommands.h"

#include "app/CommandContext.h"
#include "app/Messages.h"
#include "app/ProductTitle.h"
#include "app/StatusLine.h"
#include "app/UserQuestions.h"
#include "platform/DriveSelection.h"
#include "toolkit/StoredText.h"

#include <QSocketNotifier>
#include <QTimer>

namespace qb::app {

DriveCommands::DriveCommands(CommandContext& context, platform::DriveService& service,
                             std::function<void()> stateChanged)
    : m_context(context), m_service(service), m_stateChanged(std::move(stateChanged))
{
    try {
        m_drives = m_service.listDrives();
    } catch (const std::exception&) {
        // A machine whose drives cannot be listed has none to offer; it is
        // said once the window is up.
        m_drives.clear();
        // The message is posted to the window, so it shows once the event loop runs rather than
        // during construction.
        post(&m_context.window, [this] { m_context.questions.fail(productTitle(), tr("Error !")); });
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
    // Without a watcher there is neither a notifier nor a timer, so media changes are not
    // followed.
    if (!m_watcher)
        return;
    const auto check = [this] {
        if (m_watcher->changed())
            mediaChanged();
    };
    const int fd = m_watcher->notifyDescriptor();
    // A negative descriptor selects polling every PollIntervalMs instead.
    if (fd >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(
            fd, m_watcher->notifiesReadable() ? QSocketNotifier::Read : QSocketNotifier::Exception);
        // The window as context object ties the connection to the window's lifetime.
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, &m_context.window, check);
        return;
    }
    m_poll = std::make_unique<QTimer>();
    m_poll->setInterval(PollIntervalMs);
    QObject::connect(m_poll.get(), &QTimer::timeout, &m_context.window, check);
    m_poll->start();
}

const platform::DriveInfo* DriveCommands::selectedDrive(int value) const
{
    const auto index = platform::selectedDriveIndex(value, m_drives.size());
    // A value that maps to no index gives nullptr.
    return index ? &m_drives[*index] : nullptr;
}

void DriveCommands::selectDrive()
{
    if (m_drives.empty()) {
        m_context.questions.inform(productTitle(), tr("No CD-ROM drive was found."));
        return;
    }
    const auto choice = m_context.questions.chooseDrive(m_drives, DrivePick::ScanSelection);
    // A cancelled or out-of-range choice keeps the earlier selection, yet stateChanged still runs
    // below.
    if (choice && choice->row >= 0 && static_cast<std::size_t>(choice->row) < m_drives.size()) {
        const auto index = static_cast<std::size_t>(choice->row);
        const bool readable = m_service.isDiscReadable(m_drives[index]);
        m_chosen = index;
        m_context.status.setDrivePicture(readable ? DrivePicture::Ready : DrivePicture::NotReady);
        const QString name = toolkit::fromStored(m_drives[index].name);
        // The lambda keeps its own copy of the name and calls tr each time the resting text is
        // built.
        m_context.status.setRestingStatus([name] { return tr("Selected CD Drive  :   ") + name; });
        m_selectedValue = platform::selectedDriveValue(index, readable);
    }
    m_stateChanged();
}

void DriveCommands::showDriveNotReady()
{
    m_context.status.setDrivePicture(DrivePicture::NotReady);
    m_context.questions.warn(productTitle(), tr("Drive is not ready !"));
}

void DriveCommands::mediaChanged()
{
    // While no drive has been chosen, media changes are ignored.
    if (!m_chosen)
        return;
    const bool readable = m_service.isDiscReadable(m_drives[*m_chosen]);
    m_context.status.setDrivePicture(readable ? DrivePicture::Ready : DrivePicture::NotReady);
    m_selectedValue = platform::selectedDriveValue(*m_chosen, readable);
    m_stateChanged();
}

} // namespace qb::app
