/*
 * The catalog window's file commands: each one asks the user through the context's questions, and
 * the document checks, locks and finishes the work while the long read or write runs in a
 * BackgroundJob. A save goes saveTo, then writeCatalog (prepareSave here, writeSave on the
 * worker), then finishSave. An open goes settleBeforeOpen, then lockForOpen, then readCatalog on
 * the worker, then adoptLoaded, then NotesReport. New, Open and Exit first settle the catalog
 * shown through save or saveUnderNewName. The status line shows each step and is restored on each
 * failure path.
 */
#include "app/FileCommands.h"

#include "app/BackgroundJob.h"
#include "app/CommandContext.h"
#include "app/ErrorText.h"
#include "app/Navigator.h"
#include "app/NotesReport.h"
#include "app/ProductTitle.h"
#include "app/StatusLine.h"
#include "app/UserQuestions.h"
#include "app/accounts/PasswordCommands.h"
#include "app/lending/DebtorCommands.h"
#include "document/CatalogDocument.h"
#include "document/ContainerPlacement.h"
#include "document/ScanSettings.h"
#include "toolkit/StoredText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qb::app {
namespace {

namespace fs = std::filesystem;

fs::path toPath(const QString& path)
{
    // Goes through the UTF-8 std::string of the Qt text.
    return fs::path(path.toStdString());
}

QString withCatalogSuffix(const QString& path)
{
    // Adds ".sav" only when the name has no suffix at all: "books" becomes "books.sav", while
    // "books.txt" stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".sav") : path;
}

std::size_t workCount(const model::Catalog& catalog)
{
    // The number of steps the save's progress counts: one per disc plus one per list of the other
    // category when there is one. For example, 12 discs and 3 lists give 15, and an empty new
    // catalog gives 0.
    return catalog.discCount() + (catalog.hasOther() ? catalog.other().lists.size() : 0);
}

bool hasCode(const std::exception_ptr& error, ErrorCode code)
{
    // Rethrows the stored exception only to read its type. A null pointer, or any exception that
    // is not a core Error, answers false.
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const Error& core) {
        return core.code() == code;
    } catch (...) {
        return false;
    }
}

// The texts of the load's steps, made on the worker thread from texts
// translated here.
document::CatalogStepText loadStepText()
{
    // The texts are translated here, on the calling thread; the lambda captures copies, so the
    // worker only fills in the placeholders.
    const QString disc = FileCommands::tr("Load catalog - %1 , CD - %2");
    const QString list = FileCommands::tr("Load catalog - %1");
    const std::string comments = FileCommands::tr("Load comments ...").toStdString();
    return [disc, list, comments](const document::CatalogStep& step) -> std::string {
        // DiscComments leaves the switch, so it shares the fallback below and gets the comments
        // text.
        switch (step.kind) {
        case document::CatalogStep::Kind::Disc:
            // For a disc step, %1 is the collection and %2 the disc name, both converted from
            // stored text.
            return disc.arg(toolkit::fromStored(step.collection), toolkit::fromStored(step.name))
                .toStdString();
        case document::CatalogStep::Kind::List:
            return list.arg(toolkit::fromStored(step.name)).toStdString();
        case document::CatalogStep::Kind::DiscComments:
            break;
        }
        return comments;
    };
}

} // namespace

// Only references are kept, so the context, the password and the debtor commands must outlive
// these commands.
FileCommands::FileCommands(CommandContext& context, PasswordCommands& passwords, DebtorCommands& debtors,
                           std::function<void()> recentFilesChanged)
    : m_context(context), m_passwords(passwords), m_debtors(debtors),
      m_recentFilesChanged(std::move(recentFilesChanged))
{
}

QString FileCommands::titleOf(const QString& path)
{
    // completeBaseName drops only the last suffix: "/x/a.b.sav" gives "a.b".
    return QFileInfo(path).completeBaseName();
}

QString FileCommands::startFolder() const
{
    const document::CatalogDocument& document = m_context.document;
    // With a file, the dialogs start in the catalog's own folder.
    if (document.hasFile())
        return QFileInfo(QString::fromStdString(document.filePath().string())).absolutePath();
    // The dialogs take a folder that does not exist as a file name to offer.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    // The home folder is the last fallback, used when Documents is unknown or is not a folder.
    return QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
}

