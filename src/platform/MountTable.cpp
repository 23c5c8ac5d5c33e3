#include "platform/MountTable.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fcntl.h>
#include <unistd.h>

namespace qb::platform {

namespace {

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const auto end = std::min(line.find(' ', pos), line.size());
        if (end > pos)
            fields.push_back(line.substr(pos, end - pos));
        pos = end + 1;
    }
    return fields;
}

// Layout: id parent major:minor root mount-point options [optional...] - type source super-options
bool parseLine(std::string_view line, MountEntry& entry)
{
    const auto fields = splitFields(line);
    if (fields.size() < 6)
        return false;
    const auto device = parseDeviceNumber(fields[2]);
    if (!device)
        return false;
    entry.device = *device;
    std::size_t dash = 6;
    while (dash < fields.size() && fields[dash] != "-")
        ++dash;
    if (dash + 2 >= fields.size())
        return false;
    entry.root = unescapeMountField(fields[3]);
    entry.mountPoint = unescapeMountField(fields[4]);
    entry.fsType = unescapeMountField(fields[dash + 1]);
    entry.source = unescapeMountField(fields[dash + 2]);
    return true;
}

bool isOctal(char c)
{
    return c >= '0' && c <= '7';
}

} // namespace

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
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto end = std::min(text.find('\n', pos), text.size());
        MountEntry entry;
        if (parseLine(text.substr(pos, end - pos), entry))
            table.m_entries.push_back(std::move(entry));
        pos = end + 1;
    }
    return table;
}

MountTable MountTable::read(const std::filesystem::path& mountInfoFile)
{
    std::string text;
    if (!readSmallFile(mountInfoFile, text))
        return {};
    return parse(text);
}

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

std::string unescapeMountField(std::string_view field)
{
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            out.push_back(static_cast<char>(value & 0xFF));
            i += 3;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

bool pathIsWithin(const std::filesystem::path& path, const std::filesystem::path& folder)
{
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
