/*
 * Decides whether two catalog files can be compared and where a report may go, then reads the
 * titles of a catalog's "Other" section without loading the whole catalog. A file's last 8 bytes
 * hold two little-endian 32-bit offsets, which readOffsets takes from a ReadFile. readOtherTitles
 * reads the bytes between those offsets and hands them to parseOther, which decodes the entry
 * lists with the storage readers. Identity checks compare device and inode through stat, so the
 * same file reached by two paths is caught.
 */
#include "features/reports/CompareSource.h"

#include "model/EntryList.h"
#include "model/Text.h"
#include "storage/ArchiveReader.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"
#include "storage/StorageError.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::features {
namespace {

// The section's first value must equal this for the section to be read as lists.
constexpr std::int32_t OtherMarker = -3333333;
// Titles are cut to this many bytes of their stored form before decoding.
constexpr std::size_t MaxTitleBytes = 511;

// Where the "Other" section starts and ends, plus the file length that bounds both.
struct Offsets
{
    std::uint64_t other = 0;
    std::uint64_t end = 0;
    std::uint64_t length = 0;
};

// A file opened for reading, closed again on every path out.
class ReadFile final
{
public:
    // O_NONBLOCK keeps the open from waiting on a FIFO or device; length() then refuses anything
    // but a regular file. A failed open leaves m_fd negative.
    explicit ReadFile(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~ReadFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;

    // The length of a regular file; -1 for anything else.
    std::int64_t length() const
    {
        struct stat info
        {
        };
        if (m_fd < 0 || ::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode))
            return -1;
        return info.st_size;
    }

