/*
 * Carries out the companion container's operations on its ZIP file. Each operation builds a
 * ContainerSession, which opens the archive (or, when storing a scan, puts an unreadable one aside
 * and makes a new one), reads the index on first use, and reaches members through working files.
 * It writes the archive at most once, through commit. WorkingFiles deletes every tracked working
 * path when the session ends, so copies go on success and on exceptions alike. Disc members are
 * named by position, so deleting or moving a disc renames the later discs' members and keys down
 * by one, and remapDiscs parks members under temporary names before giving them their final ones.
 * RescanSession holds one session open across a scan, with prepare and finish run after it.
 */
#include "storage/Container.h"

#include "storage/ReplacementFile.h"
#include "storage/StorageError.h"
#include "storage/ZipArchive.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndexMember = "data.ini";
// 64 MiB (64 << 20 bytes); used both for the declared-size check and as the limit passed to the
// read itself.
constexpr std::uint64_t kMaxIndexBytes = 64u << 20;

// Deletes the working files of one operation when it ends, however it ends.
class WorkingFiles final
{
public:
    WorkingFiles() = default;
    ~WorkingFiles()
    {
        // Removal errors are ignored because a destructor that threw during unwinding would end
        // the program; a path that was tracked but never written is simply not there.
        for (const auto& path : m_paths) {
            std::error_code ignored;
            fs::remove(path, ignored);
        }
    }
    WorkingFiles(const WorkingFiles&) = delete;
    WorkingFiles& operator=(const WorkingFiles&) = delete;

    // Returns the path so that a caller can register and use it in one expression; the file need
    // not exist yet.
    fs::path track(fs::path path)
    {
        m_paths.push_back(path);
        return path;
    }

private:
    std::vector<fs::path> m_paths;
};

