/*
 * Builds the inventory of a folder tree in one depth-first pass, either from the file system
 * through directory descriptors or from a DiscImage's nodes. Each folder's entries are gathered
 * into a Scratch. takeListing counts them and, for folders within the keep depth, keepEntries
 * sorts them and appends them to the flat m_entries and m_names, with a Listing by index. After
 * each child folder is read, the recursion stores the child's listing index in its entry.
 * m_openFolders holds the folders on the current path, m_progress is set only during read, and
 * m_cancelled stops every further folder.
 */
#include "scan/FolderInventory.h"

#include "scan/NameOrder.h"
#include "scan/ScanError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::scan {

// The entries of one folder while it is being read.
struct FolderInventory::Scratch
{
    struct Item
    {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        bool isFolder = false;
        bool enter = false; // a real folder, not a link to one
        bool link = false;
        bool regular = false;
        std::uint64_t bytes = 0;
        std::int64_t modified = 0;
        // Needed because keepEntries reorders the items into listing order.
        std::uint32_t origin = 0; // the child of an image folder it was made from
        // The index of the kept entry in m_entries, set by keepEntries and used to store the child
        // folder's listing index.
        std::uint32_t entry = 0;
        std::uint32_t keyOffset = 0; // the folded sort key in keys
        std::uint32_t keyLength = 0;
    };
    std::string names;
    std::string keys;
    std::vector<Item> items;
    std::size_t folders = 0;

    std::string_view name(const Item& item) const
    {
        return std::string_view(names).substr(item.offset, item.length);
    }
    std::string_view key(const Item& item) const
    {
        return std::string_view(keys).substr(item.keyOffset, item.keyLength);
    }
};

namespace {

bool isDotOrDotDot(const char* n)
{
    return n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'));
}

// Folder or file, and whether a folder may be entered, from the directory
// entry alone where it tells.
void classify(int dirFd, const dirent& de, bool& isFolder, bool& enter, bool& link)
{
    // Some file systems report DT_UNKNOWN. The type then comes from a stat of the entry itself,
    // and if that fails too, the entry is taken as a file. FIFOs, sockets and devices also count
    // as files.
    unsigned char type = de.d_type;
    if (type == DT_UNKNOWN) {
        struct stat st
        {
        };
        if (::fstatat(dirFd, de.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
    }
    if (type == DT_DIR) {
        isFolder = enter = true;
        return;
    }
    enter = false;
    isFolder = false;
    link = type == DT_LNK;
    // A link is a folder only when its target stats as one. A dangling link or a link to a file is
    // a file, and either way enter stays false.
    if (type == DT_LNK) {
        struct stat target
        {
        };
        isFolder = ::fstatat(dirFd, de.d_name, &target, 0) == 0 && S_ISDIR(target.st_mode);
    }
}

// Size and time of an entry, a link's those of its target (or its own when
// the target is gone).
void statEntry(int dirFd, const char* name, bool& regular, std::uint64_t& bytes, std::int64_t& modified)
{
    struct stat st
    {
    };
    // Follows the link first, then falls back to the link itself; when both fail, the entry gets
    // the unknown values and regular stays false.
    if (::fstatat(dirFd, name, &st, 0) != 0 && ::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        bytes = UINT64_MAX;
        modified = INT64_MIN;
        return;
    }
    regular = S_ISREG(st.st_mode);
    bytes = S_ISDIR(st.st_mode) ? 0 : static_cast<std::uint64_t>(st.st_size);
    modified = static_cast<std::int64_t>(st.st_mtim.tv_sec);
}

} // namespace

bool FolderInventory::read(const std::filesystem::path& root, std::int32_t keepDepth,
                           model::Progress& progress)
{
    // The reset below clears every member, so the given mount table and the facts switch are
    // carried across it. Without a given table, the process's own is read anew on each read.
    KernelFileSystems given = std::move(m_kernelFileSystems);
    const bool mountInfoGiven = m_mountInfoGiven;
    const bool recordFacts = m_recordFacts;
    *this = FolderInventory();
    m_mountInfoGiven = mountInfoGiven;
    m_recordFacts = recordFacts;
    m_kernelFileSystems = mountInfoGiven ? std::move(given) : KernelFileSystems::ofThisProcess();
    m_keepDepth = keepDepth;
    m_progress = &progress;

    struct stat st
    {
    };
    if (::stat(root.c_str(), &st) != 0)
        throw ScanError("Cannot read the folder " + root.string() + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode))
        throw ScanError(root.string() + " is not a folder");
    std::string path = root.string();
    // Trailing slashes are removed, except for "/" itself: "/mnt/cd/" becomes "/mnt/cd" with
    // m_rootLength 7, which noteUnreadable strips from paths.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    m_rootLength = path.size();
    // The root has depth -1, so it may be a link, is never checked against the kernel file systems
    // and is not noted unreadable. Its failure throws instead, unless it was a cancel.
    if (readFolder(path, -1, true) == NotRead && !m_cancelled)
        throw ScanError("Cannot read the folder " + root.string() + ": " + std::strerror(errno));
    m_progress = nullptr;
    return !m_cancelled;
}

std::int32_t FolderInventory::readFolder(std::string& path, std::int32_t depth, bool keep)
{
    if (m_cancelled || m_progress->cancelRequested()) {
        m_cancelled = true;
        return NotRead;
    }
    m_progress->setText(path);

    // Below the root, O_NOFOLLOW makes the open fail for a folder that is a symbolic link at open
    // time, so it is noted unreadable rather than followed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (depth >= 0 ? O_NOFOLLOW : 0));
    if (fd < 0) {
        if (depth >= 0)
            noteUnreadable(path);
        return NotRead;
    }
    struct stat st
    {
    };
    // A bind mount can show a folder inside itself; a folder already on the
    // path is listed without its contents. So are the kernel's own file
    // systems, endless or unreadable as they are.
    if (::fstat(fd, &st) != 0 ||
        std::find(m_openFolders.begin(), m_openFolders.end(), std::pair(st.st_dev, st.st_ino)) !=
            m_openFolders.end() ||
        (depth >= 0 && m_kernelFileSystems.listOnly(st.st_dev, fd))) {
        ::close(fd);
        // These cases return without noting the folder unreadable and without counting its
        // entries; its entry keeps listing NotRead.
        return NotRead;
    }
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        noteUnreadable(path);
        return NotRead;
    }
    // Pushed only after a successful open and popped at the end, also after a cancel, so the list
    // matches the recursion path.
    m_openFolders.emplace_back(st.st_dev, st.st_ino);

