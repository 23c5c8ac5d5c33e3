#include "storage/CatalogFile.h"

#include "model/Error.h"
#include "model/LargeMemory.h"
#include "storage/ArchiveReader.h"
#include "storage/ArchiveWriter.h"
#include "storage/ImageListStream.h"
#include "storage/RecordCodec.h"
#include "storage/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::storage {

using model::Catalog;
using model::CategoryType;
using model::Disc;
using model::DiscTree;
using model::EntryList;

namespace {

constexpr std::int32_t CollectionMarker = -11111111;
constexpr std::int32_t DebtorMarker = -2222222;
constexpr std::int32_t OtherMarker = -3333333;
constexpr std::int32_t DiscCommentMarker = -33;
constexpr std::int32_t FileCommentMarker = -44;
constexpr std::int32_t DebtorDetailMarker = 55;
constexpr std::int32_t ItemMarker = -11;
constexpr std::size_t StoredNameBytes = 63;

[[noreturn]] void cannotCarry(const std::string& what, long long value)
{
    throw qb::Error(qb::ErrorCode::CatalogCannotCarry, {what, std::to_string(value)},
                    what + " " + std::to_string(value) + " cannot be stored in a catalog file");
}

// Refuses what the reader would not take back, so that a save never
// replaces a good file with one that cannot be opened.
void checkStorable(const Catalog& catalog)
{
    for (const auto& collection : catalog.collections())
        for (const auto& disc : collection.discs)
            if (disc.tree.maxDepth() >= DiscTree::MaxDepth)
                cannotCarry("disc tree depth", disc.tree.maxDepth() + 1);
    if (!catalog.hasOther())
        return;
    for (const auto& list : catalog.other().lists)
        for (const auto& column : list.columns())
            if (column.format < 0)
                cannotCarry("list column format", column.format);
}

// An empty disc tree cannot be stored as it is: its top-level count would be
// 0, which the layout reserves for "no discs". It is stored as one nameless
// node without image instead, which older readers show as a blank line, and
// which reads back here as the empty tree.
bool isEmptyTreePlaceholder(const DiscTree& tree)
{
    if (tree.size() != 1)
        return false;
    const DiscTree::Node n = tree.node(0);
    return n.nameLength == 0 && n.image == -1 && n.selectedImage == -1 && n.childCount == 0;
}

void writeDiscTree(ArchiveWriter& out, const DiscTree& tree)
{
    if (tree.empty()) {
        out.writeText({});
        out.writeI32(-1);
        out.writeI32(-1);
        out.writeI32(0);
        return;
    }
    writeTree(out, tree);
}

std::string storedName(const std::string& name)
{
    return model::truncateStoredName(name, StoredNameBytes);
}

class Writer
{
public:
    Writer(const Catalog& catalog, const CatalogProgress& progress) : m_catalog(catalog), m_progress(progress)
    {
    }

    // The stream borrows the records of the catalog's trees.
    ArchiveWriter run(Trailer* trailer)
    {
        const std::size_t lists = m_catalog.hasOther() ? m_catalog.other().lists.size() : 0;
        m_progress.start(static_cast<std::int64_t>(m_catalog.discCount() + lists));
        m_out.reserve(estimateSize());
        writeIcons();
        writeCollectionNames();
        writeCollections();
        writeDebtors();
        const auto otherOffset = static_cast<std::uint32_t>(m_out.size());
        writeOther();
        const auto endOffset = static_cast<std::uint32_t>(m_out.size());
        writeDiscComments();
        writeFileComments();
        writeDebtorDetails();
        if (m_out.size() > std::numeric_limits<std::uint32_t>::max())
            cannotCarry("catalog size", static_cast<long long>(m_out.size()));
        m_out.writeU32(otherOffset);
        m_out.writeU32(endOffset);
        if (trailer)
            *trailer = Trailer{otherOffset, endOffset, true};
        return std::move(m_out);
    }

private:
    std::size_t estimateSize() const
    {
        // The trees' records are borrowed, not copied.
        std::size_t bytes = 4096 + m_catalog.categories().size() * 4200;
        for (const auto& collection : m_catalog.collections())
            bytes += collection.discs.size() * 64;
        return bytes;
    }