    // Loops until all bytes arrive, since pread may return fewer than asked, and retries on EINTR.
    // Any other error, or end of file (n == 0) before size bytes, gives false.
    bool readAt(std::uint64_t offset, std::uint8_t* data, std::size_t size) const
    {
        while (size > 0) {
            const ssize_t n = ::pread(m_fd, data, size, static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            data += n;
            offset += static_cast<std::uint64_t>(n);
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
};

// Both offsets come from the last 8 bytes. For a 1000-byte file, bytes 992 to 995 give `other` and
// 996 to 999 give `end`. Offsets of zero or past the length fail.
bool readOffsets(const ReadFile& file, Offsets& out)
{
    const std::int64_t length = file.length();
    std::uint8_t bytes[8];
    if (length < 8 || !file.readAt(static_cast<std::uint64_t>(length) - 8, bytes, 8))
        return false;
    const auto u32 = [&](int at) {
        return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
               static_cast<std::uint32_t>(bytes[at + 3]) << 24;
    };
    out = {u32(0), u32(4), static_cast<std::uint64_t>(length)};
    return out.other != 0 && out.end != 0 && out.other <= out.length && out.end <= out.length;
}

// A row with no texts gives an empty title, not a skipped one, so row positions still line up.
std::string titleOf(const model::EntryRow& row)
{
    if (row.texts.empty())
        return {};
    return model::text::toUtf8(model::truncateStoredName(row.texts[0], MaxTitleBytes));
}

// Reads the section's lists into `lists`; false at damage.
bool parseOther(std::span<const std::uint8_t> bytes, std::vector<std::vector<std::string>>& lists)
{
    try {
        storage::ArchiveReader in(bytes);
        // A section without the marker, or with a zero list count, holds no lists; it is reported
        // as read in full, not as damage.
        if (in.readI32() != OtherMarker || in.readU32() == 0)
            return true;
        in.readTextView();
        const std::uint32_t count = in.readU32();
        in.requireItems(count, 9, "entry lists");
        for (std::uint32_t i = 0; i < count; ++i) {
            model::EntryList list(in.readText());
            // A list's titles are kept even when it read only partly, and only then does the parse
            // stop with false.
            const bool whole = storage::readEntryList(in, list);
            auto& titles = lists.emplace_back();
            for (const auto& row : list.rows())
                titles.push_back(titleOf(row));
            if (!whole)
                return false;
        }
        return true;
    } catch (const storage::ReadError&) {
        return false;
    }
}

// stat follows symbolic links, so a link and its target match. If either stat fails, the files
// count as different.
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat x
    {
    }, y{};
    return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev &&
           x.st_ino == y.st_ino;
}

// The error_code form keeps a missing or unreadable path from throwing; it simply counts as no
// file.
bool isFile(const std::filesystem::path& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace

bool hasComparableTrailer(const std::filesystem::path& path)
{
    ReadFile file(path);
    Offsets offsets;
    return readOffsets(file, offsets);
}

// The checks run in the enum's order, so two missing files report FirstMissing. The same file
// given twice reports SameFile before its trailer is looked at.
ComparePathCheck checkComparePaths(const std::filesystem::path& first, const std::filesystem::path& second)
{
    const bool firstExists = isFile(first);
    const bool secondExists = isFile(second);
    if (!firstExists)
        return ComparePathCheck::FirstMissing;
    if (!secondExists)
        return ComparePathCheck::SecondMissing;
    if (sameFile(first, second))
        return ComparePathCheck::SameFile;
    if (!hasComparableTrailer(first) || !hasComparableTrailer(second))
        return ComparePathCheck::NotComparable;
    return ComparePathCheck::Ok;
}

// The cheap two-byte check runs first, so the full load is only tried on likely catalogs.
bool isCatalogFile(const std::filesystem::path& path)
{
    ReadFile file(path);
    std::uint8_t magic[2] = {};
    // Every catalog starts with the image list of its category icons.
    if (file.length() < 2 || !file.readAt(0, magic, 2) || magic[0] != 'I' || magic[1] != 'L')
        return false;
    try {
        storage::CatalogFile::load(path);
        return true;
    } catch (const storage::ReadError& e) {
        // Damage after the icons is still a catalog; a file whose icons do
        // not read is none.
        return e.offset() != 0 && e.reason().find("image list") == std::string::npos;
    } catch (const std::exception&) {
        // Any other failure after the leading "IL" still counts as a catalog.
        return true;
    }
}

ReportTargetCheck checkReportTarget(const std::filesystem::path& report, const std::filesystem::path& first,
                                    const std::filesystem::path& second)
{
    using storage::CompanionContainer;
    // The report may not land on either compared file or on either one's companion container.
    for (const auto& compared : {first, second, CompanionContainer::pathForCatalog(first),
                                 CompanionContainer::pathForCatalog(second)})
        if (sameFile(report, compared))
            return ReportTargetCheck::ComparedFile;
    return isFile(report) && isCatalogFile(report) ? ReportTargetCheck::CatalogFile : ReportTargetCheck::Ok;
}

OtherTitles readOtherTitles(const std::filesystem::path& path)
{
    OtherTitles out;
    ReadFile file(path);
    Offsets offsets;
    if (!readOffsets(file, offsets)) {
        out.ioError = true;
        return out;
    }
    // The section ends where the comments begin; an end before the start
    // (a damaged trailer) leaves the rest of the file to the parser.
    const std::uint64_t end = offsets.end > offsets.other ? offsets.end : offsets.length;
    std::vector<std::uint8_t> bytes;
    try {
        // A damaged trailer can ask for an allocation too large to make; that failure is reported
        // as a read error rather than thrown.
        bytes.resize(static_cast<std::size_t>(end - offsets.other));
    } catch (const std::exception&) {
        out.ioError = true;
        return out;
    }
    std::vector<std::vector<std::string>> lists;
    if (!file.readAt(offsets.other, bytes.data(), bytes.size())) {
        out.ioError = true;
        return out;
    }
    // Titles parsed before the damage are kept even when ioError is set.
    out.ioError = !parseOther(bytes, lists);
    // As the list control received them: every row at its own index, so
    // each later list's rows come before the earlier lists'.
    for (auto it = lists.rbegin(); it != lists.rend(); ++it)
        for (auto& title : *it)
            out.titles.push_back(std::move(title));
    return out;
}

} // namespace qb::features