    Scratch scratch;
    while (const dirent* de = ::readdir(dir)) {
        if (isDotOrDotDot(de->d_name))
            continue;
        Scratch::Item item;
        classify(::dirfd(dir), *de, item.isFolder, item.enter, item.link);
        if (keep && m_recordFacts)
            statEntry(::dirfd(dir), de->d_name, item.regular, item.bytes, item.modified);
        item.offset = static_cast<std::uint32_t>(scratch.names.size());
        item.length = static_cast<std::uint32_t>(std::strlen(de->d_name));
        scratch.names.append(de->d_name, item.length);
        scratch.folders += item.isFolder ? 1 : 0;
        scratch.items.push_back(item);
    }
    ::closedir(dir);

    // Taken before recursing, so the root gets listing index 0 (rootListing reads the front), and
    // scratch.items is already in listing order with entry indices set.
    const std::int32_t index = takeListing(scratch, keep);

    // Root depth -1 means that with keepDepth 0 the top-level folders (depth 0) are kept; their
    // sub-folders are read only to be counted.
    const bool keepChildren = keep && depth + 1 <= m_keepDepth;
    const std::size_t base = path.size();
    for (const Scratch::Item& item : scratch.items) {
        if (!item.enter)
            continue;
        // One string serves the whole recursion: each child's name is appended and cut off again,
        // and a root of "/" gets no second slash.
        if (path.back() != '/')
            path.push_back('/');
        path.append(scratch.name(item));
        const std::int32_t child = readFolder(path, depth + 1, keepChildren);
        path.resize(base);
        if (keep)
            m_entries[item.entry].listing = child;
        if (m_cancelled)
            break;
    }
    m_openFolders.pop_back();
    return index;
}

std::int32_t FolderInventory::takeListing(Scratch& scratch, bool keep)
{
    m_totalFolders += static_cast<std::int64_t>(scratch.folders);
    // Every folder read adds to the totals, kept or not, so they cover the whole tree; links to
    // folders count as folders.
    m_totalFiles += static_cast<std::int64_t>(scratch.items.size() - scratch.folders);
    if (!keep)
        return NotRead;
    const auto index = static_cast<std::int32_t>(m_listings.size());
    m_listings.emplace_back();
    Listing listing;
    keepEntries(scratch, listing);
    m_listings[static_cast<std::size_t>(index)] = listing;
    return index;
}

// The reset leaves recordFacts off and no stat is made, so image entries carry zero sizes and
// times. No mount table is read, and nothing is noted unreadable.
bool FolderInventory::read(const DiscImage& image, std::int32_t keepDepth, model::Progress& progress)
{
    *this = FolderInventory();
    m_mountInfoGiven = true; // an image has no mounts of its own
    m_keepDepth = keepDepth;
    m_progress = &progress;
    readImageFolder(image.root(), -1, true);
    m_progress = nullptr;
    return !m_cancelled;
}