void FileCommands::removeDummy() const
{
    // Works on the environment's folders; it is called on Exit whenever the catalog is left
    // unsaved or was just saved under a new name.
    document::ContainerPlacement(m_context.environment.folders).removeDummy();
}

// The file is written on the background runner from the save's own snapshot
// of the catalog; the document takes the outcome here.
bool FileCommands::saveTo(const QString& path, const QString&)
{
    document::CatalogDocument& document = m_context.document;
    m_context.status.showStatusMessage(tr("... Save Catalog ..."));
    const fs::path target = toPath(QFileInfo(path).absoluteFilePath());
    document::SaveOptions options;
    // The loop repeats only after the user chose Overwrite, and then with overwriteChangedOnDisk
    // set; every other outcome breaks or returns.
    for (;;) {
        JobOutcome<document::PendingSave> outcome = writeCatalog(target, options);
        // A save that ran to its end is done, even when Cancel came too late.
        if (outcome.value) {
            try {
                document.finishSave(std::move(*outcome.value));
            } catch (const std::exception& error) {
                // The file is written; only keeping its state (the recent
                // files) failed.
                m_context.questions.warn(productTitle(), errorText(error));
            }
            break;
        }
        // Every path below is a failure or a cancel, so the "Save Catalog" message is taken back
        // first.
        m_context.status.restoreStatus();
        if (outcome.status == JobStatus::Cancelled)
            return false; // the previous file is untouched and the catalog still changed
        if (hasCode(outcome.error, ErrorCode::CatalogChangedOnDisk)) {
            // Overwrite tries again; SaveElsewhere returns the result of the Save As dialog and
            // its own save; Cancel leaves the catalog unsaved.
            switch (m_context.questions.askChangedOnDisk(errorText(outcome.error))) {
            case ChangedOnDiskChoice::Overwrite:
                options.overwriteChangedOnDisk = true;
                continue;
            case ChangedOnDiskChoice::SaveElsewhere:
                return saveUnderNewName();
            case ChangedOnDiskChoice::Cancel:
                return false;
            }
        }
        // Any other error, including one whose code is not CatalogChangedOnDisk, ends here with
        // the reason.
        m_context.questions.fail(tr("Save"), tr("The catalog could not be saved:\n%1\n\n"
                                                "The file on disk has not been changed.")
                                                 .arg(errorText(outcome.error)));
        return false;
    }
    // Reached only after break, that is, after a write that ran to its end.
    m_recentFilesChanged();
    m_context.status.showStatusMessage(tr("Catalog saved  ."));
    m_context.status.restoreStatusLater();
    return true;
}

JobOutcome<document::PendingSave> FileCommands::writeCatalog(const fs::path& target,
                                                             const document::SaveOptions& options)
{
    JobOutcome<document::PendingSave> outcome;
    try {
        // Checking and locking run on this thread; if prepareSave throws, the outcome carries only
        // the error, and the status keeps its default.
        outcome.value = m_context.document.prepareSave(target, options);
    } catch (...) {
        outcome.error = std::current_exception();
        return outcome;
    }
    BackgroundJob job(&m_context.window, tr("Store the catalog. Please wait ..."));
    job.setCount(static_cast<std::int64_t>(workCount(*outcome.value->catalog)));
    // The save moves into a shared_ptr that the worker lambda co-owns, so the worker can use it
    // without the local variable.
    auto pending = std::make_shared<document::PendingSave>(std::move(*outcome.value));
    JobOutcome<bool> written = job.run<bool>([pending, &target](model::Progress& progress) {
        progress.setText(target.filename().string());
        document::CatalogDocument::writeSave(*pending, progress);
        return true;
    });
    outcome.status = written.status;
    outcome.error = written.error;
    // The value held the moved-from save; it is filled again only when the worker returned true,
    // so a cancelled or failed write gives no value.
    outcome.value.reset();
    if (written.value)
        outcome.value = std::move(*pending);
    return outcome;
}

bool FileCommands::saveUnderNewName()
{
    // The name dialog starts in startFolder; cancelling it returns false with nothing written.
    const auto chosen = m_context.questions.saveCatalogName(startFolder());
    if (!chosen)
        return false;
    return saveTo(withCatalogSuffix(*chosen));
}

