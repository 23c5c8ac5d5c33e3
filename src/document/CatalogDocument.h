#pragma once

#include "document/CatalogLock.h"
#include "document/DiskStamp.h"
#include "document/DocumentObserver.h"
#include "document/DroppedComment.h"
#include "document/ScannedDisc.h"
#include "document/UndoHistory.h"
#include "model/Catalog.h"
#include "model/Progress.h"
#include "platform/ProgramFolders.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/StoredDetails.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qb::document {

// How a catalog file is read, under the document's names.
using storage::CatalogStep;
using storage::CatalogStepText;
using storage::LoadOptions;

// What an operation did besides its own change, for the user to be told.
struct OperationNotes
{
    // A container that could not be read as a ZIP archive was moved here
    // and a new one started; empty when nothing was moved.
    std::filesystem::path containerSetAside;
    std::vector<DroppedComment> droppedComments;
    // Container keys beyond the catalog's discs that opening removed.
    int repairedKeys = 0;
    // The container beside the catalog was saved with another state of the
    // catalog (its files were copied or restored apart): each disc reads
    // the descriptions stored for its own tree, and this many discs have
    // none there. The container is put right at the next save.
    bool containerMismatch = false;
    int discsWithoutDescriptions = 0;
    // The catalog file was cut short or damaged: what open did not find
    // ("categories", "discs", ...). The first save over it keeps the
    // original as NAME.sav.bak, and the container is left unrepaired.
    bool incomplete = false;
    std::vector<std::string> missing;
    // A scan met folders it could not read (listed without contents): how
    // many, and the first ones relative to the scanned folder.
    std::int64_t unreadableFolders = 0;
    std::vector<std::string> unreadableFolderNames;
};

struct SaveOptions
{
    // Save even when the file was changed by someone else since it was
    // loaded or last saved (the user said so).
    bool overwriteChangedOnDisk = false;
    // The text shown for each disc and list while saving (none: only the
    // bar moves).
    storage::CatalogStepText stepText;
};

// A catalog file read for open but not yet the document's: the reading runs
// on any thread, the taking on the document's (adoptLoaded).
struct LoadedCatalog
{
    std::filesystem::path file;
    model::Catalog catalog;
    storage::LoadReport report;
    std::optional<DiskStamp> stamp;
    std::optional<CatalogLock> lock; // empty when the document holds it already
};

// A save checked and locked on the document's thread, written on any
// thread from its own snapshot of the catalog, and finished on the
// document's thread again (finishSave).
struct PendingSave
{
    std::filesystem::path file;
    std::shared_ptr<const model::Catalog> catalog;
    storage::CatalogStepText stepText;
    std::optional<CatalogLock> lock;
    platform::ProgramFolders folders{{}, {}};
    std::filesystem::path workingFolder;
    std::filesystem::path container;      // where the container is now
    std::filesystem::path workingCopy;    // the document's working copy of it, if any
    bool backupFirst = false;             // keep the file as NAME.sav.bak first
    bool keepAllFacts = false;            // a catalog read incomplete: facts of discs not read stay
    std::uint64_t revision = 0;           // of the document when the snapshot was taken
    storage::Trailer trailer;             // of the file written
    std::filesystem::path savedContainer; // the container saved with the file
};

// The open catalog and every change to it. The window and the command line
// change a catalog only through here; observers hear of each change.
//
// Every operation checks its arguments first and leaves catalog and
// container as they were when it fails, throwing qb::Error. Changes to the
// container of a catalog that has a file go to a working copy, which save
// puts in place together with the catalog file, so that the two files
// beside each other are always a pair that was saved together. The document
// holds the catalog file's lock while it has a file, so that a second
// writer (another window, a command-line scan) fails with CatalogLocked.
// Not thread-safe: one thread changes the document. Long work (scans,
// reading a file for open, writing one for save) runs elsewhere on data of
// its own and is applied here.
class CatalogDocument final
{
public:
    class UndoStep;