std::string timeStamp()
{
    // Local time formatted as YYYYMMDD-HHMMSS (15 characters), which fits the 32-byte buffer;
    // localtime_r is the POSIX re-entrant form.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves an unreadable container out of the way under a name with the time,
// so that a new one can take its place without losing the old file.
fs::path setAside(const fs::path& container)
{
    const auto stem = container.stem().string() + "-unreadable-" + timeStamp();
    const auto extension = container.extension().string();
    auto target = container.parent_path() / (stem + extension);
    // For "cat_ext.zip" this tries "cat_ext-unreadable-<stamp>.zip", then "...-<stamp>-2.zip",
    // "-3" and so on until a name is free; symlink_status makes even a dangling symlink count as
    // taken.
    for (int n = 2; fs::exists(fs::symlink_status(target)); ++n)
        target = container.parent_path() / (stem + "-" + std::to_string(n) + extension);
    std::error_code ec;
    fs::rename(container, target, ec);
    // Throwing here stops openOrCreate before create(), so the old file is never overwritten in
    // place.
    if (ec)
        throw WriteError("cannot move the unreadable container " + container.string() +
                         " aside: " + ec.message());
    return target;
}

std::vector<std::uint8_t> readWholeFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ZipError("cannot read the working copy " + path.string());
    // Reads the whole file into memory; callers check the member's declared size against
    // kMaxMemberBytes before extracting.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes bytes to target as an unnamed file linked in when complete, so
// that target appears complete or not at all and a kill leaves nothing.
void writeThroughTempFile(const fs::path& target, std::span<const std::uint8_t> bytes)
{
    ReplacementFile file(target, ReplacementFile::Links::Replace);
    file.write(bytes);
    file.commit(false);
}

// One open container within one operation: its archive, its index (taken
// out of the archive on first use) and the working files it made.
class ContainerSession final
{
public:
    ContainerSession(fs::path container, fs::path workingFolder)
        : m_container(std::move(container)), m_working(std::move(workingFolder))
    {
        // Errors are ignored here; a working folder that cannot be used makes the later extract or
        // write fail instead.
        std::error_code ignored;
        fs::create_directories(m_working, ignored);
    }

    bool tryOpen(ZipArchive::Mode mode)
    {
        // Only ZipError becomes false, and callers then return an unopened result without changing
        // anything; any other exception reaches the caller.
        try {
            m_zip.open(m_container, mode);
            return true;
        } catch (const ZipError&) {
            return false;
        }
    }

    // Opens the container, or makes a new one; returns where an unreadable
    // old one went.
    fs::path openOrCreate()
    {
        if (tryOpen(ZipArchive::Mode::ReadWrite))
            return {};
        fs::path aside;
        // A missing file leaves aside empty; one that exists but cannot be opened, even as a
        // broken symlink, is moved aside before create() takes its name.
        if (fs::exists(fs::symlink_status(m_container)))
            aside = setAside(m_container);
        create();
        return aside;
    }

    void create()
    {
        // The new archive starts with an empty index already in place, so index() never looks for
        // data.ini in it, and commit writes the index only if keys were set.
        m_zip.open(m_container, ZipArchive::Mode::Create);
        m_index.emplace();
    }

    ZipArchive& zip() { return m_zip; }
    fs::path track(const std::string& name) { return m_files.track(m_working / name); }
    WorkingFiles& files() { return m_files; }

    ContainerIndex& index()
    {
        // Loaded once and cached, so every edit in the session goes to one object that commit
        // writes back.
        if (!m_index) {
            const int member = m_zip.find(kIndexMember);
            if (member < 0) {
                m_index.emplace(); // the written keys make a new index
            } else {
                // Even a catalog of a million discs has an index of a few
                // tens of MB; anything larger is damage, not data.
                if (m_zip.info(member).uncompressedSize > kMaxIndexBytes)
                    throw ZipError("the container's index is too large to be real");
                // Read straight from the archive: no working copy to write,
                // read back and delete.
                m_index = ContainerIndex::fromText(m_zip.read(member, kMaxIndexBytes));
            }
        }
        return *m_index;
    }

    // The member's bytes, read through a working copy; nullopt when absent.
    std::optional<std::vector<std::uint8_t>> readMember(const std::string& name)
    {
        // A name that isPlainMemberName rejects counts as absent and is never looked up or
        // extracted.
        const int member = ContainerIndex::isPlainMemberName(name) ? m_zip.find(name) : -1;
        if (member < 0)
            return std::nullopt;
        // Checked against the declared uncompressed size before anything is extracted.
        if (m_zip.info(member).uncompressedSize > CompanionContainer::kMaxMemberBytes)
            throw ZipError("member " + name + " of " + m_container.string() + " is too large");
        // Only the file name that extract returns is tracked, so the copy is still deleted if
        // readWholeFile throws.
        const auto copy = track(m_zip.extract(member, m_working).filename().string());
        auto bytes = readWholeFile(copy);
        std::error_code ignored;
        // Removed at once rather than at session end, so the folder holds one copy at a time.
        fs::remove(copy, ignored);
        return bytes;
    }

    // Extracts the member and hands its working copy to read; false when
    // the member is absent.
    bool withMemberFile(const std::string& name, const std::function<void(const fs::path&)>& read)
    {
        const int member = ContainerIndex::isPlainMemberName(name) ? m_zip.find(name) : -1;
        if (member < 0)
            return false;
        if (m_zip.info(member).uncompressedSize > CompanionContainer::kMaxMemberBytes)
            throw ZipError("member " + name + " of " + m_container.string() + " is too large");
        const auto copy = track(m_zip.extract(member, m_working).filename().string());
        // If read throws, the tracked copy is still deleted when the session ends.
        read(copy);
        std::error_code ignored;
        fs::remove(copy, ignored);
        return true;
    }

    void removeMember(const std::string& name)
    {
        const int member = m_zip.find(name);
        if (member >= 0)
            m_zip.remove(member);
    }

    // A member already at the new name is left over from an earlier failure
    // (no key names it), so it makes way.
    void renameMember(int member, const std::string& newName)
    {
        const int occupant = m_zip.find(newName);
        // A member that already has the new name is left alone instead of being removed as an
        // occupant.
        if (occupant == member)
            return;
        if (occupant >= 0)
            m_zip.remove(occupant);
        m_zip.rename(member, newName);
    }

    // The member a disc's key names, or by its position when the key is empty.
    int findDiscMember(int collection, int disc)
    {
        // The key comes first; when it is empty, the name built from the position is used, e.g.
        // memberName(1, 4) for disc 4 of collection 1.
        std::string name = index().discMember(collection, disc);
        if (name.empty())
            name = ContainerIndex::memberName(collection, disc);
        return ContainerIndex::isPlainMemberName(name) ? m_zip.find(name) : -1;
    }

    // Writes the index back when it changed (or always) and the archive once.
    void commit(bool writeIndex = false)
    {
        // An index that was never loaded, or loaded and not changed, is not rewritten unless
        // writeIndex forces it.
        if (m_index && (writeIndex || m_index->changed())) {
            const auto copy = track(kIndexMember);
            m_index->save(copy);
            m_zip.addFile(copy);
        }
        m_zip.close();
    }

private:
    fs::path m_container;
    fs::path m_working;
    WorkingFiles m_files; // declared before the archive: removed after it is closed
    ZipArchive m_zip;
    std::optional<ContainerIndex> m_index;
};

// Runs before any session opens the archive, so a negative number throws std::invalid_argument
// with nothing touched.
void requireNumbers(std::initializer_list<int> numbers)
{
    for (const int n : numbers) {
        if (n < 0)
            throw std::invalid_argument("collection and disc numbers start at 0");
    }
}

// Takes disc out of the collection's keys; the keys and members of the later
// discs move down by one.
void removeDiscFromIndex(ContainerSession& session, int collection, int disc)
{
    ContainerIndex& index = session.index();
    const int extent = index.discExtent(collection);
    // A disc at or past the extent has no key, so nothing shifts.
    if (disc >= extent)
        return;
    index.setDiscCount(collection, extent - 1);
    index.eraseDisc(collection, disc);
    // With an extent of 5 and disc 2, the count becomes 4 and key 2 is erased; then j=3 moves to
    // name 2 and j=4 moves to name 3. Going upwards means each target name was just freed.
    for (int j = disc + 1; j < extent; ++j) {
        // Looked up before key j is erased, because findDiscMember reads that key.
        const int member = session.findDiscMember(collection, j);
        const auto newName = ContainerIndex::memberName(collection, j - 1);
        index.eraseDisc(collection, j);
        index.setDiscMember(collection, j - 1, newName);
        if (member >= 0)
            session.renameMember(member, newName);
    }
}

} // namespace

