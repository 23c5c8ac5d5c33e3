/*
 * Turns three commands into new discs: scanDisc reads the selected drive, folderAsDisc a chosen
 * folder and imageAsDisc a disc image file. Each first asks for what it needs (a series start, a
 * name, a folder or a file) and stops without a message when the user cancels. All three then end
 * in scanInto. scanInto builds the job spec from the document, runs ScanJob behind a progress
 * window, and adds the scanned disc to the collection of the shown disc view. It then reports the
 * counts and notes. The last folders chosen are kept in the "Scan" settings section so that the
 * next dialog opens there.
 */
#include "app/discs/ScanCommands.h"

#include "app/CommandContext.h"
#include "app/ErrorText.h"
#include "app/Navigator.h"
#include "app/NotesReport.h"
#include "app/StatusLine.h"
#include "app/UserQuestions.h"
#include "app/discs/DriveCommands.h"
#include "app/discs/ScanJob.h"
#include "document/CatalogDocument.h"
#include "platform/DriveSelection.h"
#include "platform/VolumeLabel.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"
#include "views/CDiscTabView.h"

#include <QDir>
#include <QFileInfo>

namespace qb::app {
namespace {

namespace fs = std::filesystem;

// The settings section and keys: folderAsDisc and imageAsDisc keep separate starting folders.
constexpr std::string_view ScanSection = "Scan";
constexpr std::string_view LastFolderKey = "LastFolder";
constexpr std::string_view LastImageFolderKey = "LastImageFolder";

// A folder that is missing or cannot be read is dropped before its path is stored or a name is
// asked for.
bool folderReadable(const QString& folder)
{
    const QDir dir(folder);
    return dir.exists() && dir.isReadable();
}

} // namespace

// Null when the current view is absent or is not a disc collection view; every command then does
// nothing.
views::CDiscTabView* ScanCommands::shownDiscView() const
{
    return qobject_cast<views::CDiscTabView*>(m_context.navigator.currentView());
}

ScanCommands::ScanCommands(CommandContext& context, DriveCommands& drives,
                           const document::ScanOptions& options, std::function<QPoint()> seriesDialogCorner)
    : m_context(context), m_drives(drives), m_scanOptions(options),
      m_seriesDialogCorner(std::move(seriesDialogCorner))
{
}

// Needs both a shown disc view and a drive-list entry for the selected-drive value; without either
// it returns with no message.
void ScanCommands::scanDisc()
{
    views::CDiscTabView* view = shownDiscView();
    DriveCommands& drives = m_drives;
    const platform::DriveInfo* drive = drives.selectedDrive(drives.selectedDriveValue());
    if (view == nullptr || drive == nullptr)
        return;
    const bool useLabel = m_scanOptions.useLabelAsName;
    QString name = QStringLiteral("CD");
    // With series naming on, the name comes from the series. The first scan of a series asks for
    // its prefix and number, and Cancel there ends the command before any scan.
    if (m_series.enabled()) {
        if (m_series.needsStart()) {
            const auto start = m_context.questions.askSeriesStart(
                {QString::fromStdString(m_series.prefix()), m_series.number()}, m_seriesDialogCorner());
            if (!start)
                return;
            m_series.start(toolkit::toStored(start->prefix), start->number);
        }
        name = toolkit::fromStored(m_series.takeName());
    } else {
        // Without series and without label naming, the user types the name; Cancel ends the
        // command.
        if (!useLabel) {
            const auto typed =
                m_context.questions.askName({tr("Scan CD"), tr("Set new CD Name"), {}, MaxNameLength});
            if (!typed)
                return;
            name = *typed;
        }
    }

    // The readiness check comes after the questions, so the user may answer them and still get the
    // not-ready message. A drive with no root path counts as not ready too.
    const auto root = drives.service().root(*drive);
    if (!drives.service().isDiscReadable(*drive) || !root) {
        drives.showDriveNotReady();
        return;
    }
    // The volume label is read only once the disc is known to be readable, and it replaces the
    // default name. Series naming takes precedence over label naming.
    if (useLabel && !m_series.enabled())
        name = toolkit::fromStored(drives.service().volumeLabel(*drive));
    scanIntoNewDisc(*view, *root, name);
}

void ScanCommands::folderAsDisc()
{
    views::CDiscTabView* view = shownDiscView();
    if (view == nullptr)
        return;
    settings::SettingsStore settings = m_context.environment.settings();
    const QString last = QString::fromStdString(settings.getString(ScanSection, LastFolderKey));
    const auto folder = m_context.questions.askFolder(tr("Select the folder to scan"), last);
    if (!folder || !folderReadable(*folder))
        return;
    // The folder is remembered once it passes the readability check, even if the name question is
    // then cancelled.
    settings.writeString(ScanSection, LastFolderKey, folder->toStdString());
    // The offered name is the folder's last path component, cut to MaxNameLength characters; a
    // folder ending in Music offers "Music".
    const QString offered = QDir(*folder).dirName().left(MaxNameLength);
    const auto name =
        m_context.questions.askName({tr("Folder select"), tr("Enter a new name"), offered, MaxNameLength});
    if (!name)
        return;
    scanIntoNewDisc(*view, fs::path(folder->toStdString()), *name);
}

void ScanCommands::imageAsDisc()
{
    views::CDiscTabView* view = shownDiscView();
    if (view == nullptr)
        return;
    settings::SettingsStore settings = m_context.environment.settings();
    const QString last = QString::fromStdString(settings.getString(ScanSection, LastImageFolderKey));
    const auto image = m_context.questions.askImageFile(tr("Select the disc image to scan"), last);
    if (!image)
        return;
    const QFileInfo file(*image);
    // The folder that holds the image is remembered, not the image file itself.
    settings.writeString(ScanSection, LastImageFolderKey, file.absolutePath().toStdString());
    const fs::path path(image->toStdString());
    const auto label = platform::readVolumeLabel(path);
    // A non-empty volume label is offered when one was read. Otherwise the offer is the file name
    // without its last extension, so "backup.disc.iso" offers "backup.disc". Either offer is cut
    // to MaxNameLength.
    const QString offered = (label && !label->empty() ? toolkit::fromStored(*label) : file.completeBaseName())
                                .left(MaxNameLength);
    const auto name =
        m_context.questions.askName({tr("Scan image"), tr("Enter a new name"), offered, MaxNameLength});
    if (!name)
        return;
    scanImageIntoNewDisc(*view, path, *name);
}

bool ScanCommands::scanIntoNewDisc(views::CDiscTabView& view, const fs::path& folder, const QString& name)
{
    return scanInto(view, folder, name, true);
}

// Differs from scanIntoNewDisc only in passing mayEject as false.
bool ScanCommands::scanImageIntoNewDisc(views::CDiscTabView& view, const fs::path& image, const QString& name)
{
    return scanInto(view, image, name, false);
}

// The line a finished scan leaves in the status bar.
QString ScanCommands::countsText(const QString& name, const scan::ScanCounts& counts)
{
    // A name of Data with 12 folders and 340 files gives: "Data" scanned: 12 folders, 340 files.
    return tr("\"%1\" scanned: %2 folders, %3 files").arg(name).arg(counts.folders).arg(counts.files);
}

bool ScanCommands::scanInto(views::CDiscTabView& view, const fs::path& folder, const QString& name,
                            bool mayEject)
{
    document::CatalogDocument& document = m_context.document;
    // A copy, so that the whole scan, including the eject decision at the end, uses the options as
    // they were when the scan began.
    const document::ScanOptions options = m_scanOptions;
    document::ScanJobSpec spec;
    // newDiscScan may throw before anything runs; its message is shown and nothing is added.
    try {
        spec = document.newDiscScan(view.collection(), folder, options);
    } catch (const std::exception& error) {
        m_context.questions.fail(tr("Scan CD"), errorText(error));
        return false;
    }
    JobOutcome<document::ScannedDisc> outcome = ScanJob(&m_context.window).run(spec);
    // A cancelled scan returns false without a word; only a failed one gets a message.
    if (!outcome.done()) {
        if (outcome.failed())
            m_context.questions.fail(tr("Scan CD"),
                                     tr("The disc could not be scanned:\n%1").arg(errorText(outcome.error)));
        return false;
    }
    document::OperationNotes notes;
    // The counts are copied out before the scanned value is moved into the document.
    const scan::ScanCounts counts = outcome.value->counts;
    try {
        // The wait cursor lasts only for the addScannedDisc call, so it is gone before any error
        // message appears.
        toolkit::WaitCursor wait;
        notes =
            document.addScannedDisc(view.collection(), toolkit::toStored(name), std::move(*outcome.value));
    } catch (const std::exception& error) {
        m_context.questions.fail(tr("Scan CD"), errorText(error));
        return false;
    }
    m_context.status.showStatusMessage(countsText(name, counts));
    NotesReport::show(m_context, notes);
    // The medium is ejected only for drive and folder scans that have ejectAfterScan set. The
    // service is handed the scanned path.
    if (mayEject && options.ejectAfterScan)
        m_drives.service().ejectMediumHolding(folder);
    return true;
}

} // namespace qb::app