bool FileCommands::save()
{
    const document::CatalogDocument& document = m_context.document;
    // A catalog with a file is saved in place without a dialog.
    if (document.hasFile())
        return saveTo(QString::fromStdString(document.filePath().string()));
    return saveUnderNewName();
}

bool FileCommands::saveAs()
{
    return saveUnderNewName();
}

bool FileCommands::newCatalog()
{
    // resetToNew runs only when settling allowed it, so a cancelled question or a failed save
    // keeps the old catalog.
    if (!settleBeforeNew())
        return false;
    resetToNew();
    return true;
}

bool FileCommands::settleBeforeNew()
{
    // Unlike settleBeforeOpen, this asks even when the catalog holds nothing, since worthKeeping
    // is not consulted.
    if (m_context.document.hasFile())
        return save();
    switch (m_context.questions.askYesNoCancel(tr("Save file ?"))) {
    case Answer::Cancel:
        return false;
    case Answer::Yes:
        return saveUnderNewName();
    case Answer::No:
        break;
    }
    return true;
}

void FileCommands::resetToNew()
{
    try {
        // If the document cannot make the new catalog, a warning is shown, yet the passwords are
        // still cleared and the view still goes to category 0.
        m_context.document.newCatalog();
    } catch (const std::exception& error) {
        m_context.questions.warn(productTitle(), errorText(error));
    }
    m_passwords.clear();
    m_recentFilesChanged();
    m_context.navigator.showCategory(0);
}

bool FileCommands::worthKeeping() const
{
    // A new catalog with no discs and no lists, and no change, counts as empty.
    return m_context.document.changed() || workCount(m_context.catalog()) > 0;
}

// The catalog in the window goes away when another is opened: a catalog
// with a file is saved to it; an unsaved one that was changed is not
// dropped without asking.
bool FileCommands::settleBeforeOpen()
{
    if (m_context.document.hasFile())
        return save();
    // An unchanged, empty unsaved catalog is dropped without a question.
    if (!worthKeeping())
        return true;
    switch (m_context.questions.askYesNoCancel(tr("Save file ?"))) {
    case Answer::Yes:
        return saveUnderNewName();
    case Answer::No:
        return true;
    // Cancel falls through to the false below, which keeps the shown catalog.
    case Answer::Cancel:
        break;
    }
    return false;
}

bool FileCommands::open(const QString& path)
{
    QString file = path;
    // An empty path means the open dialog; cancelling it returns before anything is settled or
    // saved.
    if (file.isEmpty()) {
        const auto chosen = m_context.questions.openCatalogName(startFolder());
        if (!chosen)
            return false;
        file = *chosen;
    }
    file = QFileInfo(file).absoluteFilePath();
    // The old catalog is settled only after a file was chosen, so cancelling the dialog never
    // triggers a save.
    if (!settleBeforeOpen())
        return false;

    m_context.status.showStatusMessage(tr("Load catalog - %1").arg(titleOf(file)));
    document::LoadOptions options;
    // The headers are translated here and passed to the reader in the options.
    options.commentsHeader = tr("Comments").toStdString();
    options.statusHeader = tr("Status").toStdString();
    options.stepText = loadStepText();
    const fs::path source = toPath(file);
    document::CatalogDocument& document = m_context.document;
    // The file is read into a catalog of the worker's own; the document
    // takes it here, and the views follow its one report.
    std::optional<document::LoadedCatalog> loaded;
    JobOutcome<bool> outcome;
    try {
        // Locking and reading share one try block, so a lock failure and a read failure both reach
        // failedOpen with the exception's text.
        loaded = document.lockForOpen(source);
        outcome = BackgroundJob(&m_context.window, tr("Loading . Please wait..."))
                      .run<bool>([&loaded, &options](model::Progress& progress) {
                          document::CatalogDocument::readCatalog(*loaded, progress, options);
                          return true;
                      });
    } catch (...) {
        outcome.error = std::current_exception();
    }
    // Cancel that came after the catalog was read is too late: it is read.
    if (!outcome.value) {
        m_context.status.restoreStatus();
        // A cancelled load gives no message; the shown catalog stays as it was.
        if (outcome.status != JobStatus::Cancelled)
            failedOpen(file, errorText(outcome.error));
        return false;
    }
    document::OperationNotes notes;
    try {
        // Adopting can still fail after a good read; the status and the message then match a
        // failed read.
        notes = document.adoptLoaded(std::move(*loaded));
    } catch (const std::exception& error) {
        m_context.status.restoreStatus();
        failedOpen(file, errorText(error));
        return false;
    }
    // After adoption, each collection shows its last disc and then category 0 is shown; the notes
    // follow, and overdue debts are reminded last.
    m_context.navigator.showLastTabs();
    m_context.navigator.showCategory(0);
    NotesReport::show(m_context, notes);
    m_context.status.showStatusMessage(tr("Loading complete ."));
    m_recentFilesChanged();
    m_context.status.restoreStatusLater();
    m_debtors.remindOverdue();
    return true;
}