    // folders: the program folder (for "dummy.zip") and the working folder.
    // settingsFile: where the recent files are kept (empty: the default).
    // The document starts with the default catalog in memory only; call
    // newCatalog() (which makes "dummy.zip") or open() before changing it.
    explicit CatalogDocument(platform::ProgramFolders folders, std::filesystem::path settingsFile = {});
    ~CatalogDocument();
    CatalogDocument(const CatalogDocument&) = delete;
    CatalogDocument& operator=(const CatalogDocument&) = delete;

    void addObserver(DocumentObserver* observer);
    void removeObserver(DocumentObserver* observer);

    // State.
    const model::Catalog& catalog() const { return m_catalog; }
    const std::filesystem::path& filePath() const { return m_filePath; }
    const std::string& title() const { return m_title; }
    bool hasFile() const { return m_hasFile; }
    bool changed() const { return m_changed; }
    // The container that operations read and change: "dummy.zip", the one
    // beside the catalog file, or its working copy once it was changed.
    const std::filesystem::path& containerPath() const { return m_containerPath; }
    bool containerExists() const { return m_containerExists; }
    const platform::ProgramFolders& folders() const { return m_folders; }
    std::filesystem::path workingFolder() const { return m_workingFolder; }
    // Where the scans of this document put their records files (the
    // command line uses a private folder; default: the program's).
    void setWorkingFolder(std::filesystem::path folder) { m_workingFolder = std::move(folder); }
    // The recent files (oldest first), as the settings hold them.
    std::vector<std::string> recentFiles() const;
    void removeRecentFile(std::size_t index);
    // Whether open and save add the file to the recent files (the command
    // line leaves the window's list alone).
    void setRecordsRecentFiles(bool records) { m_recordsRecent = records; }

    // File commands. A new catalog has the default categories with our
    // pictures, no file and a fresh "dummy.zip".
    void newCatalog();
    void newCatalog(model::Catalog fresh);
    // Loads path into a new catalog and swaps it in only when that worked;
    // on failure the open catalog stays as it was. The catalog's lock is
    // taken first (CatalogLocked when another writer holds it). A container
    // holding discs beyond the catalog's (left by a write that did not
    // finish) is repaired. progress hears of each disc and list read and
    // may cancel (Cancelled); the open catalog then stays as it was.
    OperationNotes open(const std::filesystem::path& path, model::Progress& progress,
                        const storage::LoadOptions& options = {});
    // open() in three steps, for a caller that reads on another thread:
    // take the file's lock here, read anywhere (the document is not
    // touched), then adopt the catalog here, which reports one
    // CatalogReplaced.
    LoadedCatalog lockForOpen(const std::filesystem::path& path) const;
    static void readCatalog(LoadedCatalog& loaded, model::Progress& progress,
                            const storage::LoadOptions& options = {});
    OperationNotes adoptLoaded(LoadedCatalog loaded);
    // Saves to the document's file; InvalidArgument when it has none.
    // CatalogChangedOnDisk when the file changed since it was loaded or last
    // saved and options do not allow overwriting. progress hears of each
    // disc and list written and may cancel (Cancelled) until the file is
    // replaced; the previous file then stays and the catalog stays changed.
    void save(model::Progress& progress, const SaveOptions& options = {});
    // Saves to path; the document then has that file, and its container
    // follows it (moved from "dummy.zip", or copied).
    void saveAs(const std::filesystem::path& path, model::Progress& progress,
                const SaveOptions& options = {});
    // saveAs() in three steps, for a caller that writes on another thread:
    // check and lock here (CatalogChangedOnDisk, CatalogLocked), write
    // anywhere (reads only the save's snapshot; a failure or cancel leaves
    // the files as they were), then finish here. A catalog changed after
    // prepareSave stays changed.
    PendingSave prepareSave(const std::filesystem::path& path, const SaveOptions& options = {});
    static void writeSave(PendingSave& save, model::Progress& progress);
    void finishSave(PendingSave save);
    // Makes content the catalog of file path without reading the file (to
    // replace it on the next save); the container beside the file stays as
    // it is. Takes the lock (CatalogLocked).
    void attachTo(const std::filesystem::path& path, model::Catalog content);

