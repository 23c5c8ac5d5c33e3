#include "document/CatalogDocument.h"

#include "document/ContainerPairing.h"
#include "document/ContainerPlacement.h"
#include "document/DefaultCatalog.h"
#include "document/FileCommentRekey.h"
#include "document/OpenError.h"
#include "document/RecentFiles.h"
#include "document/SamePath.h"
#include "model/Error.h"
#include "model/Text.h"
#include "scan/ScanError.h"
#include "storage/ContainerIndex.h"
#include "storage/ContainerPair.h"
#include "storage/DiscFactsMember.h"
#include "storage/StorageError.h"
#include "storage/ZipArchive.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace qb::document {
namespace {

namespace fs = std::filesystem;

std::string number(std::size_t n)
{
    return std::to_string(n);
}

OperationNotes unreadableNote(const ScannedDisc& scanned)
{
    OperationNotes notes;
    notes.unreadableFolders = scanned.counts.unreadableFolders;
    notes.unreadableFolderNames = scanned.unreadableFolders;
    return notes;
}

settings::SettingsStore settingsAt(const fs::path& file)
{
    return file.empty() ? settings::SettingsStore() : settings::SettingsStore(file);
}

// Runs a container change and turns its failures into qb::Error; the
// container operations write the file at most once, so a failure left it
// as it was.
template <typename Change> auto containerChange(const fs::path& path, Change change)
{
    try {
        return change();
    } catch (const Error&) {
        throw;
    } catch (const storage::ZipError& e) {
        throw Error(ErrorCode::ContainerUnreadable, {path.string()}, e.what());
    } catch (const std::exception& e) {
        throw Error(ErrorCode::ContainerNotWritable, {path.string()}, e.what());
    }
}

// Working copies of containers lie in the program folder as
// "pending-<pid>-<n>.zip"; those of processes that ended without cleaning
// up (killed) go when the next document starts.
constexpr const char* kPendingPrefix = "pending-";

fs::path newPendingPath(const fs::path& folder)
{
    static std::atomic<unsigned> counter{0};
    return folder / (std::string(kPendingPrefix) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++) + ".zip");
}

void removeDeadPending(const fs::path& folder)
{
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kPendingPrefix))
            continue;
        const long pid = std::strtol(name.c_str() + std::strlen(kPendingPrefix), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// Whether the container holds facts of trees no disc has any more (another
// program deleted or re-scanned a disc): the save then stages a copy
// without them, as it does for any other container change.
bool holdsOrphanFacts(const fs::path& container, const model::Catalog& catalog)
{
    const std::vector<std::uint64_t> stored = storage::facts::storedFingerprints(container);
    if (stored.empty())
        return false;
    std::unordered_set<std::uint64_t> kept;
    for (const auto& discs : storage::fingerprintsOf(catalog))
        kept.insert(discs.begin(), discs.end());
    return std::any_of(stored.begin(), stored.end(), [&](std::uint64_t f) { return !kept.contains(f); });
}

bool isZipArchive(const fs::path& path)
{
    try {
        storage::ZipArchive().open(path, storage::ZipArchive::Mode::ReadOnly);
        return true;
    } catch (const storage::ZipError&) {
        return false;
    }
}

fs::path absolutePath(const fs::path& path)
{
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    return ec ? path : absolute.lexically_normal();
}

} // namespace

CatalogDocument::CatalogDocument(platform::ProgramFolders folders, fs::path settingsFile)
    : m_folders(std::move(folders)), m_settingsFile(std::move(settingsFile)),
      m_workingFolder(m_folders.workingFolder()), m_catalog(makeDefaultCatalog()),
      m_containerPath(m_folders.dummyContainer()), m_undo(m_folders.programFolder())
{
    removeDeadPending(m_folders.programFolder());
}

CatalogDocument::~CatalogDocument()
{
    discardContainerChanges();
}

