#include "app/FileCommands.h"

#include "app/BackgroundJob.h"
#include "app/CMainDlg.h"
#include "app/ContainerOps.h"
#include "app/ContainerPlacement.h"
#include "app/DebtorCommands.h"
#include "app/DefaultCatalog.h"
#include "app/ErrorText.h"
#include "app/PasswordCommands.h"
#include "app/RecentFiles.h"
#include "storage/AtomicFile.h"
#include "storage/CatalogFile.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qb::app {
namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString& path)
{
    return fs::path(path.toStdString());
}

QString withCatalogSuffix(const QString& path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".sav") : path;
}

std::size_t workCount(const model::Catalog& catalog)
{
    return catalog.discCount() + (catalog.hasOther() ? catalog.other().lists.size() : 0);
}

} // namespace

QString FileCommands::titleOf(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

ContainerPlacement FileCommands::placement() const
{
    return ContainerPlacement(m_window.environment().folders);
}

ContainerOps FileCommands::containerOps() const
{
    return ContainerOps(m_window.environment().folders);
}

QString FileCommands::startFolder() const
{
    const model::Catalog& catalog = m_window.catalog();
    if (catalog.hasFile)
        return QFileInfo(QString::fromStdString(catalog.filePath)).absolutePath();
    // The dialogs take a folder that does not exist as a file name to offer.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void FileCommands::addRecent(const QString& path)
{
    RecentFiles(m_window.environment().settings()).add(path.toStdString());
    m_window.rebuildRecentMenu();
}

// Written on the background runner: the catalog is serialised there (the
// window is blocked meanwhile, so nothing changes it) and the file is only
// replaced when the user has not cancelled by then.
bool FileCommands::saveTo(const QString& path, const QString& title)
{
    model::Catalog& catalog = m_window.catalog();
    const QString savedStatus = m_window.statusText();
    const QString savedCaption = m_window.windowTitle();
    m_window.setStatusText(tr("... Save Catalog ..."));
    m_window.setCaption(path);

    const fs::path target = toPath(path);
    const model::Catalog& frozen = catalog;
    BackgroundJob job(&m_window, tr("Store the catalog. Please wait ..."));
    job.setCount(static_cast<std::int64_t>(workCount(catalog)));
    const auto outcome = job.run<std::optional<storage::Trailer>>(
        [&frozen, &target](model::Progress& progress) -> std::optional<storage::Trailer> {
            progress.setText(target.filename().string());
            storage::Trailer trailer;
            const std::vector<std::uint8_t> bytes = storage::CatalogFile::serialize(frozen, &trailer);
            if (progress.cancelRequested())
                return std::nullopt;
            storage::writeFileAtomically(target, bytes);
            progress.setStep(static_cast<std::int64_t>(workCount(frozen)));
            return trailer;
        });
    const bool written = outcome.value && outcome.value->has_value();
    if (!written) {
        m_window.setWindowTitle(savedCaption);
        m_window.setStatusText(savedStatus);
        if (outcome.status == JobStatus::Failed)
            m_window.questions().fail(tr("Save"), tr("The catalog could not be saved:\n%1\n\n"
                                                     "The file on disk has not been changed.")
                                                      .arg(errorText(outcome.error)));
        return false;
    }
    catalog.otherSectionOffset = (*outcome.value)->otherSectionOffset;
    catalog.endOffset = (*outcome.value)->endOffset;
    catalog.filePath = path.toStdString();
    catalog.fileTitle = title.toStdString();

    catalog.containerExists = true;
    try {
        toolkit::WaitCursor wait;
        catalog.containerPath =
            placement().followSave(target, title.toStdString(), fs::path(catalog.containerPath)).string();
    } catch (const std::exception& error) {
        m_window.questions().warn(tr("Save"), tr("The catalog was saved, but the file of its descriptions "
                                                 "could not be put beside it:\n%1")
                                                  .arg(errorText(error)));
    }
    m_window.setChanged(false);
    addRecent(path);
    m_window.setStatusText(tr("Catalog saved  ."));
    m_window.restoreStatusLater(savedStatus);
    return true;
}

bool FileCommands::saveUnderNewName()
{
    const auto chosen = m_window.questions().saveCatalogName(startFolder());
    if (!chosen)
        return false;
    const QString path = withCatalogSuffix(*chosen);
    if (!saveTo(path, titleOf(path)))
        return false;
    m_window.catalog().hasFile = true;
    return true;
}

bool FileCommands::save()
{
    const model::Catalog& catalog = m_window.catalog();
    if (catalog.hasFile)
        return saveTo(QString::fromStdString(catalog.filePath), QString::fromStdString(catalog.fileTitle));
    return saveUnderNewName();
}

bool FileCommands::saveAs()
{
    return saveUnderNewName();
}

bool FileCommands::newCatalog()
{
    if (!m_window.catalog().hasFile) {
        switch (m_window.questions().askYesNoCancel(tr("Save file ?"))) {
        case Answer::Cancel:
            return false;
        case Answer::Yes:
            if (!saveUnderNewName())
                return false;
            break;
        case Answer::No:
            break;
        }
    } else if (!save()) {
        return false;
    }
    resetToNew();
    return true;
}

void FileCommands::resetToNew()
{
    m_window.passwords().clear();
    m_window.rebuildRecentMenu();
    m_window.setCaption({});
    model::Catalog fresh = makeDefaultCatalog();
    fresh.containerPath = m_window.environment().folders.dummyContainer().string();
    fresh.containerExists = false;
    placement().removeDummy();
    m_window.setCatalog(std::move(fresh));
    m_window.setChanged(false);
    m_window.showCategory(0);
    m_window.updateDebtorsButton();
    reportContainerNote(containerOps().freshIndex(m_window.catalog()));
}

void FileCommands::reportContainerNote(const std::string& note)
{
    if (!note.empty())
        m_window.questions().warn(CMainDlg::productTitle(), QString::fromStdString(note));
}

bool FileCommands::worthKeeping() const
{
    return m_window.changed() || workCount(m_window.catalog()) > 0;
}

// The catalog in the window goes away when another is opened: a catalog
// with a file is saved to it; an unsaved one that was changed is not
// dropped without asking.
bool FileCommands::settleBeforeOpen()
{
    const model::Catalog& catalog = m_window.catalog();
    if (catalog.hasFile)
        return save();
    if (!worthKeeping())
        return true;
    switch (m_window.questions().askYesNoCancel(tr("Save file ?"))) {
    case Answer::Yes:
        return saveUnderNewName();
    case Answer::No:
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

bool FileCommands::open(const QString& path)
{
    QString file = path;
    if (file.isEmpty()) {
        const auto chosen = m_window.questions().openCatalogName(startFolder());
        if (!chosen)
            return false;
        file = *chosen;
    }
    file = QFileInfo(file).absoluteFilePath();
    const QString title = titleOf(file);
    if (!settleBeforeOpen())
        return false;

    const QString savedStatus = m_window.statusText();
    const QString savedCaption = m_window.windowTitle();
    m_window.setCaption(file);
    m_window.setStatusText(tr("Load catalog - %1").arg(title));
    storage::LoadOptions options;
    options.commentsHeader = tr("Comments").toStdString();
    options.statusHeader = tr("Status").toStdString();
    const fs::path source = toPath(file);
    // The file is read into a catalog of the worker's own; the window's
    // catalog is replaced only when that succeeded.
    const auto outcome = BackgroundJob(&m_window, tr("Loading . Please wait..."))
                             .run<model::Catalog>([&source, &options](model::Progress& progress) {
                                 progress.setText(source.filename().string());
                                 return storage::CatalogFile::load(source, options);
                             });
    if (outcome.status != JobStatus::Done) {
        m_window.setWindowTitle(savedCaption);
        m_window.setStatusText(savedStatus);
        if (outcome.status == JobStatus::Failed)
            failedOpen(file, errorText(outcome.error));
        return false;
    }
    model::Catalog loaded = std::move(*outcome.value);
    loaded.hasFile = true;
    loaded.filePath = file.toStdString();
    loaded.fileTitle = title.toStdString();
    loaded.containerExists = placement().existsForOpen(source, loaded.fileTitle);
    loaded.containerPath = ContainerPlacement::besideCatalog(source, loaded.fileTitle).string();
    placement().removeDummy();
    m_window.setCatalog(std::move(loaded));
    m_window.showLastTabs();
    m_window.showCategory(0);
    m_window.updateDebtorsButton();
    if (!m_window.catalog().containerExists)
        reportContainerNote(containerOps().freshIndex(m_window.catalog()));

    m_window.setChanged(false);
    m_window.setStatusText(tr("Loading complete ."));
    addRecent(file);
    m_window.restoreStatusLater(savedStatus);
    m_window.debtorCommands().remindOverdue();
    return true;
}

// A file that cannot be read leaves the catalog in the window as it was.
void FileCommands::failedOpen(const QString& file, const QString& reason)
{
    m_window.questions().fail(tr("Error"), tr("I/O Error !") + QStringLiteral("\n\n") +
                                               QDir::toNativeSeparators(file) + QStringLiteral("\n") +
                                               reason);
}

bool FileCommands::confirmExit()
{
    model::Catalog& catalog = m_window.catalog();
    settings::SettingsStore settings = m_window.environment().settings();
    if (catalog.hasFile) {
        settings.setOpenAtStart(catalog.filePath);
        return save();
    }
    // A new catalog nobody touched is not worth a question.
    if (!worthKeeping()) {
        placement().removeDummy();
        return true;
    }
    switch (m_window.questions().askYesNoCancel(tr("Save file ?"))) {
    case Answer::Cancel:
        return false;
    case Answer::No:
        placement().removeDummy();
        return true;
    case Answer::Yes:
        break;
    }
    // Cancelling the name, or a failed save, keeps the program open.
    if (!saveUnderNewName())
        return false;
    settings.setOpenAtStart(catalog.filePath);
    placement().removeDummy();
    return true;
}

void FileCommands::reopenAtStart()
{
    const QString savedStatus = m_window.statusText();
    settings::SettingsStore settings = m_window.environment().settings();
    const std::string path = settings.openAtStart();
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(toPath(QString::fromStdString(path)), ec))
        open(QString::fromStdString(path));
    else
        settings.clearOpenAtStart();
    m_window.setStatusText(savedStatus);
}

void FileCommands::openRecent(std::size_t index)
{
    RecentFiles recent(m_window.environment().settings());
    const std::vector<std::string> paths = recent.list();
    if (index >= paths.size())
        return;
    std::error_code ec;
    if (fs::is_regular_file(toPath(QString::fromStdString(paths[index])), ec)) {
        open(QString::fromStdString(paths[index]));
        return;
    }
    recent.remove(index);
    m_window.rebuildRecentMenu();
    m_window.questions().warn(CMainDlg::productTitle(), tr("File not found !"));
}

} // namespace qb::app