    // Takes the lock of a catalog file that does not exist yet, for a
    // command that creates it with saveAs (kept until the document has
    // another file). CatalogLocked when another writer holds it.
    void holdLock(const std::filesystem::path& path);

    // The file title of a catalog path: the name without its extension.
    static std::string titleOf(const std::filesystem::path& path);

    // Discs. collection is the disc collection number, disc the position.
    // Scans a folder for a new last disc of collection (call on any
    // thread; touches only the working folder, not the document).
    static ScannedDisc scanFolder(const ScanJobSpec& spec, model::Progress& progress);
    ScanJobSpec newDiscScan(std::size_t collection, const std::filesystem::path& folder,
                            const scan::ScanOptions& options) const;
    ScanJobSpec rescanScan(std::size_t collection, std::size_t disc, const std::filesystem::path& folder,
                           const scan::ScanOptions& options) const;
    // Adds a scanned disc as the last disc of collection; its records go
    // into the container.
    OperationNotes addScannedDisc(std::size_t collection, std::string name, ScannedDisc scanned);
    // Replaces the disc's tree and stored descriptions with a new scan;
    // the name changes when newName is given, the disc comment stays (it is
    // the user's own text), and file comments follow their files by path (comments of files that
    // are gone are dropped and returned).
    OperationNotes rescanDisc(std::size_t collection, std::size_t disc, ScannedDisc scanned,
                              std::optional<std::string> newName);
    // Scan and add or re-scan in one step on this thread (command line).
    OperationNotes scanNewDisc(std::size_t collection, const std::filesystem::path& folder, std::string name,
                               const scan::ScanOptions& options, model::Progress& progress);
    void renameDisc(std::size_t collection, std::size_t disc, std::string name);
    void deleteDisc(std::size_t collection, std::size_t disc);
    // Moves the disc to the end of targetCollection.
    void moveDisc(std::size_t collection, std::size_t disc, std::size_t targetCollection);
    void setDiscComment(std::size_t collection, std::size_t disc, std::string text);
    // An empty text removes the file's comment.
    void setFileComment(std::size_t collection, std::size_t disc, model::ItemKey key, std::string text);
    // The file's stored MP3 record gets the corrected fields.
    void correctMp3(std::size_t collection, std::size_t disc, model::ItemKey key,
                    const storage::Mp3Fields& fields);
    // The stored description of a file (read-only).
    storage::StoredDetails storedDetails(std::size_t collection, std::size_t disc, model::ItemKey key) const;
    // The stored MP3 fields of the file named caption, for the info box;
    // nothing when it has none.
    std::optional<storage::Mp3Fields> storedMp3Fields(std::size_t collection, std::size_t disc,
                                                      std::string_view caption, model::ItemKey key) const;

    // The facts (sizes, times, checksums) stored for the disc's tree; null
    // when there are none, the tree changed since they were taken, or the
    // stored facts are damaged. Loaded once per tree and kept.
    std::shared_ptr<const model::DiscFacts> discFacts(std::size_t collection, std::size_t disc) const;
    // Stores facts for the disc's tree (build); their node count must be the tree's.
    void setDiscFacts(std::size_t collection, std::size_t disc, const model::DiscFacts& facts);
    // Stores facts member bytes as dump wrote them for the disc's tree;
    // false when they do not fit it (damaged or for another tree).
    bool restoreDiscFacts(std::size_t collection, std::size_t disc, std::span<const std::uint8_t> member);

    // Categories; category is the position in the bar.
    // Names are unique without regard to letter case (NameExists).
    std::size_t addCategory(std::string name, model::CategoryType type, model::Icon icon);
    void renameCategory(std::size_t category, std::string name);
    void deleteCategory(std::size_t category);
    void setCategoryIcon(std::size_t category, model::Icon icon);
    // The disc collection number of a category; npos for "Other".
    std::size_t collectionOf(std::size_t category) const;