    void writeIcons()
    {
        std::vector<model::Icon> icons;
        for (const auto& category : m_catalog.categories())
            icons.push_back(category.icon);
        if (!m_catalog.iconStream.empty() && streamHolds(m_catalog.iconStream, icons)) {
            m_out.writeBytes(m_catalog.iconStream);
            return;
        }
        writeImageList(m_out, icons);
    }

    static bool streamHolds(const std::vector<std::uint8_t>& stream, const std::vector<model::Icon>& icons)
    {
        try {
            ArchiveReader in(stream);
            return readImageList(in) == icons && in.atEnd();
        } catch (const ReadError&) {
            return false;
        }
    }

    void writeCollectionNames()
    {
        const auto& categories = m_catalog.categories();
        m_out.writeU32(static_cast<std::uint32_t>(m_catalog.collectionCount()));
        for (std::size_t i = 0; i < m_catalog.collectionCount(); ++i)
            m_out.writeText(categories[i].name);
    }

    void writeCollections()
    {
        const auto& categories = m_catalog.categories();
        m_out.writeU32(static_cast<std::uint32_t>(m_catalog.collectionCount()));
        for (std::size_t c = 0; c < m_catalog.collectionCount(); ++c) {
            const auto& collection = m_catalog.collection(c);
            m_out.writeI32(CollectionMarker);
            if (collection.discs.empty())
                m_out.writeU32(0);
            for (const auto& disc : collection.discs) {
                m_out.writeU32(static_cast<std::uint32_t>(std::max(1, disc.tree.topLevelCount())));
                m_out.writeText(storedName(disc.name));
                writeDiscTree(m_out, disc.tree);
                m_progress.step({CatalogStep::Kind::Disc, categories[c].name, disc.name}, ++m_steps);
            }
        }
    }

    void writeDebtors()
    {
        m_out.writeI32(DebtorMarker);
        m_out.writeU32(static_cast<std::uint32_t>(m_catalog.debtors.size()));
        for (const auto& d : m_catalog.debtors) {
            m_out.writeText(d.name);
            m_out.writeText(d.phone);
            m_out.writeText(d.information);
            m_out.writeText(d.addedDate);
            m_out.writeText(d.changedDate);
        }
    }

    void writeOther()
    {
        m_out.writeI32(OtherMarker);
        if (!m_catalog.hasOther()) {
            m_out.writeU32(0);
            m_out.writeText({});
            m_out.writeU32(0);
            return;
        }
        m_out.writeU32(1);
        m_out.writeText(m_catalog.categories().back().name);
        const auto& lists = m_catalog.other().lists;
        m_out.writeU32(static_cast<std::uint32_t>(lists.size()));
        for (const auto& list : lists) {
            m_out.writeText(storedName(list.name()));
            writeEntryList(m_out, list);
            m_progress.step({CatalogStep::Kind::List, {}, list.name()}, ++m_steps);
        }
    }

    void writeDiscComments()
    {
        m_out.writeI32(DiscCommentMarker);
        for (const auto& collection : m_catalog.collections()) {
            m_out.writeI32(ItemMarker);
            m_out.writeU32(static_cast<std::uint32_t>(collection.discs.size()));
            for (const auto& disc : collection.discs)
                m_out.writeText(disc.comment);
        }
    }

    void writeFileComments()
    {
        m_out.writeI32(FileCommentMarker);
        for (const auto& collection : m_catalog.collections()) {
            m_out.writeI32(ItemMarker);
            m_out.writeU32(static_cast<std::uint32_t>(collection.discs.size()));
            for (const auto& disc : collection.discs) {
                m_out.writeU32(static_cast<std::uint32_t>(disc.fileComments.size()));
                for (const auto& comment : disc.fileComments)
                    writeFileComment(m_out, comment);
            }
        }
    }