void CatalogDocument::addObserver(DocumentObserver* observer)
{
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CatalogDocument::removeObserver(DocumentObserver* observer)
{
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void CatalogDocument::notify(const Change& change)
{
    if (change.kind != ChangeKind::FileStateChanged) {
        ++m_revision;
        if (!m_inUndoStep)
            m_undo.clear();
    }
    // A copy: an observer may remove itself while being told.
    const std::vector<DocumentObserver*> observers = m_observers;
    for (DocumentObserver* observer : observers)
        observer->documentChanged(change);
}

void CatalogDocument::setChanged(bool changed)
{
    if (m_changed == changed)
        return;
    m_changed = changed;
    notify(Change::of(ChangeKind::FileStateChanged));
}

void CatalogDocument::markChanged()
{
    ++m_revision;
    if (!m_inUndoStep)
        m_undo.clear();
    setChanged(true);
}

std::vector<std::string> CatalogDocument::recentFiles() const
{
    return RecentFiles(settingsAt(m_settingsFile)).list();
}

void CatalogDocument::removeRecentFile(std::size_t index)
{
    RecentFiles(settingsAt(m_settingsFile)).remove(index);
}

std::string CatalogDocument::titleOf(const fs::path& path)
{
    std::string title = path.filename().string();
    const auto dot = title.rfind('.');
    if (dot != std::string::npos && dot > 0)
        title.resize(dot);
    return title;
}

// ---- locks and container -------------------------------------------------

std::optional<CatalogLock> CatalogDocument::lockUnlessHeld(const fs::path& file) const
{
    if (m_lock && samePath(m_lockPath, file))
        return std::nullopt;
    return std::optional<CatalogLock>(std::in_place, file);
}

void CatalogDocument::keepLock(std::optional<CatalogLock> lock, const fs::path& file)
{
    if (!lock)
        return;
    m_lock = std::move(lock);
    m_lockPath = file;
}

void CatalogDocument::holdLock(const fs::path& path)
{
    const fs::path absolute = absolutePath(path);
    if (m_lock && samePath(m_lockPath, absolute))
        return;
    m_lock.emplace(absolute);
    m_lockPath = absolute;
}

storage::CompanionContainer CatalogDocument::container() const
{
    return storage::CompanionContainer(m_containerPath, m_workingFolder);
}

// A container that exists but cannot be opened for a reason other than its
// content (no permission, too many open files, not a file) is reported; it
// is never set aside, which only a file that is no ZIP archive deserves.
void CatalogDocument::checkContainerAccess() const
{
    struct stat st
    {
    };
    if (::lstat(m_containerPath.c_str(), &st) != 0)
        return; // missing: the operations make a new one where they need one
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        throw Error(ErrorCode::ContainerUnreadable, {m_containerPath.string()}, "not a regular file");
    const int fd = ::open(m_containerPath.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == EACCES || err == EPERM || err == EROFS)
            throw Error(ErrorCode::ContainerNotWritable, {m_containerPath.string()}, std::strerror(err));
        throw Error(ErrorCode::ContainerUnreadable, {m_containerPath.string()}, std::strerror(err));
    }
    struct stat opened
    {
    };
    const bool regular = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    ::close(fd);
    if (!regular)
        throw Error(ErrorCode::ContainerUnreadable, {m_containerPath.string()}, "not a regular file");
}

void CatalogDocument::setContainerPath(fs::path path)
{
    m_containerPath = std::move(path);
}

// The first change to a saved catalog's container makes a working copy (a
// hard link where it can: every write replaces the file, so the original
// stays as it is). A container that is no ZIP archive is left to the
// operation, which sets it aside.
void CatalogDocument::beginContainerChange()
{
    if (!m_hasFile || !m_pendingContainer.empty())
        return;
    const fs::path copy = newPendingPath(m_folders.programFolder());
    std::error_code ec;
    fs::create_directories(copy.parent_path(), ec);
    fs::remove(copy, ec);
    if (fs::exists(fs::symlink_status(m_containerPath, ec))) {
        if (!isZipArchive(m_containerPath))
            return;
        if (::link(m_containerPath.c_str(), copy.c_str()) != 0)
            copyFileAtomically(m_containerPath, copy);
    }
    m_pendingContainer = copy;
    setContainerPath(copy);
}

// Drops the container changes not saved; the container beside the catalog
// file is the one to use again.
void CatalogDocument::discardContainerChanges()
{
    if (m_pendingContainer.empty())
        return;
    std::error_code ec;
    fs::remove(m_pendingContainer, ec);
    m_pendingContainer.clear();
    if (m_hasFile)
        setContainerPath(ContainerPlacement::besideCatalog(m_filePath));
}

// Makes sure the container beside a catalog just opened is the one saved
// with it: a save stopped after the catalog was written is finished, one
// stopped before is undone, and a container saved with another state of
// the catalog is read by the trees of its discs.
void CatalogDocument::pairContainer(OperationNotes& notes)
{
    const PairedContainer paired = findPairedContainer(m_filePath, m_catalog);
    const fs::path staged = stagedContainer(m_containerPath);
    std::error_code ec;
    if (paired.staged) {
        fs::rename(staged, m_containerPath, ec);
        if (ec)
            setContainerPath(staged);
    } else if (fs::exists(fs::symlink_status(staged, ec))) {
        fs::remove(staged, ec);
    }
    switch (paired.check.state) {
    case storage::PairCheck::State::Matches:
        break;
    case storage::PairCheck::State::Unmarked:
        notes.repairedKeys = repairContainer();
        break;
    case storage::PairCheck::State::Mismatch:
        notes.containerMismatch = true;
        notes.discsWithoutDescriptions = paired.check.unmatchedDiscs;
        beginContainerChange();
        container().remapDiscs(paired.check.members);
        setChanged(true);
        break;
    }
}

void CatalogDocument::ensureContainer()
{
    std::error_code ec;
    if (fs::exists(fs::symlink_status(m_containerPath, ec)))
        return;
    containerChange(m_containerPath, [&] {
        container().freshIndex(m_catalog.discCounts());
        return 0;
    });
}

// Keys beyond the catalog's discs come from a disc stored in the container
// whose catalog was never written (a kill, a full disk): they and their
// members go, so that the next scan of that collection starts clean.
int CatalogDocument::repairContainer()
{
    const auto index = container().readIndex();
    if (!index)
        return 0;
    int repaired = 0;
    for (std::size_t k = 0; k < m_catalog.collectionCount(); ++k) {
        const int known = static_cast<int>(m_catalog.collection(k).discs.size());
        const int extent = index->discExtent(static_cast<int>(k));
        if (extent > known)
            beginContainerChange();
        for (int d = extent - 1; d >= known; --d) {
            container().deleteDisc(static_cast<int>(k), d);
            ++repaired;
        }
    }
    return repaired;
}

// The scan wrote its records file for the position it was told; the disc
// may have moved since (a disc deleted meanwhile).
void CatalogDocument::placeRecordsFile(const ScannedDisc& scanned, std::size_t collection,
                                       std::size_t disc) const
{
    const fs::path wanted = m_workingFolder / storage::ContainerIndex::memberName(
                                                  static_cast<int>(collection), static_cast<int>(disc));
    std::error_code ec;
    if (scanned.recordsFile.empty()) {
        fs::remove(wanted, ec); // a scan without descriptions leaves no member
        return;
    }
    if (scanned.recordsFile == wanted)
        return;
    fs::rename(scanned.recordsFile, wanted, ec);
    if (ec)
        throw Error(ErrorCode::CannotWrite, {wanted.string()}, ec.message());
}

// ---- file commands ---------------------------------------------------------

void CatalogDocument::replaceCatalog(model::Catalog catalog)
{
    m_facts.clear();
    m_catalog = std::move(catalog);
    m_changed = false;
    notify(Change::of(ChangeKind::CatalogReplaced));
    notify(Change::of(ChangeKind::FileStateChanged));
}

void CatalogDocument::newCatalog()
{
    newCatalog(makeDefaultCatalog());
}

void CatalogDocument::newCatalog(model::Catalog fresh)
{
    m_backupBeforeSave = false;
    discardContainerChanges();
    const fs::path dummy = m_folders.dummyContainer();
    ContainerPlacement(m_folders).removeDummy();
    const std::vector<int> counts = fresh.discCounts();
    std::error_code ec;
    fs::create_directories(dummy.parent_path(), ec);
    containerChange(dummy, [&] {
        storage::CompanionContainer(dummy, m_workingFolder).freshIndex(counts);
        return 0;
    });
    m_lock.reset();
    m_lockPath.clear();
    m_stamp.reset();
    m_hasFile = false;
    m_filePath.clear();
    m_title.clear();
    setContainerPath(dummy);
    m_containerExists = false;
    replaceCatalog(std::move(fresh));
}

OperationNotes CatalogDocument::open(const fs::path& path, model::Progress& progress,
                                     const storage::LoadOptions& options)
{
    LoadedCatalog loaded = lockForOpen(path);
    readCatalog(loaded, progress, options);
    return adoptLoaded(std::move(loaded));
}

LoadedCatalog CatalogDocument::lockForOpen(const fs::path& path) const
{
    LoadedCatalog loaded;
    loaded.file = absolutePath(path);
    loaded.lock = lockUnlessHeld(loaded.file);
    return loaded;
}

void CatalogDocument::readCatalog(LoadedCatalog& loaded, model::Progress& progress,
                                  const storage::LoadOptions& options)
{
    const fs::path& file = loaded.file;
    progress.setText(file.string());
    try {
        loaded.stamp = DiskStamp::of(file);
        loaded.catalog = storage::CatalogFile::load(file, options, &loaded.report, &progress);
    } catch (const Error& error) {
        if (error.code() == ErrorCode::Cancelled)
            throw;
        throw currentOpenError(file);
    } catch (...) {
        throw currentOpenError(file);
    }
}

OperationNotes CatalogDocument::adoptLoaded(LoadedCatalog loaded)
{
    const fs::path file = loaded.file;
    // The new catalog is read: from here on the document takes it.
    discardContainerChanges();
    ContainerPlacement placement(m_folders);
    keepLock(std::move(loaded.lock), file);
    m_stamp = loaded.stamp;
    m_backupBeforeSave = loaded.report.incomplete;
    m_hasFile = true;
    m_filePath = file;
    m_title = titleOf(file);
    m_containerExists = placement.existsForOpen(file);
    setContainerPath(ContainerPlacement::besideCatalog(file));
    placement.removeDummy();
    replaceCatalog(std::move(loaded.catalog));

    OperationNotes notes;
    notes.incomplete = loaded.report.incomplete;
    notes.missing = loaded.report.missing;
    // Opening writes nothing beside the catalog but the end of a stopped
    // save: a missing container is made by the first change or save that
    // needs one, and repairs go to the working copy.
    try {
        if (!loaded.report.incomplete) // the discs not read may well be in the container
            pairContainer(notes);
    } catch (const std::exception&) {
        // The catalog is open; its container is reported by the operations
        // that need it.
    }
    addRecent(file);
    return notes;
}

void CatalogDocument::addRecent(const fs::path& path) const
{
    if (m_recordsRecent)
        RecentFiles(settingsAt(m_settingsFile)).add(path.string());
}

void CatalogDocument::attachTo(const fs::path& path, model::Catalog content)
{
    const fs::path file = absolutePath(path);
    std::optional<CatalogLock> lock = lockUnlessHeld(file);
    keepLock(std::move(lock), file);
    discardContainerChanges();
    m_stamp = DiskStamp::of(file);
    m_backupBeforeSave = false;
    m_hasFile = true;
    m_filePath = file;
    m_title = titleOf(file);
    setContainerPath(ContainerPlacement::besideCatalog(file));
    m_containerExists = true;
    replaceCatalog(std::move(content));
    setChanged(true);
}

void CatalogDocument::save(model::Progress& progress, const SaveOptions& options)
{
    if (!m_hasFile)
        throw Error(ErrorCode::InvalidArgument, {}, "the catalog has no file yet");
    saveAs(m_filePath, progress, options);
}

void CatalogDocument::saveAs(const fs::path& path, model::Progress& progress, const SaveOptions& options)
{
    PendingSave pending = prepareSave(path, options);
    writeSave(pending, progress);
    finishSave(std::move(pending));
}

// A catalog that loaded incomplete may hold more than we read: its file
// is kept as it was before we write over it the first time.
void CatalogDocument::keepBackup(const fs::path& file)
{
    fs::path backup = file;
    backup += ".bak";
    copyFileAtomically(file, backup);
}

// Checks the target, takes its lock and a snapshot of the catalog to write;
// a catalog opened without a container gets a fresh one (in the working
// copy) to be saved with it.
PendingSave CatalogDocument::prepareSave(const fs::path& path, const SaveOptions& options)
{
    const fs::path file = absolutePath(path);
    if (file.filename().empty())
        throw Error(ErrorCode::InvalidArgument, {file.string()}, "no file name");
    const bool sameFile = m_hasFile && samePath(file, m_filePath);
    PendingSave pending;
    pending.file = file;
    pending.lock = lockUnlessHeld(file);
    if (sameFile && m_stamp && !options.overwriteChangedOnDisk) {
        const auto now = DiskStamp::of(file);
        if (now && *now != *m_stamp)
            throw Error(ErrorCode::CatalogChangedOnDisk, {file.string()});
    }
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(m_containerPath, ec))) {
        beginContainerChange();
        ensureContainer();
    }
    pending.catalog = std::make_shared<model::Catalog>(m_catalog);
    pending.stepText = options.stepText;
    pending.folders = m_folders;
    pending.workingFolder = m_workingFolder;
    pending.container = m_containerPath;
    pending.workingCopy = m_pendingContainer;
    pending.backupFirst = sameFile && m_backupBeforeSave;
    pending.keepAllFacts = m_backupBeforeSave;
    pending.revision = m_revision;
    return pending;
}