void FileCommands::failedOpen(const QString& file, const QString& reason)
{
    // The path is shown with the platform's separators, on its own line, before the reason.
    m_context.questions.fail(tr("Error"), tr("I/O Error !") + QStringLiteral("\n\n") +
                                              QDir::toNativeSeparators(file) + QStringLiteral("\n") + reason);
}

bool FileCommands::confirmExit()
{
    const document::CatalogDocument& document = m_context.document;
    settings::SettingsStore settings = m_context.environment.settings();
    if (document.hasFile()) {
        // The file is stored as the one to open at start before any question, so it is stored even
        // when the user then cancels or the save fails.
        settings.setOpenAtStart(document.filePath().string());
        // With askOnExit off, a catalog with a file is always saved on Exit and the result
        // decides.
        if (!document::loadScanOptions(settings).askOnExit)
            return save();
        // "Ask before quitting with unsaved changes": the changes may go.
        if (!document.changed())
            return true;
        switch (m_context.questions.askSaveChanges(
            tr("Save the changes to \"%1\" ?").arg(QString::fromStdString(document.filePath().string())))) {
        case Answer::Cancel:
            return false;
        case Answer::No:
            return true;
        case Answer::Yes:
            return save();
        }
    }
    // A new catalog nobody touched is not worth a question.
    if (!worthKeeping()) {
        // Leaving an untouched catalog also removes its dummy container.
        removeDummy();
        return true;
    }
    switch (m_context.questions.askYesNoCancel(tr("Save file ?"))) {
    case Answer::Cancel:
        return false;
    case Answer::No:
        // Answering No leaves the changes and removes the dummy container as well.
        removeDummy();
        return true;
    case Answer::Yes:
        break;
    }
    // Cancelling the name, or a failed save, keeps the program open.
    if (!saveUnderNewName())
        return false;
    // The file path is read again after the save, so the name just chosen is the one opened at the
    // next start.
    settings.setOpenAtStart(document.filePath().string());
    removeDummy();
    return true;
}

void FileCommands::reopenAtStart()
{
    settings::SettingsStore settings = m_context.environment.settings();
    const std::string path = settings.openAtStart();
    std::error_code ec;
    // Only an existing regular file is reopened; an empty setting, a missing file or a file-system
    // error clears it instead. The error_code overload does not throw.
    if (!path.empty() && fs::is_regular_file(toPath(QString::fromStdString(path)), ec))
        open(QString::fromStdString(path));
    else
        settings.clearOpenAtStart();
    // Runs in both cases, so the status line is restored even after a failed open.
    m_context.status.restoreStatus();
}

void FileCommands::openRecent(std::size_t index)
{
    document::CatalogDocument& document = m_context.document;
    // The list is copied, so the index stays valid while open changes the document's list.
    const std::vector<std::string> paths = document.recentFiles();
    // An index past the end is ignored without a message.
    if (index >= paths.size())
        return;
    std::error_code ec;
    if (fs::is_regular_file(toPath(QString::fromStdString(paths[index])), ec)) {
        open(QString::fromStdString(paths[index]));
        return;
    }
    // A missing file is removed from the list, the menu is told, and only then is the warning
    // shown.
    document.removeRecentFile(index);
    m_recentFilesChanged();
    m_context.questions.warn(productTitle(), tr("File not found !"));
}

} // namespace qb::app