    // For the features that keep their data in the catalog: apply a change
    // and report it.
    void changeEntryLists(const std::function<void(model::OtherCollection&)>& change,
                          std::size_t list = Change::npos);
    void changeDebtors(const std::function<void(std::vector<model::DebtorRecord>&)>& change,
                       std::size_t debtor = Change::npos);
    // An entry-list operation that also updates the debtors' lent items
    // (rename, move, a changed title): both are reported.
    void changeEntryListsAndDebtors(const std::function<void(model::Catalog&)>& change,
                                    std::size_t list = Change::npos);
    // Marks the catalog changed (a change that no observer needs to hear of).
    void markChanged();

    // Undo. The last destructive changes (a disc deleted, moved or updated,
    // a category deleted, and the changes the commands make in an UndoStep)
    // are taken back newest first, catalog and container together, until
    // the catalog is saved or replaced. Any other change ends the history:
    // taking back an older change under it would lose the newer one.
    bool canUndo() const { return !m_undo.empty(); }
    std::optional<UndoKind> nextUndo() const { return m_undo.newestKind(); }
    // InvalidArgument when there is nothing to undo.
    void undo();

private:
    friend class UndoStep;
    std::optional<CatalogLock> lockUnlessHeld(const std::filesystem::path& file) const;
    void keepLock(std::optional<CatalogLock> lock, const std::filesystem::path& file);
    storage::CompanionContainer container() const;
    void checkContainerAccess() const;
    void ensureContainer();
    void beginContainerChange();
    void discardContainerChanges();
    void setContainerPath(std::filesystem::path path);
    void pairContainer(OperationNotes& notes);
    int repairContainer();
    static std::filesystem::path stageContainer(const PendingSave& save, const std::filesystem::path& target);
    void storeFacts(const model::DiscTree& tree, const std::shared_ptr<const model::DiscFacts>& facts);
    void placeRecordsFile(const ScannedDisc& scanned, std::size_t collection, std::size_t disc) const;
    void replaceCatalog(model::Catalog catalog);
    void notify(const Change& change);
    void setChanged(bool changed);
    void addRecent(const std::filesystem::path& path) const;
    static void keepBackup(const std::filesystem::path& file);
    void requireDisc(std::size_t collection, std::size_t disc) const;
    void requireCollection(std::size_t collection) const;
    void requireCategory(std::size_t category) const;
    void requireUniqueName(const std::string& name) const;
    model::Disc& discAt(std::size_t collection, std::size_t disc);

    platform::ProgramFolders m_folders;
    std::filesystem::path m_settingsFile;
    std::filesystem::path m_workingFolder;
    model::Catalog m_catalog;
    std::filesystem::path m_filePath;
    std::string m_title;
    bool m_hasFile = false;
    bool m_changed = false;
    bool m_recordsRecent = true;
    bool m_backupBeforeSave = false; // the file loaded incomplete
    std::filesystem::path m_containerPath;
    // The working copy that m_containerPath names while the container has
    // changes not yet saved; empty otherwise.
    std::filesystem::path m_pendingContainer;
    bool m_containerExists = false;
    std::optional<CatalogLock> m_lock;
    std::filesystem::path m_lockPath;
    std::optional<DiskStamp> m_stamp;
    std::vector<DocumentObserver*> m_observers;
    // Counts the changes, so that a save finished later knows whether the
    // catalog changed after its snapshot was taken.
    std::uint64_t m_revision = 0;
    // The facts loaded for trees, by the tree (a copy sharing its buffers).
    struct LoadedFacts
    {
        model::DiscTree tree;
        std::shared_ptr<const model::DiscFacts> facts;
    };
    mutable std::vector<LoadedFacts> m_facts;
    UndoHistory m_undo;
    bool m_inUndoStep = false;
};

// The changes made while a step lives are one change that undo takes back
// (a command's change and the follow-ups it makes, such as lent marks). A
// step in which nothing changed leaves no trace; a step inside another is
// part of the outer one. keepContainer: the changes may touch the container.
class CatalogDocument::UndoStep final
{
public:
    UndoStep(CatalogDocument& document, UndoKind kind, bool keepContainer = false);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    CatalogDocument& m_document;
    bool m_outer = false;
    std::uint64_t m_revision = 0;
};

} // namespace qb::document