// Puts a copy of the container source beside target under the staged name,
// marked as the pair of the catalog being saved. Throws qb::Error; nothing
// is left then.
fs::path CatalogDocument::stageContainer(const PendingSave& save, const fs::path& target)
{
    const fs::path& source = save.container;
    const fs::path staged = stagedContainer(target);
    if (samePath(source, staged))
        return staged; // a save whose last step failed: its container is ready
    std::error_code ec;
    fs::remove(staged, ec);
    try {
        // Our own working copy is linked where it can be (the mark below,
        // like every container write, replaces the file instead of writing
        // into it); another catalog's container is copied.
        const bool ours =
            samePath(source, save.workingCopy) || samePath(source, save.folders.dummyContainer());
        if (!ours || ::link(source.c_str(), staged.c_str()) != 0)
            copyFileAtomically(source, staged);
        // A container that is no ZIP archive follows as it is, unmarked:
        // the next change sets it aside.
        if (isZipArchive(staged))
            containerChange(staged, [&] {
                storage::stampPair(staged, save.workingFolder, *save.catalog);
                if (!save.keepAllFacts)
                    storage::facts::prune(staged, *save.catalog);
                return 0;
            });
    } catch (...) {
        fs::remove(staged, ec);
        throw;
    }
    return staged;
}

