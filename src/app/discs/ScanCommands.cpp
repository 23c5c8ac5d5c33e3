#include "app/discs/ScanCommands.h"

#include "app/CMainDlg.h"
#include "app/ErrorText.h"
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
#include <QToolBar>
#include <QToolButton>

namespace qb::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ScanSection = "Scan";
constexpr std::string_view LastFolderKey = "LastFolder";
constexpr std::string_view LastImageFolderKey = "LastImageFolder";

bool folderReadable(const QString& folder)
{
    const QDir dir(folder);
    return dir.exists() && dir.isReadable();
}

} // namespace

views::CDiscTabView* ScanCommands::shownDiscView() const
{
    return qobject_cast<views::CDiscTabView*>(m_window.currentView());
}

QPoint ScanCommands::seriesDialogCorner() const
{
    for (QToolBar* bar : m_window.findChildren<QToolBar*>()) {
        if (QWidget* button = bar->widgetForAction(m_window.action(Command::ScanDisc)))
            return button->mapToGlobal(button->rect().bottomLeft());
    }
    return m_window.mapToGlobal(QPoint(0, 0));
}

void ScanCommands::scanDisc()
{
    views::CDiscTabView* view = shownDiscView();
    DriveCommands& drives = m_window.drives();
    const platform::DriveInfo* drive = drives.selectedDrive(m_window.selectedDrive());
    if (view == nullptr || drive == nullptr)
        return;
    SeriesNaming& series = m_window.series();
    const bool useLabel = m_window.scanOptions().useLabelAsName;
    QString name = QStringLiteral("CD");
    if (series.enabled) {
        if (series.askForStart) {
            const auto start = m_window.questions().askSeriesStart(
                {QString::fromStdString(series.prefix), series.number}, seriesDialogCorner());
            if (!start)
                return;
            series.prefix = toolkit::toStored(start->prefix);
            series.number = start->number;
        }
        series.askForStart = false;
        name = toolkit::fromStored(series.prefix) + QString::number(series.number);
        ++series.number;
    } else {
        series.askForStart = true;
        if (!useLabel) {
            const auto typed =
                m_window.questions().askName({tr("Scan CD"), tr("Set new CD Name"), {}, MaxNameLength});
            if (!typed)
                return;
            name = *typed;
        }
    }

    const auto root = drives.service().root(*drive);
    if (!drives.service().isDiscReadable(*drive) || !root) {
        drives.showDriveNotReady();
        return;
    }
    if (useLabel && !series.enabled)
        name = toolkit::fromStored(drives.service().volumeLabel(*drive));
    scanIntoNewDisc(*view, *root, name);
}

void ScanCommands::folderAsDisc()
{
    views::CDiscTabView* view = shownDiscView();
    if (view == nullptr)
        return;
    settings::SettingsStore settings = m_window.environment().settings();
    const QString last = QString::fromStdString(settings.getString(ScanSection, LastFolderKey));
    const auto folder = m_window.questions().askFolder(tr("Select the folder to scan"), last);
    if (!folder || !folderReadable(*folder))
        return;
    settings.writeString(ScanSection, LastFolderKey, folder->toStdString());
    const QString offered = QDir(*folder).dirName().left(MaxNameLength);
    const auto name =
        m_window.questions().askName({tr("Folder select"), tr("Enter a new name"), offered, MaxNameLength});
    if (!name)
        return;
    scanIntoNewDisc(*view, fs::path(folder->toStdString()), *name);
}

void ScanCommands::imageAsDisc()
{
    views::CDiscTabView* view = shownDiscView();
    if (view == nullptr)
        return;
    settings::SettingsStore settings = m_window.environment().settings();
    const QString last = QString::fromStdString(settings.getString(ScanSection, LastImageFolderKey));
    const auto image = m_window.questions().askImageFile(tr("Select the disc image to scan"), last);
    if (!image)
        return;
    const QFileInfo file(*image);
    settings.writeString(ScanSection, LastImageFolderKey, file.absolutePath().toStdString());
    const fs::path path(image->toStdString());
    const auto label = platform::readVolumeLabel(path);
    const QString offered = (label && !label->empty() ? toolkit::fromStored(*label) : file.completeBaseName())
                                .left(MaxNameLength);
    const auto name =
        m_window.questions().askName({tr("Scan image"), tr("Enter a new name"), offered, MaxNameLength});
    if (!name)
        return;
    scanImageIntoNewDisc(*view, path, *name);
}

void ScanCommands::seriesToggled(bool pressed)
{
    SeriesNaming& series = m_window.series();
    series.enabled = pressed;
    if (!pressed)
        series = SeriesNaming{false};
}

bool ScanCommands::scanIntoNewDisc(views::CDiscTabView& view, const fs::path& folder, const QString& name)
{
    return scanInto(view, folder, name, true);
}

bool ScanCommands::scanImageIntoNewDisc(views::CDiscTabView& view, const fs::path& image, const QString& name)
{
    return scanInto(view, image, name, false);
}

bool ScanCommands::scanInto(views::CDiscTabView& view, const fs::path& folder, const QString& name,
                            bool mayEject)
{
    document::CatalogDocument& document = m_window.document();
    const document::ScanOptions options = m_window.scanOptions();
    document::ScanJobSpec spec;
    try {
        spec = document.newDiscScan(view.collection(), folder, options);
    } catch (const std::exception& error) {
        m_window.questions().fail(tr("Scan CD"), errorText(error));
        return false;
    }
    JobOutcome<document::ScannedDisc> outcome = ScanJob(&m_window).run(spec);
    if (!outcome.done()) {
        if (outcome.failed())
            m_window.questions().fail(tr("Scan CD"),
                                      tr("The disc could not be scanned:\n%1").arg(errorText(outcome.error)));
        return false;
    }
    document::OperationNotes notes;
    try {
        toolkit::WaitCursor wait;
        notes =
            document.addScannedDisc(view.collection(), toolkit::toStored(name), std::move(*outcome.value));
    } catch (const std::exception& error) {
        m_window.questions().fail(tr("Scan CD"), errorText(error));
        return false;
    }
    m_window.reportNotes(notes);
    if (mayEject && options.ejectAfterScan)
        m_window.drives().service().ejectMediumHolding(folder);
    return true;
}

} // namespace qb::app
