#include "platform/VolumeLabel.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace qb::platform {

namespace {

constexpr std::size_t kSectorSize = 2048;
constexpr std::uint64_t kFirstDescriptorSector = 16;
constexpr std::uint64_t kUdfAnchorSector = 256;
// Real discs have a handful of descriptors; the cap keeps a damaged image
// from making us read the whole device.
constexpr std::uint64_t kMaxDescriptors = 64;

using Sector = std::array<std::uint8_t, kSectorSize>;

class SectorFile final
{
public:
    explicit SectorFile(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~SectorFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    SectorFile(const SectorFile&) = delete;
    SectorFile& operator=(const SectorFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }

    bool read(std::uint64_t sector, Sector& out) const
    {
        std::size_t done = 0;
        const auto offset = static_cast<off_t>(sector * kSectorSize);
        while (done < out.size()) {
            const auto n =
                ::pread(m_fd, out.data() + done, out.size() - done, offset + static_cast<off_t>(done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    int m_fd;
};

std::uint16_t le16(const Sector& s, std::size_t at)
{
    return static_cast<std::uint16_t>(s[at] | (s[at + 1] << 8));
}

std::uint32_t le32(const Sector& s, std::size_t at)
{
    return static_cast<std::uint32_t>(s[at]) | (static_cast<std::uint32_t>(s[at + 1]) << 8) |
           (static_cast<std::uint32_t>(s[at + 2]) << 16) | (static_cast<std::uint32_t>(s[at + 3]) << 24);
}

bool hasIdentifier(const Sector& s, std::string_view id)
{
    return std::memcmp(s.data() + 1, id.data(), id.size()) == 0;
}

void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string trimTrailing(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

std::string latin1ToUtf8(const std::uint8_t* bytes, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        appendUtf8(out, bytes[i]);
    return out;
}

// Big-endian UTF-16; a surrogate without its partner becomes U+FFFD.
std::string utf16BeToUtf8(const std::uint8_t* bytes, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i + 1 < count; i += 2) {
        std::uint32_t unit = static_cast<std::uint32_t>(bytes[i] << 8 | bytes[i + 1]);
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < count) {
            const std::uint32_t low = static_cast<std::uint32_t>(bytes[i + 2] << 8 | bytes[i + 3]);
            if (low >= 0xDC00 && low < 0xE000) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        appendUtf8(out, unit >= 0xD800 && unit < 0xE000 ? 0xFFFD : unit);
    }
    return out;
}

// The labels an ISO 9660 descriptor set holds, and whether a UDF volume
// recognition sequence follows it.
struct IsoScan
{
    std::optional<std::string> primary;
    std::optional<std::string> joliet;
    bool udf = false;
};

bool isJoliet(const Sector& s)
{
    // Escape sequences "%/@", "%/C" or "%/E" name the UCS-2 levels 1 to 3.
    return s[88] == '%' && s[89] == '/' && (s[90] == '@' || s[90] == 'C' || s[90] == 'E');
}

void readIsoDescriptor(const Sector& s, IsoScan& scan)
{
    constexpr std::size_t kVolumeId = 40;
    constexpr std::size_t kVolumeIdSize = 32;
    if (s[0] == 1 && !scan.primary)
        scan.primary =
            trimTrailing(std::string(reinterpret_cast<const char*>(s.data() + kVolumeId), kVolumeIdSize));
    else if (s[0] == 2 && isJoliet(s) && !scan.joliet)
        scan.joliet = trimTrailing(utf16BeToUtf8(s.data() + kVolumeId, kVolumeIdSize));
}

IsoScan scanDescriptors(const SectorFile& file)
{
    IsoScan scan;
    Sector s;
    for (auto n = kFirstDescriptorSector; n < kFirstDescriptorSector + kMaxDescriptors; ++n) {
        if (!file.read(n, s))
            break;
        if (hasIdentifier(s, "CD001")) {
            readIsoDescriptor(s, scan);
        } else if (hasIdentifier(s, "NSR02") || hasIdentifier(s, "NSR03")) {
            scan.udf = true;
        } else if (hasIdentifier(s, "TEA01")) {
            break;
        } else if (!hasIdentifier(s, "BEA01") && !hasIdentifier(s, "BOOT2") && !hasIdentifier(s, "CDW02")) {
            break;
        }
    }
    return scan;
}

// A UDF descriptor tag: its identifier, and a checksum over its other 15 bytes.
bool hasUdfTag(const Sector& s, std::uint16_t id)
{
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < 16; ++i)
        if (i != 4)
            sum = static_cast<std::uint8_t>(sum + s[i]);
    return le16(s, 0) == id && sum == s[4];
}

// A UDF "dstring": a compression id (8 or 16 bits per character) first, the
// number of used bytes (id included) in the field's last byte.
std::optional<std::string> readDString(const Sector& s, std::size_t at, std::size_t size)
{
    const std::size_t used = s[at + size - 1];
    if (used == 0)
        return std::string();
    if (used > size - 1)
        return std::nullopt;
    const std::uint8_t* chars = s.data() + at + 1;
    switch (s[at]) {
    case 8:
    case 254:
        return trimTrailing(latin1ToUtf8(chars, used - 1));
    case 16:
    case 255:
        return trimTrailing(utf16BeToUtf8(chars, used - 1));
    default:
        return std::nullopt;
    }
}

struct UdfLabels
{
    std::optional<std::string> logicalVolume;
    std::optional<std::string> primaryVolume;
};

UdfLabels readUdfLabels(const SectorFile& file)
{
    enum : std::uint16_t
    {
        kPrimaryVolume = 1,
        kAnchor = 2,
        kLogicalVolume = 6,
        kTerminator = 8
    };
    UdfLabels labels;
    Sector s;
    if (!file.read(kUdfAnchorSector, s) || !hasUdfTag(s, kAnchor))
        return labels;
    const std::uint64_t length = le32(s, 16);
    const std::uint64_t location = le32(s, 20);
    const auto count = std::min<std::uint64_t>(length / kSectorSize, kMaxDescriptors);
    for (std::uint64_t i = 0; i < count && file.read(location + i, s); ++i) {
        if (hasUdfTag(s, kTerminator))
            break;
        if (hasUdfTag(s, kLogicalVolume) && !labels.logicalVolume)
            labels.logicalVolume = readDString(s, 84, 128);
        else if (hasUdfTag(s, kPrimaryVolume) && !labels.primaryVolume)
            labels.primaryVolume = readDString(s, 24, 32);
    }
    return labels;
}

} // namespace

std::optional<std::string> readVolumeLabel(const std::filesystem::path& deviceOrImage)
{
    const SectorFile file(deviceOrImage);
    if (!file.isOpen())
        return std::nullopt;
    const auto iso = scanDescriptors(file);
    UdfLabels udf;
    if (iso.udf)
        udf = readUdfLabels(file);
    const bool recognised = iso.primary || udf.logicalVolume || udf.primaryVolume;
    if (!recognised)
        return std::nullopt;
    for (const auto& label : {udf.logicalVolume, udf.primaryVolume, iso.joliet, iso.primary})
        if (label && !label->empty())
            return label;
    return std::string();
}

} // namespace qb::platform