// The catalog file and its container change together, in an order that a
// reader can check: the new container is staged beside the old one, the
// catalog written, and the staged container renamed over the old one. A
// stop before the catalog is written leaves the old pair (and a staged file
// that no catalog matches); a stop after it leaves the new catalog with its
// staged container, which the next open puts in place. Reads only `save`.
void CatalogDocument::writeSave(PendingSave& save, model::Progress& progress)
{
    const fs::path& file = save.file;
    const fs::path target = ContainerPlacement::besideCatalog(file);
    const fs::path& source = save.container;
    const bool fromDummy = samePath(source, save.folders.dummyContainer());
    std::error_code ec;
    fs::path staged;
    try {
        const bool changed =
            !samePath(source, target) || (!save.keepAllFacts && holdsOrphanFacts(source, *save.catalog));
        if (changed && fs::exists(source, ec))
            staged = stageContainer(save, target);
        if (save.backupFirst)
            keepBackup(file);
        save.trailer = storage::CatalogFile::write(*save.catalog, file, &progress, save.stepText);
    } catch (const std::exception& e) {
        if (!staged.empty())
            fs::remove(staged, ec);
        if (const auto* error = dynamic_cast<const Error*>(&e))
            throw *error;
        throw Error(ErrorCode::CannotWrite, {file.string()}, e.what());
    }
    save.savedContainer = target;
    if (!staged.empty()) {
        fs::rename(staged, target, ec);
        if (ec)
            save.savedContainer = staged; // the next open puts it in place
        else if (fromDummy)
            fs::remove(source, ec);
    }
}

