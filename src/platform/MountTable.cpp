/*
 * Turns mountinfo text into MountEntry records through libmount and answers lookups over them.
 * read() loads the file with readSmallFile and hands the text to parse(), which keeps the kernel's
 * order. findDevice prefers a whole-file-system mount, and findHolding prefers the deepest mount
 * point. pathIsWithin and parseDeviceNumber work on paths and text alone.
 */
#include "platform/MountTable.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <libmount/libmount.h>
#include <memory>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace qb::platform {

namespace {

std::string fieldText(const char* field)
{
    // libmount returns null for an absent field, and that becomes an empty string.
    return field ? std::string(field) : std::string();
}

struct TableRelease
{
    void operator()(libmnt_table* table) const { mnt_unref_table(table); }
};
struct IterRelease
{
    void operator()(libmnt_iter* iter) const { mnt_free_iter(iter); }
};
struct StreamClose
{
    void operator()(std::FILE* stream) const { std::fclose(stream); }
};

// libmount reads the layout, decodes the kernel's escapes and tells the
// device numbers; a line that does not have the layout is skipped rather
// than the table refused.
std::vector<MountEntry> parseWithLibmount(std::string_view text)
{
    std::vector<MountEntry> entries;
    // Empty text gives an empty list without setting up libmount at all.
    if (text.empty())
        return entries;
    const std::unique_ptr<libmnt_table, TableRelease> table(mnt_new_table());
    // The stream reads the text in place without a copy; mode "r" does not write to the buffer,
    // which is why the const_cast is allowed.
    const std::unique_ptr<std::FILE, StreamClose> stream(
        ::fmemopen(const_cast<char*>(text.data()), text.size(), "r"));
    const std::unique_ptr<libmnt_iter, IterRelease> iter(mnt_new_iter(MNT_ITER_FORWARD));
    if (!table || !stream || !iter)
        return entries;
    // A positive return from the error callback makes libmount drop the bad line and keep parsing.
    mnt_table_set_parser_errcb(table.get(), [](libmnt_table*, const char*, int) { return 1; });
    mnt_table_parse_stream(table.get(), stream.get(), "mountinfo");
    libmnt_fs* fs = nullptr;
    while (mnt_table_next_fs(table.get(), iter.get(), &fs) == 0) {
        MountEntry entry;
        const dev_t device = mnt_fs_get_devno(fs);
        // major() and minor() split the kernel's combined number into the pair written as "11:0".
        entry.device = {static_cast<std::uint32_t>(major(device)), static_cast<std::uint32_t>(minor(device))};
        entry.root = fieldText(mnt_fs_get_root(fs));
        entry.mountPoint = fieldText(mnt_fs_get_target(fs));
        entry.fsType = fieldText(mnt_fs_get_fstype(fs));
        entry.source = fieldText(mnt_fs_get_source(fs));
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

// Both halves must be decimal numbers that fill their side of the colon. "11:0" gives {11, 0}.
// "11:", ":0", "11:0x" and text with no colon give nullopt, and so does a value too large for 32
// bits.
std::optional<DeviceNumber> parseDeviceNumber(std::string_view text)
{
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    DeviceNumber number;
    const char* first = text.data();
    const char* sep = first + colon;
    const char* last = first + text.size();
    const auto a = std::from_chars(first, sep, number.major);
    const auto b = std::from_chars(sep + 1, last, number.minor);
    if (a.ec != std::errc() || a.ptr != sep || b.ec != std::errc() || b.ptr != last)
        return std::nullopt;
    return number;
}

MountTable MountTable::parse(std::string_view text)
{
    MountTable table;
    table.m_entries = parseWithLibmount(text);
    return table;
}

MountTable MountTable::read(const std::filesystem::path& mountInfoFile)
{
    std::string text;
    if (!readSmallFile(mountInfoFile, text))
        return {};
    return parse(text);
}

// Walks in kernel order. The first entry with root "/" wins at once, and otherwise the first bind
// mount seen is kept. For example, entries with root "/sub" and then "/" return the second.
const MountEntry* MountTable::findDevice(DeviceNumber device) const
{
    const MountEntry* bindMount = nullptr;
    for (const auto& entry : m_entries) {
        if (entry.device != device)
            continue;
        if (entry.root == "/")
            return &entry;
        if (!bindMount)
            bindMount = &entry;
    }
    return bindMount;
}

// Keeps the containing entry with the most path components, and the later one on a tie (>=). So
// "/media/cd" (3 components) beats "/" (1), and a second mount on the same point beats the first.
const MountEntry* MountTable::findHolding(const std::filesystem::path& path) const
{
    const MountEntry* holder = nullptr;
    std::size_t holderDepth = 0;
    for (const auto& entry : m_entries) {
        const std::filesystem::path mountPoint(entry.mountPoint);
        if (!pathIsWithin(path, mountPoint))
            continue;
        const auto depth = static_cast<std::size_t>(std::distance(mountPoint.begin(), mountPoint.end()));
        if (!holder || depth >= holderDepth) {
            holder = &entry;
            holderDepth = depth;
        }
    }
    return holder;
}

bool pathIsWithin(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    // Normalization is purely lexical and follows no links, so "/media/cd/../cd/x" counts as
    // within "/media/cd".
    const auto p = path.lexically_normal();
    const auto f = folder.lexically_normal();
    auto pi = p.begin();
    for (auto fi = f.begin(); fi != f.end(); ++fi) {
        if (fi->empty())
            continue; // the trailing separator of "/media/cd/"
        if (pi == p.end() || *pi != *fi)
            return false;
        ++pi;
    }
    return true;
}

// Each read is capped so the text never passes the limit. An interrupted read is retried. Any
// other read error ends the loop with what was read so far, and the result is still true.
bool readSmallFile(const std::filesystem::path& file, std::string& text, std::size_t limit)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    text.clear();
    char buffer[8192];
    while (text.size() < limit) {
        const auto n = ::read(fd, buffer, std::min(sizeof buffer, limit - text.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace qb::platform