CompanionContainer::CompanionContainer(std::filesystem::path containerPath,
                                       std::filesystem::path workingFolder)
    : m_path(std::move(containerPath)), m_workingFolder(std::move(workingFolder))
{
}

std::filesystem::path CompanionContainer::pathForCatalog(const std::filesystem::path& catalogFile)
{
    // stem drops only the last extension, so "a.b.sav" gives "a.b_ext.zip".
    auto name = catalogFile.stem();
    name += "_ext.zip";
    return catalogFile.parent_path() / name;
}

std::optional<ContainerIndex> CompanionContainer::readIndex() const
{
    ContainerSession session(m_path, m_workingFolder);
    // Opened read-only and never committed; index() may still throw ZipError on an oversized
    // index.
    if (!session.tryOpen(ZipArchive::Mode::ReadOnly))
        return std::nullopt;
    return session.index();
}

DiscMember CompanionContainer::readDiscMember(int collection, int disc) const
{
    requireNumbers({collection, disc});
    ContainerSession session(m_path, m_workingFolder);
    DiscMember found;
    if (!session.tryOpen(ZipArchive::Mode::ReadOnly))
        return found;
    found.name = session.index().discMember(collection, disc);
    // A name that is not plain leaves indexed false and bytes absent. A plain name whose member is
    // missing gives indexed true with no bytes.
    found.indexed = ContainerIndex::isPlainMemberName(found.name);
    if (found.indexed)
        found.bytes = session.readMember(found.name);
    return found;
}

DiscMember CompanionContainer::readDiscMemberFile(int collection, int disc,
                                                  const std::function<void(const fs::path&)>& read) const
{
    requireNumbers({collection, disc});
    ContainerSession session(m_path, m_workingFolder);
    DiscMember found;
    if (!session.tryOpen(ZipArchive::Mode::ReadOnly))
        return found;
    found.name = session.index().discMember(collection, disc);
    found.indexed = ContainerIndex::isPlainMemberName(found.name);
    if (found.indexed && session.withMemberFile(found.name, read))
        found.bytes.emplace(); // present; its bytes went to read
    return found;
}

DiscMember CompanionContainer::changeDiscMember(int collection, int disc, const MemberChange& change)
{
    requireNumbers({collection, disc});
    ContainerSession session(m_path, m_workingFolder);
    DiscMember found;
    if (!session.tryOpen(ZipArchive::Mode::ReadWrite))
        return found;
    found.name = session.index().discMember(collection, disc);
    found.indexed = ContainerIndex::isPlainMemberName(found.name);
    // Each early return comes before commit, so nothing is written back.
    if (!found.indexed)
        return found;
    found.bytes = session.readMember(found.name);
    if (!found.bytes)
        return found;
    const auto changed = change(*found.bytes);
    if (!changed)
        return found;
    // The working copy takes the member's name, in the same way that commit adds the index from a
    // file named data.ini.
    const auto copy = session.track(found.name);
    writeThroughTempFile(copy, *changed);
    // The old member is removed before the new copy is added under the same name.
    session.removeMember(found.name);
    session.zip().addFile(copy);
    session.commit();
    found.bytes = *changed;
    return found;
}