void CatalogDocument::finishSave(PendingSave save)
{
    const fs::path file = save.file;
    keepLock(std::move(save.lock), file);
    m_stamp = DiskStamp::of(file);
    m_backupBeforeSave = false;
    m_hasFile = true;
    m_filePath = file;
    m_title = titleOf(file);
    // A change made to the working copy while the save ran is not in the
    // saved pair: the working copy stays the container then.
    const bool laterChanges = save.revision != m_revision;
    if (m_pendingContainer.empty() || !laterChanges) {
        std::error_code ec;
        if (!m_pendingContainer.empty() && !samePath(save.savedContainer, m_pendingContainer))
            fs::remove(m_pendingContainer, ec);
        m_pendingContainer.clear();
        setContainerPath(save.savedContainer);
    }
    m_containerExists = true;
    m_catalog.otherSectionOffset = save.trailer.otherSectionOffset;
    m_catalog.endOffset = save.trailer.endOffset;
    m_changed = laterChanges;
    m_undo.clear();
    addRecent(file);
    notify(Change::of(ChangeKind::FileStateChanged));
}

// ---- argument checks -------------------------------------------------------

void CatalogDocument::requireCollection(std::size_t collection) const
{
    if (collection >= m_catalog.collectionCount())
        throw Error(ErrorCode::NoSuchCategory, {number(collection)});
}

void CatalogDocument::requireDisc(std::size_t collection, std::size_t disc) const
{
    requireCollection(collection);
    if (disc >= m_catalog.collection(collection).discs.size())
        throw Error(ErrorCode::NoSuchDisc, {number(collection), number(disc)});
}

void CatalogDocument::requireCategory(std::size_t category) const
{
    if (category >= m_catalog.categories().size())
        throw Error(ErrorCode::NoSuchCategory, {number(category)});
}

void CatalogDocument::requireUniqueName(const std::string& name) const
{
    if (name.empty())
        throw Error(ErrorCode::InvalidArgument, {}, "a category needs a name");
    for (const model::Category& category : m_catalog.categories())
        if (model::text::equalsNoCase(category.name, name))
            throw Error(ErrorCode::NameExists, {name});
}

model::Disc& CatalogDocument::discAt(std::size_t collection, std::size_t disc)
{
    requireDisc(collection, disc);
    return m_catalog.collection(collection).discs[disc];
}

// ---- discs -----------------------------------------------------------------

ScanJobSpec CatalogDocument::newDiscScan(std::size_t collection, const fs::path& folder,
                                         const scan::ScanOptions& options) const
{
    requireCollection(collection);
    return {folder, options, collection, m_catalog.collection(collection).discs.size(), m_workingFolder};
}

ScanJobSpec CatalogDocument::rescanScan(std::size_t collection, std::size_t disc, const fs::path& folder,
                                        const scan::ScanOptions& options) const
{
    requireDisc(collection, disc);
    return {folder, options, collection, disc, m_workingFolder};
}

ScannedDisc CatalogDocument::scanFolder(const ScanJobSpec& spec, model::Progress& progress)
{
    std::error_code ec;
    fs::create_directories(spec.workingFolder, ec);
    scan::ScanResult result;
    try {
        result = scan::DiscScanner(spec.options)
                     .scan(spec.folder, static_cast<int>(spec.collection), static_cast<int>(spec.disc),
                           spec.workingFolder, progress);
    } catch (const Error&) {
        throw;
    } catch (const std::exception& e) {
        throw Error(ErrorCode::ScanFolderUnreadable, {spec.folder.string()}, e.what());
    }
    ScannedDisc scanned;
    scanned.cancelled = result.cancelled;
    scanned.tree = std::move(result.tree);
    scanned.recordsFile = std::move(result.recordsFile);
    scanned.counts = result.counts;
    scanned.unreadableFolders = std::move(result.unreadableFolders);
    scanned.facts = std::move(result.facts);
    scanned.collection = spec.collection;
    scanned.disc = spec.disc;
    return scanned;
}

OperationNotes CatalogDocument::addScannedDisc(std::size_t collection, std::string name, ScannedDisc scanned)
{
    requireCollection(collection);
    if (scanned.cancelled)
        throw Error(ErrorCode::Cancelled);
    checkContainerAccess();
    const std::size_t disc = m_catalog.collection(collection).discs.size();
    placeRecordsFile(scanned, collection, disc);
    beginContainerChange();
    ensureContainer();
    OperationNotes notes = unreadableNote(scanned);
    notes.containerSetAside = containerChange(m_containerPath, [&] {
        return container().storeScannedDisc(static_cast<int>(collection), static_cast<int>(disc)).setAside;
    });
    storeFacts(scanned.tree, scanned.facts);
    model::Disc added;
    added.setName(std::move(name));
    added.tree = std::move(scanned.tree);
    m_catalog.collection(collection).discs.push_back(std::move(added));
    m_containerExists = m_containerExists || !samePath(m_containerPath, m_folders.dummyContainer());
    notify(Change::ofDisc(ChangeKind::DiscAdded, collection, disc));
    setChanged(true);
    return notes;
}