std::int32_t FolderInventory::readImageFolder(const DiscImage::Node& folder, std::int32_t depth, bool keep)
{
    if (m_cancelled || m_progress->cancelRequested()) {
        m_cancelled = true;
        return NotRead;
    }
    Scratch scratch;
    for (std::size_t i = 0; i < folder.children.size(); ++i) {
        const DiscImage::Node& child = *folder.children[i];
        Scratch::Item item;
        item.isFolder = item.enter = child.isFolder;
        item.link = child.isLink;
        item.origin = static_cast<std::uint32_t>(i);
        item.offset = static_cast<std::uint32_t>(scratch.names.size());
        item.length = static_cast<std::uint32_t>(child.name.size());
        scratch.names.append(child.name);
        scratch.folders += child.isFolder ? 1 : 0;
        scratch.items.push_back(item);
    }
    const std::int32_t index = takeListing(scratch, keep);
    const bool keepChildren = keep && depth + 1 <= m_keepDepth;
    for (const Scratch::Item& item : scratch.items) {
        if (!item.enter)
            continue;
        const std::int32_t child = readImageFolder(*folder.children[item.origin], depth + 1, keepChildren);
        if (keep)
            m_entries[item.entry].listing = child;
        if (m_cancelled)
            break;
    }
    return index;
}

void FolderInventory::noteUnreadable(const std::string& path)
{
    ++m_unreadableCount;
    // Every unreadable folder is counted, but only the first 1000 are named; "/mnt/cd/a/b" under
    // root "/mnt/cd" is named "a/b".
    if (m_unreadable.size() < kMaxNamedUnreadable)
        m_unreadable.push_back(path.size() > m_rootLength ? path.substr(m_rootLength + 1) : path);
}

// Takes effect only when called before read, which keeps a given table instead of reading the
// process's own.
void FolderInventory::useMountInfo(std::string_view mountInfoText)
{
    m_kernelFileSystems = KernelFileSystems::fromMountInfo(mountInfoText);
    m_mountInfoGiven = true;
}

// Sorts the folder's entries (sub-folders first) and appends them to the
// kept entries; each scratch item learns the index of its entry.
void FolderInventory::keepEntries(Scratch& scratch, Listing& listing)
{
    std::vector<std::size_t> folders;
    std::vector<std::size_t> files;
    folders.reserve(scratch.folders);
    files.reserve(scratch.items.size() - scratch.folders);
    for (std::size_t i = 0; i < scratch.items.size(); ++i)
        (scratch.items[i].isFolder ? folders : files).push_back(i);

    // Each name is folded once; the sorts then compare plain bytes.
    scratch.keys.reserve(scratch.names.size() + 4 * scratch.folders);
    for (Scratch::Item& item : scratch.items) {
        item.keyOffset = static_cast<std::uint32_t>(scratch.keys.size());
        NameOrder::appendFolded(scratch.name(item), scratch.keys);
        if (item.isFolder)
            scratch.keys.append(NameOrder::FolderSuffix);
        item.keyLength = static_cast<std::uint32_t>(scratch.keys.size()) - item.keyOffset;
    }
    const auto byKey = [&scratch](std::size_t a, std::size_t b) {
        return scratch.key(scratch.items[a]) < scratch.key(scratch.items[b]);
    };
    // Stable sorts keep directory-read order for names whose folded keys are equal.
    std::stable_sort(folders.begin(), folders.end(), byKey);
    std::stable_sort(files.begin(), files.end(), byKey);

    listing.first = static_cast<std::uint32_t>(m_entries.size());
    listing.folderCount = static_cast<std::uint32_t>(folders.size());
    listing.fileCount = static_cast<std::uint32_t>(files.size());
    // Names use 32-bit offsets and entry indices must fit a signed 32-bit listing index, so growth
    // beyond either fails the whole read with ScanError before anything is appended.
    if (m_names.size() + scratch.names.size() > UINT32_MAX ||
        m_entries.size() + scratch.items.size() > INT32_MAX)
        throw ScanError("The folder holds too many entries for one disc");
    // Folders come before files, so a listing's entries are contiguous: first to first +
    // folderCount - 1 are its sub-folders.
    for (const auto* group : {&folders, &files}) {
        for (const std::size_t i : *group) {
            Scratch::Item& item = scratch.items[i];
            item.entry = static_cast<std::uint32_t>(m_entries.size());
            Entry e;
            e.nameOffset = static_cast<std::uint32_t>(m_names.size());
            e.nameLength = item.length;
            e.isFolder = item.isFolder;
            e.isLink = item.link;
            e.isRegular = item.regular;
            e.bytes = item.bytes;
            e.modified = item.modified;
            m_names.append(scratch.name(item));
            m_entries.push_back(e);
        }
    }
    // Walk the sub-folders in listing order, so that progress texts follow
    // the tree.
    std::vector<Scratch::Item> sorted;
    sorted.reserve(scratch.items.size());
    for (const auto* group : {&folders, &files})
        for (const std::size_t i : *group)
            sorted.push_back(scratch.items[i]);
    // The items now carry their entry indices in listing order, which readFolder and
    // readImageFolder use as they recurse.
    scratch.items = std::move(sorted);
}

} // namespace qb::scan