    void writeDebtorDetails()
    {
        m_out.writeI32(DebtorDetailMarker);
        m_out.writeU32(static_cast<std::uint32_t>(m_catalog.debtors.size()));
        for (const auto& d : m_catalog.debtors) {
            m_out.writeI32(ItemMarker);
            m_out.writeText(d.email);
            m_out.writeU32(static_cast<std::uint32_t>(d.items.size()));
            for (const auto& item : d.items) {
                m_out.writeText(item.title);
                m_out.writeText(item.listName);
            }
            m_out.writeI32(d.hasReturnDate);
            m_out.writeI32(d.day);
            m_out.writeI32(d.month);
            m_out.writeI32(d.year);
        }
    }

    const Catalog& m_catalog;
    const CatalogProgress& m_progress;
    std::int64_t m_steps = 0;
    ArchiveWriter m_out;
};

// Reads the sections in order. Markers and lone counts that cannot be read
// count as absent (files of earlier layouts simply end after a section); a
// marker that is not the one a step expects is handed on to the next step,
// so a missing section does not make the reader lose its place. Where the
// file ends inside a section, what was lost is noted for the load report.
class Reader
{
public:
    // owner keeps bytes alive for the trees, which borrow their records.
    Reader(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes, const LoadOptions& options,
           const CatalogProgress& progress)
        : m_owner(std::move(owner)), m_bytes(bytes), m_in(bytes), m_options(options), m_progress(progress)
    {
    }

    Catalog run(LoadReport* report)
    {
        m_progress.start(kilobytes(m_bytes.size()));
        readIcons();
        readCollectionNames();
        readCollections();
        readDebtors();
        readOther();
        readDiscComments();
        readFileComments();
        readDebtorDetailsAndTrailer();
        if (report) {
            report->missing = m_missing;
            report->incomplete = !m_missing.empty();
        }
        return std::move(m_catalog);
    }

private:
    // The bar counts kilobytes, so that files of any size fit its range.
    static std::int64_t kilobytes(std::size_t bytes) { return static_cast<std::int64_t>(bytes / 1024); }

    void step(CatalogStep::Kind kind, std::string_view collection, std::string_view name) const
    {
        m_progress.step({kind, collection, name}, kilobytes(m_in.position()));
    }

    void noteMissing(const char* what)
    {
        if (std::find(m_missing.begin(), m_missing.end(), what) == m_missing.end())
            m_missing.emplace_back(what);
    }

    // An int32 of the section named, or nullopt at the end of the file. A
    // file that ends inside the value was cut short there.
    std::optional<std::int32_t> optionalI32(const char* section)
    {
        if (m_in.remaining() == 0)
            return std::nullopt;
        if (m_in.remaining() < 4) {
            noteMissing(section);
            m_in.seek(m_bytes.size());
            return std::nullopt;
        }
        return m_in.readI32();
    }

    // The value a step starts with: a marker left over by the step before,
    // or the next int32 of the file.
    std::optional<std::int32_t> nextMarker(const char* section)
    {
        if (m_pending) {
            auto x = m_pending;
            m_pending.reset();
            return x;
        }
        m_pendingAt = m_in.position();
        return optionalI32(section);
    }

    // Whether the next step's marker is this one; a different marker is
    // kept for the steps after. at is where the marker was read.
    bool enterSection(std::int32_t marker, const char* section, std::size_t* at = nullptr)
    {
        const auto x = nextMarker(section);
        if (x && *x == marker) {
            if (at)
                *at = m_pendingAt;
            return true;
        }
        m_pending = x;
        return false;
    }

    void keepPending(std::optional<std::int32_t> x)
    {
        m_pending = x;
        m_pendingAt = m_in.position() - (x ? 4 : 0);
    }

    void readIcons()
    {
        const std::size_t start = m_in.position();
        m_icons = readImageList(m_in);
        const auto stream = m_bytes.subspan(start, m_in.position() - start);
        m_catalog.iconStream.assign(stream.begin(), stream.end());
    }

    model::Icon iconAt(std::size_t i) const { return i < m_icons.size() ? m_icons[i] : model::Icon::blank(); }

    void readCollectionNames()
    {
        const std::uint32_t n = m_in.readU32();
        m_in.requireItems(n, 1, "collection names");
        m_names.reserve(n);
        for (std::uint32_t i = 0; i < n; ++i)
            m_names.push_back(m_in.readText());
    }