OperationNotes CatalogDocument::rescanDisc(std::size_t collection, std::size_t disc, ScannedDisc scanned,
                                           std::optional<std::string> newName)
{
    requireDisc(collection, disc);
    if (scanned.cancelled)
        throw Error(ErrorCode::Cancelled);
    checkContainerAccess();
    const UndoStep step(*this, UndoKind::UpdateDisc, true);
    placeRecordsFile(scanned, collection, disc);
    ensureContainer();
    OperationNotes notes = unreadableNote(scanned);
    notes.containerSetAside = containerChange(m_containerPath, [&] {
        storage::RescanSession session(container(), static_cast<int>(collection), static_cast<int>(disc));
        session.finish();
        return session.result().setAside;
    });
    storeFacts(scanned.tree, scanned.facts);

    model::Disc& target = m_catalog.collection(collection).discs[disc];
    RekeyedComments comments = rekeyFileComments(target.tree, target.fileComments, scanned.tree);
    for (std::size_t i = 0; i < comments.droppedPaths.size(); ++i)
        notes.droppedComments.push_back({comments.droppedPaths[i], comments.droppedTexts[i]});
    target.tree = std::move(scanned.tree);
    target.fileComments = std::move(comments.kept);
    if (newName)
        target.setName(std::move(*newName));
    notify(Change::ofDisc(ChangeKind::DiscRescanned, collection, disc));
    setChanged(true);
    return notes;
}

OperationNotes CatalogDocument::scanNewDisc(std::size_t collection, const fs::path& folder, std::string name,
                                            const scan::ScanOptions& options, model::Progress& progress)
{
    ScannedDisc scanned = scanFolder(newDiscScan(collection, folder, options), progress);
    if (scanned.cancelled)
        throw Error(ErrorCode::Cancelled);
    return addScannedDisc(collection, std::move(name), std::move(scanned));
}

void CatalogDocument::renameDisc(std::size_t collection, std::size_t disc, std::string name)
{
    discAt(collection, disc).setName(std::move(name));
    notify(Change::ofDisc(ChangeKind::DiscRenamed, collection, disc));
    setChanged(true);
}

void CatalogDocument::deleteDisc(std::size_t collection, std::size_t disc)
{
    requireDisc(collection, disc);
    checkContainerAccess();
    const UndoStep step(*this, UndoKind::DeleteDisc, true);
    containerChange(m_containerPath, [&] {
        return container().deleteDisc(static_cast<int>(collection), static_cast<int>(disc));
    });
    auto& discs = m_catalog.collection(collection).discs;
    discs.erase(discs.begin() + static_cast<std::ptrdiff_t>(disc));
    notify(Change::ofDisc(ChangeKind::DiscRemoved, collection, disc));
    setChanged(true);
}

void CatalogDocument::moveDisc(std::size_t collection, std::size_t disc, std::size_t targetCollection)
{
    requireDisc(collection, disc);
    requireCollection(targetCollection);
    if (targetCollection == collection)
        throw Error(ErrorCode::InvalidArgument, {number(collection)}, "a disc moves to another collection");
    checkContainerAccess();
    const UndoStep step(*this, UndoKind::MoveDisc, true);
    const std::size_t targetDisc = m_catalog.collection(targetCollection).discs.size();
    containerChange(m_containerPath, [&] {
        return container().moveDisc(static_cast<int>(collection), static_cast<int>(disc),
                                    static_cast<int>(targetCollection), static_cast<int>(targetDisc));
    });
    auto& discs = m_catalog.collection(collection).discs;
    model::Disc moved = std::move(discs[disc]);
    discs.erase(discs.begin() + static_cast<std::ptrdiff_t>(disc));
    m_catalog.collection(targetCollection).discs.push_back(std::move(moved));
    Change change = Change::ofDisc(ChangeKind::DiscMoved, collection, disc);
    change.targetCollection = targetCollection;
    change.targetDisc = targetDisc;
    notify(change);
    setChanged(true);
}

void CatalogDocument::setDiscComment(std::size_t collection, std::size_t disc, std::string text)
{
    discAt(collection, disc).comment = std::move(text);
    notify(Change::ofDisc(ChangeKind::DiscCommentChanged, collection, disc));
    setChanged(true);
}

void CatalogDocument::setFileComment(std::size_t collection, std::size_t disc, model::ItemKey key,
                                     std::string text)
{
    model::Disc& target = discAt(collection, disc);
    if (target.tree.find(key) == model::DiscTree::None)
        throw Error(ErrorCode::InvalidArgument, {},
                    "no item [" + std::to_string(key.depth) + "," + std::to_string(key.position) +
                        "] on the disc");
    auto& comments = target.fileComments;
    const auto found = std::find_if(comments.begin(), comments.end(), [&key](const model::CFileComment& c) {
        return c.depth == key.depth && c.position == key.position;
    });
    if (text.empty()) {
        if (found == comments.end())
            return;
        comments.erase(found);
    } else if (found != comments.end()) {
        found->text = std::move(text);
    } else {
        comments.push_back({key.depth, key.position, std::move(text)});
    }
    Change change = Change::ofDisc(ChangeKind::FileCommentChanged, collection, disc);
    change.key = key;
    notify(change);
    setChanged(true);
}