ContainerResult CompanionContainer::storeScannedDisc(int collection, int disc)
{
    requireNumbers({collection, disc});
    ContainerSession session(m_path, m_workingFolder);
    const auto name = ContainerIndex::memberName(collection, disc);
    // The records file the scan wrote is tracked before anything can throw, so it is deleted
    // however the operation ends.
    const auto records = session.track(name);
    ContainerResult result{true, session.openOrCreate()};
    // Without a records file, a stale member under this name is removed instead of being added.
    if (fs::exists(records))
        session.zip().addFile(records);
    else
        session.removeMember(name); // whatever had that name is not this disc's
    ContainerIndex& index = session.index();
    // The key follows the disc's position, so the index stays right even
    // when an earlier disc never got a member.
    index.setDiscMember(collection, disc, name);
    // With a count of 3, disc 5 raises it to 6, while disc 1 leaves it at 3.
    index.setDiscCount(collection, std::max(index.discCount(collection), disc + 1));
    session.commit();
    return result;
}

ContainerResult CompanionContainer::deleteDisc(int collection, int disc)
{
    requireNumbers({collection, disc});
    ContainerSession session(m_path, m_workingFolder);
    if (!session.tryOpen(ZipArchive::Mode::ReadWrite))
        return {};
    // The member under the disc's positional name goes first; removeDiscFromIndex then shifts the
    // later discs.
    session.removeMember(ContainerIndex::memberName(collection, disc));
    removeDiscFromIndex(session, collection, disc);
    session.commit();
    return {true, {}};
}

ContainerResult CompanionContainer::moveDisc(int collection, int disc, int targetCollection, int targetDisc)
{
    requireNumbers({collection, disc, targetCollection, targetDisc});
    if (collection == targetCollection)
        throw std::invalid_argument("a disc moves to another collection");
    ContainerSession session(m_path, m_workingFolder);
    if (!session.tryOpen(ZipArchive::Mode::ReadWrite))
        return {};
    const auto newName = ContainerIndex::memberName(targetCollection, targetDisc);
    // Renamed first, so that the later discs moving down cannot meet it.
    const int member = session.findDiscMember(collection, disc);
    if (member >= 0)
        session.renameMember(member, newName);
    // The later discs shift to names in the source collection, which cannot equal newName in the
    // target collection.
    removeDiscFromIndex(session, collection, disc);
    ContainerIndex& index = session.index();
    index.setDiscMember(targetCollection, targetDisc, newName);
    index.setDiscCount(targetCollection, std::max(index.discCount(targetCollection), targetDisc + 1));
    session.commit();
    return {true, {}};
}

ContainerResult CompanionContainer::addCollection(int collection)
{
    requireNumbers({collection});
    ContainerSession session(m_path, m_workingFolder);
    if (!session.tryOpen(ZipArchive::Mode::ReadWrite))
        return {};
    // Only the index changes; no member is added.
    session.index().setDiscCount(collection, 0);
    session.commit();
    return {true, {}};
}

ContainerResult CompanionContainer::deleteCollection(int collection)
{
    requireNumbers({collection});
    ContainerSession session(m_path, m_workingFolder);
    if (!session.tryOpen(ZipArchive::Mode::ReadWrite))
        return {};
    ContainerIndex& index = session.index();
    for (int j = 0; j < index.discExtent(collection); ++j)
        session.removeMember(ContainerIndex::memberName(collection, j));
    // The section goes first, so the renames below move each later collection onto a section name
    // that is already free.
    index.eraseSection(ContainerIndex::sectionName(collection));
    // Deleting collection 1 of 0 to 3 renames collection 2's members and section to 1, then
    // collection 3's to 2; lower collections are skipped.
    for (const int e : index.collections()) {
        if (e <= collection)
            continue;
        const int extent = index.discExtent(e);
        for (int j = 0; j < extent; ++j) {
            const int member = session.zip().find(ContainerIndex::memberName(e, j));
            if (member >= 0)
                session.renameMember(member, ContainerIndex::memberName(e - 1, j));
        }
        index.renameSection(ContainerIndex::sectionName(e), ContainerIndex::sectionName(e - 1));
        // The keys are rewritten to the positional names that the members were just renamed to.
        for (int j = 0; j < index.discCount(e - 1); ++j)
            index.setDiscMember(e - 1, j, ContainerIndex::memberName(e - 1, j));
    }
    session.commit();
    return {true, {}};
}