    void readCollections()
    {
        const auto m = optionalI32("categories");
        if (!m) {
            if (!m_names.empty())
                noteMissing("categories");
            return;
        }
        // Every collection has a name and an icon; a count beyond them is
        // damage, and would otherwise cost kilobytes per 8 bytes read.
        if (static_cast<std::uint32_t>(*m) > std::min(m_names.size(), m_icons.size()))
            throw ReadError("more disc collections than names and icons", m_in.position() - 4);
        auto x = optionalI32("discs");
        std::uint32_t i = 0;
        for (; i < static_cast<std::uint32_t>(*m) && x; ++i) {
            if (*x == DebtorMarker)
                break;
            if (*x != CollectionMarker)
                throw ReadError("disc collection marker expected", m_in.position() - 4);
            const std::string name = i < m_names.size() ? m_names[i] : std::string();
            const std::size_t index = m_catalog.addDiscCollection(name, iconAt(i));
            x = readDiscs(m_catalog.collection(index), name);
        }
        if (!x) {
            // The debtor marker always follows the collections.
            if (i < static_cast<std::uint32_t>(*m))
                noteMissing("categories");
            noteMissing("discs");
        }
        keepPending(x);
    }

    // Reads the discs of one collection; returns the marker that ended it.
    std::optional<std::int32_t> readDiscs(model::DiscCollection& collection, const std::string& name)
    {
        auto u = optionalI32("discs");
        if (!u || *u == 0)
            return u ? optionalI32("discs") : u;
        for (;;) {
            Disc& disc = collection.discs.emplace_back();
            disc.name = m_in.readText();
            step(CatalogStep::Kind::Disc, name, disc.name);
            disc.tree = borrowTree(skimTree(m_in, *u), m_owner, m_bytes);
            if (isEmptyTreePlaceholder(disc.tree))
                disc.tree.clear();
            u = optionalI32("discs");
            if (!u || *u == CollectionMarker || *u == DebtorMarker)
                return u;
        }
    }

    void readDebtors()
    {
        // Every layout has the debtors; a file ending before them was cut.
        if (!enterSection(DebtorMarker, "debtors")) {
            if (!m_pending)
                noteMissing("debtors");
            return;
        }
        const auto count = optionalI32("debtors");
        if (!count) {
            noteMissing("debtors");
            return;
        }
        const auto n = static_cast<std::uint32_t>(*count);
        m_in.requireItems(n, 5, "debtors");
        for (std::uint32_t i = 0; i < n; ++i) {
            model::DebtorRecord d;
            d.name = m_in.readText();
            d.phone = m_in.readText();
            d.information = m_in.readText();
            d.addedDate = m_in.readText();
            d.changedDate = m_in.readText();
            m_catalog.debtors.push_back(std::move(d));
        }
    }

    void readOther()
    {
        std::size_t at = 0;
        if (!enterSection(OtherMarker, "entry lists", &at))
            return;
        m_otherAt = at;
        const auto count = optionalI32("entry lists");
        if (!count) {
            noteMissing("entry lists");
            return;
        }
        const std::string name = m_in.readText();
        const std::uint32_t lists = m_in.readU32();
        if (*count == 0)
            return;
        m_catalog.addOther(name, iconAt(m_catalog.collectionCount()));
        m_in.requireItems(lists, 9, "entry lists");
        for (std::uint32_t i = 0; i < lists; ++i) {
            EntryList list(m_in.readText());
            step(CatalogStep::Kind::List, {}, list.name());
            if (!readEntryList(m_in, list))
                throw ReadError("damaged entry list", m_in.position());
            if (m_options.applyListAdjustments)
                adjustLoadedList(list);
            m_catalog.other().lists.push_back(std::move(list));
        }
    }

    void adjustLoadedList(EntryList& list) const
    {
        for (std::size_t c = 0; c < list.columns().size(); ++c)
            list.column(c).hidden = list.column(c).width == 0;
        if (list.columns().size() == 3)
            list.insertColumn(3, {0, 80, m_options.commentsHeader, false});
        if (list.columns().size() == 4)
            list.insertColumn(4, {0, 40, m_options.statusHeader, false});
        for (auto& row : list.rows()) {
            if (row.value != EntryList::LentValue)
                row.value = 0;
            else if (row.texts.size() > 4)
                row.texts[4].assign(1, ' '); // not = " ": GCC 12 warns wrongly (-Wrestrict) on that
        }
    }