void CatalogDocument::correctMp3(std::size_t collection, std::size_t disc, model::ItemKey key,
                                 const storage::Mp3Fields& fields)
{
    const model::Disc& target = discAt(collection, disc);
    if (target.tree.find(key) == model::DiscTree::None)
        throw Error(ErrorCode::InvalidArgument, {}, "no such item on the disc");
    checkContainerAccess();
    beginContainerChange();
    const auto outcome = containerChange(m_containerPath, [&] {
        storage::CompanionContainer stored = container();
        return storage::updateMp3Record(stored, static_cast<int>(collection), static_cast<int>(disc), key,
                                        fields);
    });
    if (outcome != storage::DetailsOutcome::Found)
        throw Error(ErrorCode::InvalidArgument, {}, std::string(storage::outcomeMessage(outcome)));
    Change change = Change::ofDisc(ChangeKind::FileDetailsChanged, collection, disc);
    change.key = key;
    notify(change);
    setChanged(true); // the corrected record reaches the file with the catalog
}

storage::StoredDetails CatalogDocument::storedDetails(std::size_t collection, std::size_t disc,
                                                      model::ItemKey key) const
{
    requireDisc(collection, disc);
    return containerChange(m_containerPath, [&] {
        return storage::findStoredDetails(container(), static_cast<int>(collection), static_cast<int>(disc),
                                          key);
    });
}

std::optional<storage::Mp3Fields> CatalogDocument::storedMp3Fields(std::size_t collection, std::size_t disc,
                                                                   std::string_view caption,
                                                                   model::ItemKey key) const
{
    requireDisc(collection, disc);
    return storage::selectedMp3Fields(container(), static_cast<int>(collection), static_cast<int>(disc),
                                      caption, key);
}

// ---- facts -----------------------------------------------------------------

// Facts are an addition to what the container holds: a disc whose facts
// could not be stored is kept without them (it then shows none).
void CatalogDocument::storeFacts(const model::DiscTree& tree,
                                 const std::shared_ptr<const model::DiscFacts>& facts)
{
    if (!facts || facts->size() != tree.size())
        return;
    try {
        storage::facts::store(m_containerPath, m_workingFolder, tree, *facts);
    } catch (const std::exception&) {
        return;
    }
    m_facts.clear();
}

std::shared_ptr<const model::DiscFacts> CatalogDocument::discFacts(std::size_t collection,
                                                                   std::size_t disc) const
{
    requireDisc(collection, disc);
    const model::DiscTree& tree = m_catalog.collection(collection).discs[disc].tree;
    for (const LoadedFacts& loaded : m_facts)
        if (loaded.tree.sharesWith(tree))
            return loaded.facts;
    auto facts = storage::facts::read(m_containerPath, tree);
    constexpr std::size_t kKept = 8; // the discs looked at lately
    if (m_facts.size() >= kKept)
        m_facts.erase(m_facts.begin());
    if (!tree.empty())
        m_facts.push_back({tree, facts});
    return facts;
}

void CatalogDocument::setDiscFacts(std::size_t collection, std::size_t disc, const model::DiscFacts& facts)
{
    requireDisc(collection, disc);
    const model::DiscTree& tree = m_catalog.collection(collection).discs[disc].tree;
    if (facts.size() != tree.size())
        throw Error(ErrorCode::InvalidArgument, {}, "the facts do not fit the disc's tree");
    checkContainerAccess();
    beginContainerChange();
    ensureContainer();
    containerChange(m_containerPath, [&] {
        storage::facts::store(m_containerPath, m_workingFolder, tree, facts);
        return 0;
    });
    m_facts.clear();
    setChanged(true);
}

bool CatalogDocument::restoreDiscFacts(std::size_t collection, std::size_t disc,
                                       std::span<const std::uint8_t> member)
{
    requireDisc(collection, disc);
    const model::DiscTree& tree = m_catalog.collection(collection).discs[disc].tree;
    checkContainerAccess();
    beginContainerChange();
    ensureContainer();
    const bool stored = containerChange(m_containerPath, [&] {
        return storage::facts::storeMember(m_containerPath, m_workingFolder, member, tree);
    });
    m_facts.clear();
    if (stored)
        setChanged(true);
    return stored;
}

// ---- categories ------------------------------------------------------------

std::size_t CatalogDocument::collectionOf(std::size_t category) const
{
    requireCategory(category);
    return m_catalog.categories()[category].type == model::CategoryType::DiscCollection ? category
                                                                                        : Change::npos;
}

std::size_t CatalogDocument::addCategory(std::string name, model::CategoryType type, model::Icon icon)
{
    requireUniqueName(name);
    Change change = Change::of(ChangeKind::CategoryAdded);
    if (type == model::CategoryType::Other) {
        if (m_catalog.hasOther())
            throw Error(ErrorCode::InvalidArgument, {name}, "the catalog has an \"Other\" category already");
        m_catalog.addOther(std::move(name), icon);
        change.category = m_catalog.categories().size() - 1;
    } else {
        const std::size_t k = m_catalog.collectionCount();
        checkContainerAccess();
        beginContainerChange();
        std::error_code ec;
        if (fs::exists(m_containerPath, ec))
            containerChange(m_containerPath, [&] { return container().addCollection(static_cast<int>(k)); });
        change.category = m_catalog.addDiscCollection(std::move(name), icon);
        change.collection = k;
    }
    notify(change);
    setChanged(true);
    return change.category;
}