void CompanionContainer::freshIndex(const std::vector<int>& discCounts)
{
    // Negative counts are refused before create() replaces anything.
    for (const int count : discCounts)
        requireNumbers({count});
    ContainerSession session(m_path, m_workingFolder);
    session.create();
    for (std::size_t k = 0; k < discCounts.size(); ++k)
        session.index().setDiscCount(static_cast<int>(k), discCounts[k]);
    // Forced, so that even an empty discCounts writes an index.
    session.commit(true);
}

ContainerResult
CompanionContainer::remapDiscs(const std::vector<std::vector<std::optional<std::string>>>& members)
{
    ContainerSession session(m_path, m_workingFolder);
    if (!session.tryOpen(ZipArchive::Mode::ReadWrite))
        return {};
    ContainerIndex& index = session.index();
    ZipArchive& zip = session.zip();
    // The members that stay get names of their own first, so that no
    // rename below meets a member that is still to move.
    std::vector<std::pair<std::string, std::string>> renames;
    for (std::size_t k = 0; k < members.size(); ++k) {
        for (std::size_t d = 0; d < members[k].size(); ++d) {
            const auto& name = members[k][d];
            const int member = name && ContainerIndex::isPlainMemberName(*name) ? zip.find(*name) : -1;
            if (member < 0)
                continue;
            // Swapping {{"0_1.obj", "0_0.obj"}} parks the two as "~remap-0" and "~remap-1", so
            // neither final rename meets the other member.
            const std::string parked = "~remap-" + std::to_string(renames.size());
            zip.rename(member, parked);
            renames.emplace_back(parked,
                                 ContainerIndex::memberName(static_cast<int>(k), static_cast<int>(d)));
        }
    }
    // Parked members no longer answer to their old names, so this sweep removes only members that
    // no disc takes.
    for (const int k : index.collections()) {
        const int extent = index.discExtent(k);
        for (int j = 0; j < extent; ++j) {
            session.removeMember(index.discMember(k, j));
            session.removeMember(ContainerIndex::memberName(k, j));
        }
        index.eraseSection(ContainerIndex::sectionName(k));
    }
    for (std::size_t k = 0; k < members.size(); ++k) {
        const int collection = static_cast<int>(k);
        index.setDiscCount(collection, static_cast<int>(members[k].size()));
        for (std::size_t d = 0; d < members[k].size(); ++d)
            if (members[k][d])
                index.setDiscMember(collection, static_cast<int>(d),
                                    ContainerIndex::memberName(collection, static_cast<int>(d)));
    }
    // The final names were freed by the sweep, so each parked member takes its own.
    for (const auto& [parked, name] : renames)
        zip.rename(zip.find(parked), name);
    session.commit(true);
    return {true, {}};
}

struct RescanSession::Impl
{
    Impl(const CompanionContainer& container, int collection, int disc)
        : session(container.m_path, container.m_workingFolder), collection(collection), disc(disc),
          name(ContainerIndex::memberName(collection, disc)), records(session.track(name))
    {
        // Checked after the members are built but before the constructor opens the archive.
        requireNumbers({collection, disc});
    }

    ContainerSession session;
    int collection;
    int disc;
    std::string name;
    fs::path records; // written by the scan between the two halves
    ContainerResult result;
    bool prepared = false;
    bool finished = false;
};

RescanSession::RescanSession(const CompanionContainer& container, int collection, int disc)
    : m_impl(std::make_unique<Impl>(container, collection, disc))
{
    // The archive stays open for the whole scan; result keeps where any unreadable container was
    // moved.
    m_impl->result = {true, m_impl->session.openOrCreate()};
}

RescanSession::~RescanSession() = default;

const ContainerResult& RescanSession::result() const
{
    return m_impl->result;
}

void RescanSession::prepare()
{
    // Repeated calls do nothing, so finish can call prepare again safely.
    if (m_impl->prepared)
        return;
    ContainerSession& session = m_impl->session;
    session.removeMember(m_impl->name);
    // An existing key is kept even when it names another member; only an empty key is filled with
    // the positional name.
    if (session.index().discMember(m_impl->collection, m_impl->disc).empty())
        session.index().setDiscMember(m_impl->collection, m_impl->disc, m_impl->name);
    m_impl->prepared = true;
}

void RescanSession::finish()
{
    // A second finish throws std::logic_error.
    if (m_impl->finished)
        throw std::logic_error("the rescan has already finished");
    prepare();
    // Without a records file, only prepare's removal and key are written.
    if (fs::exists(m_impl->records))
        m_impl->session.zip().addFile(m_impl->records);
    // Set before commit, so a commit that throws cannot be retried through finish.
    m_impl->finished = true;
    m_impl->session.commit();
}

} // namespace qb::storage