    // Calls read(collection, discCount) for each collection whose block
    // starts with the item marker; the file ending before the last block
    // cut the section short.
    template <class Read> void readCollectionBlocks(const char* section, Read read)
    {
        for (auto& collection : m_catalog.collections()) {
            const auto y = optionalI32(section);
            if (!y) {
                noteMissing(section);
                return;
            }
            if (*y == ItemMarker)
                read(collection, m_in.readU32());
        }
    }

    void readDiscComments()
    {
        std::size_t at = 0;
        if (!enterSection(DiscCommentMarker, "disc comments", &at))
            return;
        m_endAt = at;
        step(CatalogStep::Kind::DiscComments, {}, {});
        readCollectionBlocks("disc comments", [this](model::DiscCollection& collection, std::uint32_t n) {
            m_in.requireItems(n, 1, "disc comments");
            for (std::uint32_t d = 0; d < n; ++d) {
                std::string text = m_in.readText();
                if (d < collection.discs.size())
                    collection.discs[d].comment = std::move(text);
            }
        });
    }

    void readFileComments()
    {
        if (!enterSection(FileCommentMarker, "file comments"))
            return;
        std::vector<model::CFileComment> spare;
        readCollectionBlocks("file comments", [&](model::DiscCollection& collection, std::uint32_t n) {
            m_in.requireItems(n, 4, "file comment lists");
            for (std::uint32_t d = 0; d < n; ++d) {
                auto& target = d < collection.discs.size() ? collection.discs[d].fileComments : spare;
                const std::uint32_t comments = m_in.readU32();
                m_in.requireItems(comments, 9, "file comments");
                target.reserve(target.size() + comments);
                for (std::uint32_t k = 0; k < comments; ++k)
                    target.push_back(readFileComment(m_in));
            }
        });
    }

    void readDebtorDetailsAndTrailer()
    {
        const auto x = nextMarker("debtor details");
        if (!x)
            return;
        if (*x == DebtorDetailMarker)
            readDebtorDetails();
        const auto other = *x == DebtorDetailMarker ? optionalI32("trailer") : x;
        const auto end = other ? optionalI32("trailer") : std::nullopt;
        if (other && !end)
            noteMissing("trailer");
        m_catalog.otherSectionOffset = static_cast<std::uint32_t>(other.value_or(0));
        m_catalog.endOffset = static_cast<std::uint32_t>(end.value_or(0));
        checkTrailer(other, end);
    }

    // The trailer names where the "Other" section and the comments began;
    // other places mean that what was read is not what was written.
    void checkTrailer(std::optional<std::int32_t> other, std::optional<std::int32_t> end)
    {
        if (!other || !end)
            return;
        if (!m_otherAt || static_cast<std::uint32_t>(*other) != *m_otherAt)
            noteMissing("entry lists");
        if (!m_endAt || static_cast<std::uint32_t>(*end) != *m_endAt)
            noteMissing("disc comments");
    }

    void readDebtorDetails()
    {
        const auto count = optionalI32("debtor details");
        if (!count) {
            noteMissing("debtor details");
            return;
        }
        model::DebtorRecord spare;
        for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(*count); ++i) {
            const auto y = optionalI32("debtor details");
            if (!y) {
                noteMissing("debtor details");
                return;
            }
            if (*y != ItemMarker)
                continue;
            auto& d = i < m_catalog.debtors.size() ? m_catalog.debtors[i] : spare;
            d.email = m_in.readText();
            const std::uint32_t items = m_in.readU32();
            m_in.requireItems(items, 2, "lent items");
            d.items.clear();
            for (std::uint32_t k = 0; k < items; ++k) {
                model::LentItem item;
                item.title = m_in.readText();
                item.listName = m_in.readText();
                d.items.push_back(std::move(item));
            }
            d.hasReturnDate = m_in.readI32();
            d.day = m_in.readI32();
            d.month = m_in.readI32();
            d.year = m_in.readI32();
        }
    }

