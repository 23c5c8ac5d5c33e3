#include "app/discs/ScanCommands.h"

#include "app/CMainDlg.h"
#include "app/ErrorText.h"
#include "app/discs/DriveCommands.h"
#include "app/discs/ScanJob.h"
#include "document/CatalogDocument.h"
#include "platform/DriveSelection.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"
#include "views/CDiscTabView.h"

#include <QDir>
#include <QToolBar>
#include <QToolButton>

namespace qb::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view ScanSection = "Scan";
constexpr std::string_view LastFolderKey = "LastFolder";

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
    const bool useLabel = m_window.scanOptions().bUseLabelAsName != 0;
    QString name = QStringLiteral("CD");
    if (m_series.enabled()) {
        if (m_series.needsStart()) {
            const auto start = m_window.questions().askSeriesStart(
                {QString::fromStdString(m_series.prefix()), m_series.number()}, seriesDialogCorner());
            if (!start)
                return;
            m_series.start(toolkit::toStored(start->prefix), start->number);
        }
        name = toolkit::fromStored(m_series.takeName());
    } else {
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
    if (useLabel && !m_series.enabled())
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

bool ScanCommands::scanIntoNewDisc(views::CDiscTabView& view, const fs::path& folder, const QString& name)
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
    if (options.bEjectAfterScan != 0)
        m_window.drives().service().ejectMediumHolding(folder);
    return true;
}

} // namespace qb::app