void CatalogDocument::renameCategory(std::size_t category, std::string name)
{
    requireCategory(category);
    requireUniqueName(name);
    m_catalog.category(category).name = std::move(name);
    notify(Change::ofCategory(ChangeKind::CategoryRenamed, category));
    setChanged(true);
}

void CatalogDocument::deleteCategory(std::size_t category)
{
    const std::size_t k = collectionOf(category);
    if (k != Change::npos)
        checkContainerAccess();
    const UndoStep step(*this, UndoKind::DeleteCategory, k != Change::npos);
    if (k != Change::npos) {
        containerChange(m_containerPath, [&] { return container().deleteCollection(static_cast<int>(k)); });
    }
    m_catalog.removeCategory(category);
    if (m_catalog.currentCategory >= static_cast<std::int32_t>(m_catalog.categories().size()))
        m_catalog.currentCategory = 0;
    notify(Change::ofCategory(ChangeKind::CategoryRemoved, category, k));
    setChanged(true);
}

void CatalogDocument::setCategoryIcon(std::size_t category, model::Icon icon)
{
    requireCategory(category);
    m_catalog.category(category).icon = icon;
    notify(Change::ofCategory(ChangeKind::CategoryIconChanged, category));
    setChanged(true);
}

// ---- features --------------------------------------------------------------

void CatalogDocument::changeEntryLists(const std::function<void(model::OtherCollection&)>& change,
                                       std::size_t list)
{
    if (!m_catalog.hasOther())
        throw Error(ErrorCode::NoSuchCategory, {"Other"});
    change(m_catalog.other());
    Change report = Change::of(ChangeKind::EntryListsChanged);
    report.list = list;
    notify(report);
    setChanged(true);
}

void CatalogDocument::changeEntryListsAndDebtors(const std::function<void(model::Catalog&)>& change,
                                                 std::size_t list)
{
    if (!m_catalog.hasOther())
        throw Error(ErrorCode::NoSuchCategory, {"Other"});
    change(m_catalog);
    Change lists = Change::of(ChangeKind::EntryListsChanged);
    lists.list = list;
    notify(lists);
    notify(Change::of(ChangeKind::DebtorsChanged));
    setChanged(true);
}

void CatalogDocument::changeDebtors(const std::function<void(std::vector<model::DebtorRecord>&)>& change,
                                    std::size_t debtor)
{
    change(m_catalog.debtors);
    Change report = Change::of(ChangeKind::DebtorsChanged);
    report.debtor = debtor;
    notify(report);
    setChanged(true);
}

// ---- undo ------------------------------------------------------------------

CatalogDocument::UndoStep::UndoStep(CatalogDocument& document, UndoKind kind, bool keepContainer)
    : m_document(document), m_outer(!document.m_inUndoStep), m_revision(document.m_revision)
{
    // The working copy first: the state kept is then a link beside it.
    if (keepContainer)
        document.beginContainerChange();
    if (!m_outer) {
        if (keepContainer)
            document.m_undo.addContainer(document.m_containerPath, document.m_containerExists);
        return;
    }
    std::optional<fs::path> container;
    if (keepContainer)
        container = document.m_containerPath;
    document.m_undo.push(kind, document.m_catalog, document.m_changed, container, document.m_containerExists);
    document.m_inUndoStep = true;
}

CatalogDocument::UndoStep::~UndoStep()
{
    if (!m_outer)
        return;
    m_document.m_inUndoStep = false;
    if (m_document.m_revision == m_revision)
        m_document.m_undo.dropNewest(); // nothing changed: nothing to take back
}

// The catalog before the change comes back whole (its trees are shared, so
// this is cheap); the container, when the change touched it, is the one kept
// then, put in place of the working copy.
void CatalogDocument::undo()
{
    if (m_undo.empty())
        throw Error(ErrorCode::InvalidArgument, {}, "nothing to undo");
    UndoHistory::Point point = m_undo.pop();
    if (point.keepsContainer) {
        if (m_hasFile && m_pendingContainer.empty()) {
            m_pendingContainer = newPendingPath(m_folders.programFolder());
            setContainerPath(m_pendingContainer);
        }
        std::error_code ec;
        if (point.savedContainer.empty()) {
            fs::remove(m_containerPath, ec);
        } else {
            fs::rename(point.savedContainer, m_containerPath, ec);
            if (ec) {
                fs::remove(point.savedContainer, ec);
                m_undo.clear();
                throw Error(ErrorCode::CannotWrite, {m_containerPath.string()}, ec.message());
            }
        }
        m_containerExists = point.containerExisted;
    }
    m_facts.clear(); // the container may be an older one
    m_catalog = std::move(point.catalog);
    m_inUndoStep = true; // the older states stay
    notify(Change::of(ChangeKind::CatalogReplaced));
    m_inUndoStep = false;
    m_changed = point.changed;
    notify(Change::of(ChangeKind::FileStateChanged));
}

} // namespace qb::document