    std::shared_ptr<const void> m_owner;
    std::span<const std::uint8_t> m_bytes;
    ArchiveReader m_in;
    const LoadOptions& m_options;
    const CatalogProgress& m_progress;
    Catalog m_catalog;
    std::vector<model::Icon> m_icons;
    std::vector<std::string> m_names;
    std::optional<std::int32_t> m_pending;
    std::size_t m_pendingAt = 0;
    std::optional<std::size_t> m_otherAt;
    std::optional<std::size_t> m_endAt;
    std::vector<std::string> m_missing;
};

// Catalogs are read whole; the largest real ones are a few hundred MB.
constexpr std::uint64_t MaxCatalogBytes = 4ull << 30;
// Smaller files are read: mapping them saves nothing worth its cost.
constexpr std::size_t MapFrom = std::size_t{1} << 20;

// The bytes of a whole file, which the loaded trees go on pointing into:
// read into a block of the large-memory source (huge pages where the system
// has them: a few hundred page faults instead of one per 4 KB), or mapped.
class FileBytes final
{
public:
    explicit FileBytes(std::size_t size)
        : m_size(size), m_data(static_cast<std::uint8_t*>(m_source.allocate(std::max<std::size_t>(size, 1))))
    {
    }
    // Maps the file's pages where the system can: no copy, and no memory but
    // the page cache's; else reads it from fd's start. Throws std::bad_alloc
    // when the system refuses, ReadError when the file cannot be read.
    FileBytes(int fd, std::size_t size) : m_size(size), m_mapped(m_source.mapFile(fd, size))
    {
        if (m_mapped != nullptr)
            return;
        m_data = static_cast<std::uint8_t*>(m_source.allocate(std::max<std::size_t>(size, 1)));
        readAll(fd);
    }
    ~FileBytes()
    {
        if (m_mapped != nullptr)
            m_source.unmapFile(m_mapped, m_size);
        else
            m_source.release(m_data, std::max<std::size_t>(m_size, 1));
    }
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::span<const std::uint8_t> bytes() const { return {m_mapped ? m_mapped : m_data, m_size}; }

    void readAll(int fd)
    {
        std::size_t done = 0;
        while (done < m_size) {
            const ssize_t n = ::pread(fd, m_data + done, m_size - done, static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                throw ReadError(std::string("cannot read: ") + std::strerror(n < 0 ? errno : EIO), done);
            done += static_cast<std::size_t>(n);
        }
    }

private:
    const model::LargeMemory& m_source = model::largeMemory();
    std::size_t m_size = 0;
    const std::uint8_t* m_mapped = nullptr;
    std::uint8_t* m_data = nullptr;
};

// Closes a descriptor when the scope ends.
class Descriptor final
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::shared_ptr<const FileBytes> readWholeFile(const std::filesystem::path& path, bool map)
{
    // Non-blocking, so that a named pipe given as a catalog cannot hang us.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        throw ReadError(std::string("cannot open: ") + std::strerror(errno), 0);
    struct stat info
    {
    };
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw ReadError("not a regular file", 0);
    if (static_cast<std::uint64_t>(info.st_size) > MaxCatalogBytes)
        throw ReadError("too large for a catalog", 0);
    // Every catalog starts with its image list: a file that does not is
    // refused before anything else of it is read, however large it is.
    std::uint8_t magic[2] = {};
    if (info.st_size < 2 || ::pread(fd.get(), magic, 2, 0) != 2 || magic[0] != 'I' || magic[1] != 'L')
        throw ReadError("category icons: not an image list", 0);
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    if (map && size >= MapFrom)
        return std::make_shared<FileBytes>(fd.get(), size);
    auto buffer = std::make_shared<FileBytes>(size);
    buffer->readAll(fd.get());
    return buffer;
}

// The new file, written but not yet in place, must read back whole. It is
// read from the file itself (mapped where the system can), so the check
// covers what reached it.
void checkReadsBack(const ReplacementFile& file, std::size_t size, const std::filesystem::path& path)
{
    LoadReport report;
    const LoadOptions options;
    const CatalogProgress silent;
    try {
        const auto bytes = std::make_shared<const FileBytes>(file.fd(), size);
        const auto view = bytes->bytes();
        Reader(bytes, view, options, silent).run(&report);
    } catch (const std::bad_alloc&) {
        throw qb::Error(qb::ErrorCode::CatalogWriteCheck, {path.string()},
                        "the new file would not read back: not enough memory");
    } catch (const std::exception& e) {
        throw qb::Error(qb::ErrorCode::CatalogWriteCheck, {path.string()},
                        std::string("the new file would not read back: ") + e.what());
    }
    if (report.incomplete)
        throw qb::Error(qb::ErrorCode::CatalogWriteCheck, {path.string()},
                        "the new file would read back incomplete");
}

} // namespace

