#include "app/FileCommands.h"

#include "app/CMainDlg.h"
#include "app/ContainerOps.h"
#include "app/ContainerPlacement.h"
#include "app/DefaultCatalog.h"
#include "app/PasswordCommands.h"
#include "app/RecentFiles.h"
#include "storage/CatalogFile.h"
#include "toolkit/CStoreProgressDlg.h"
#include "toolkit/StoredText.h"
#include "toolkit/WaitCursor.h"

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

class FileCommands::BusyScope final
{
public:
    explicit BusyScope(int& busy) : m_busy(busy) { ++m_busy; }
    ~BusyScope() { --m_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& m_busy;
};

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
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::HomeLocation) : documents;
}

void FileCommands::addRecent(const QString& path)
{
    RecentFiles(m_window.environment().settings()).add(path.toStdString());
    m_window.rebuildRecentMenu();
}

bool FileCommands::saveTo(const QString& path, const QString& title)
{
    const BusyScope busy(m_busy);
    model::Catalog& catalog = m_window.catalog();
    const QString savedStatus = m_window.statusText();
    const QString savedCaption = m_window.windowTitle();
    m_window.setStatusText(tr("... Save Catalog ..."));
    m_window.setCaption(path);

    toolkit::CStoreProgressDlg progress(&m_window, static_cast<int>(workCount(catalog)));
    progress.setMessage(tr("Store the catalog. Please wait ..."));
    progress.showCentred();
    toolkit::WaitCursor wait;

    const std::string previousPath = catalog.filePath;
    const std::string previousTitle = catalog.fileTitle;
    catalog.filePath = path.toStdString();
    catalog.fileTitle = title.toStdString();
    try {
        storage::CatalogFile::save(catalog, toPath(path));
    } catch (const std::exception& error) {
        catalog.filePath = previousPath;
        catalog.fileTitle = previousTitle;
        progress.close();
        wait.release();
        m_window.setWindowTitle(savedCaption);
        m_window.setStatusText(savedStatus);
        m_window.questions().fail(tr("Save"), tr("The catalog could not be saved:\n%1\n\n"
                                                 "The file on disk has not been changed.")
                                                  .arg(QString::fromLocal8Bit(error.what())));
        return false;
    }
    progress.setStep(static_cast<std::int64_t>(workCount(catalog)));

    catalog.containerExists = true;
    try {
        catalog.containerPath =
            placement()
                .followSave(toPath(path), title.toStdString(), fs::path(catalog.containerPath))
                .string();
    } catch (const std::exception& error) {
        progress.close();
        wait.release();
        m_window.questions().warn(tr("Save"), tr("The catalog was saved, but the file of its descriptions "
                                                 "could not be put beside it:\n%1")
                                                  .arg(QString::fromLocal8Bit(error.what())));
    }
    addRecent(path);
    m_window.setStatusText(tr("Catalog saved  ."));
    progress.close();
    m_window.restoreStatusLater(savedStatus);
    return true;
}

bool FileCommands::saveUnderNewName()
{
    const BusyScope busy(m_busy);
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
    const BusyScope busy(m_busy);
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
    m_window.showCategory(0);
    m_window.updateDebtorsButton();
    reportContainerNote(containerOps().freshIndex(m_window.catalog()));
}

void FileCommands::reportContainerNote(const std::string& note)
{
    if (!note.empty())
        m_window.questions().warn(CMainDlg::productTitle(), QString::fromStdString(note));
}

// The catalog in the window goes away when another is opened: a catalog
// with a file is saved to it; an unsaved one that holds discs or lists is
// not dropped without asking.
bool FileCommands::settleBeforeOpen()
{
    const model::Catalog& catalog = m_window.catalog();
    if (catalog.hasFile)
        return save();
    if (workCount(catalog) == 0)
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
    const BusyScope busy(m_busy);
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
    m_window.setCaption(file);
    m_window.setStatusText(tr("Load catalog - %1").arg(title));
    toolkit::WaitCursor wait;
    storage::LoadOptions options;
    options.commentsHeader = tr("Comments").toStdString();
    options.statusHeader = tr("Status").toStdString();
    model::Catalog loaded;
    try {
        loaded = storage::CatalogFile::load(toPath(file), options);
    } catch (const std::exception& error) {
        wait.release();
        m_window.setStatusText(savedStatus);
        failedOpen(QString::fromLocal8Bit(error.what()));
        return false;
    }
    loaded.hasFile = true;
    loaded.filePath = file.toStdString();
    loaded.fileTitle = title.toStdString();
    loaded.containerExists = placement().existsForOpen(toPath(file), loaded.fileTitle);
    loaded.containerPath = ContainerPlacement::besideCatalog(toPath(file), loaded.fileTitle).string();
    placement().removeDummy();
    m_window.setCatalog(std::move(loaded));
    m_window.showCategory(0);
    m_window.updateDebtorsButton();
    if (!m_window.catalog().containerExists)
        reportContainerNote(containerOps().freshIndex(m_window.catalog()));

    m_window.setStatusText(tr("Loading complete ."));
    addRecent(file);
    m_window.restoreStatusLater(savedStatus);
    return true;
}

// A file that cannot be read leaves a new catalog, never a part of one.
void FileCommands::failedOpen(const QString& reason)
{
    m_window.questions().fail(tr("Error"), tr("I/O Error !") + QStringLiteral("\n\n") + reason);
    resetToNew();
}

bool FileCommands::confirmExit()
{
    const BusyScope busy(m_busy);
    model::Catalog& catalog = m_window.catalog();
    settings::SettingsStore settings = m_window.environment().settings();
    if (catalog.hasFile) {
        settings.setOpenAtStart(catalog.filePath);
        return save();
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
    const BusyScope busy(m_busy);
    toolkit::CStoreProgressDlg progress(&m_window);
    progress.setMessage(tr("Loading . Please wait..."));
    progress.showCentred();
    const QString savedStatus = m_window.statusText();
    settings::SettingsStore settings = m_window.environment().settings();
    const std::string path = settings.openAtStart();
    std::error_code ec;
    if (!path.empty() && fs::is_regular_file(toPath(QString::fromStdString(path)), ec))
        open(QString::fromStdString(path));
    else
        settings.clearOpenAtStart();
    progress.close();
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