namespace {

Catalog parseOwned(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                   const LoadOptions& options, LoadReport* report, model::Progress* progress)
{
    const CatalogProgress steps(progress, options.stepText);
    try {
        return Reader(std::move(owner), bytes, options, steps).run(report);
    } catch (const std::length_error&) {
        throw ReadError("catalog too large", 0);
    } catch (const std::bad_alloc&) {
        throw ReadError("catalog too large for memory", 0);
    }
}

} // namespace

Catalog CatalogFile::parse(std::span<const std::uint8_t> bytes, const LoadOptions& options,
                           LoadReport* report, model::Progress* progress)
{
    // The trees keep pointing into the bytes, so they get a copy of their own.
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    const std::span<const std::uint8_t> view(*copy);
    return parseOwned(std::move(copy), view, options, report, progress);
}

Catalog CatalogFile::load(const std::filesystem::path& path, const LoadOptions& options, LoadReport* report,
                          model::Progress* progress)
{
    std::shared_ptr<const FileBytes> buffer;
    try {
        buffer = readWholeFile(path, options.mapFile);
    } catch (const std::bad_alloc&) {
        throw ReadError("catalog too large for memory", 0);
    }
    const auto view = buffer->bytes();
    return parseOwned(std::move(buffer), view, options, report, progress);
}

std::vector<std::uint8_t> CatalogFile::serialize(const Catalog& catalog, Trailer* trailer,
                                                 const CatalogProgress& progress)
{
    checkStorable(catalog);
    return Writer(catalog, progress).run(trailer).take();
}

Trailer CatalogFile::write(const Catalog& catalog, const std::filesystem::path& path,
                           model::Progress* progress, const CatalogStepText& stepText)
{
    const CatalogProgress steps(progress, stepText);
    checkStorable(catalog);
    Trailer trailer;
    // Written from the pieces of the stream: the records of the trees go
    // from the catalog to the file without a copy of the whole in between.
    const ArchiveWriter stream = Writer(catalog, steps).run(&trailer);
    ReplacementFile file(path);
    for (const auto piece : stream.pieces())
        file.write(piece);
    // The disk works while the new file is checked.
    file.startFlush();
    checkReadsBack(file, stream.size(), path);
    // The last chance to stop: after this the file is replaced.
    steps.checkCancel();
    file.commit();
    return trailer;
}

void CatalogFile::save(Catalog& catalog, const std::filesystem::path& path, model::Progress* progress,
                       const CatalogStepText& stepText)
{
    const Trailer trailer = write(catalog, path, progress, stepText);
    catalog.otherSectionOffset = trailer.otherSectionOffset;
    catalog.endOffset = trailer.endOffset;
}

Trailer CatalogFile::readTrailer(std::span<const std::uint8_t> bytes)
{
    Trailer t;
    if (bytes.size() < 8)
        return t;
    ArchiveReader in(bytes);
    in.seek(bytes.size() - 8);
    t.otherSectionOffset = in.readU32();
    t.endOffset = in.readU32();
    if (t.otherSectionOffset == 0 || t.endOffset == 0 || t.otherSectionOffset > bytes.size() ||
        t.endOffset > bytes.size() || t.otherSectionOffset + 4 > bytes.size())
        return t;
    in.seek(t.otherSectionOffset);
    t.valid = in.readI32() == OtherMarker;
    return t;
}

} // namespace qb::storage
