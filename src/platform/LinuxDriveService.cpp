/*
 * Answers the DriveService questions from files under a chosen root that stands in for /. A drive
 * is named by its device node; its sysfs block folder gives the device number, which links it to
 * mount table entries and through them to its mount point, state and label. Sysfs files and the
 * mount table are read afresh on each call. Ejecting goes through the MediumEjector, and media
 * watching prefers udev and falls back to mountinfo.
 */
#include "platform/LinuxDriveService.h"

#include "platform/DriveName.h"
#include "platform/MountInfoWatcher.h"
#include "platform/UdevMediaWatcher.h"
#include "platform/VolumeLabel.h"

#include <algorithm>
#include <charconv>

namespace qb::platform {

namespace fs = std::filesystem;

namespace {

// The kernel names optical drives sr0, sr1, ...; the number orders them.
std::optional<unsigned> opticalDriveNumber(const std::string& kernelName)
{
    // Accepts only "sr" followed by decimal digits to the end, so "sr", "sda" and "sr1a" are
    // rejected. The number orders drives, so sr2 comes before sr10.
    if (kernelName.size() < 3 || kernelName.compare(0, 2, "sr") != 0)
        return std::nullopt;
    unsigned number = 0;
    const char* first = kernelName.data() + 2;
    const char* last = kernelName.data() + kernelName.size();
    const auto result = std::from_chars(first, last, number);
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return number;
}

std::optional<std::string> readLine(const fs::path& file)
{
    std::string text;
    if (!readSmallFile(file, text, 4096))
        return std::nullopt;
    // Drops the one newline sysfs ends a value with.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// One identification field as the device holds it: the sysfs file shows the
// field's bytes up to its width and up to a zero byte, so a shorter text
// means the field ended with zeros.
std::optional<std::string> identificationField(const fs::path& file, std::size_t width)
{
    auto text = readLine(file);
    if (!text)
        return std::nullopt;
    // Pads with zero bytes to the field's width, so the joined text keeps the 8, 16 and 4 byte
    // widths driveNameFromIdentification expects; a zero ends the name there.
    text->resize(width, '\0');
    return text;
}

// udev writes unsafe characters of a label link as \xNN.
std::string decodeUdevName(const std::string& name)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        unsigned value = 0;
        // Needs four characters from i: a backslash, 'x' and two hex digits, so a\x20b becomes "a
        // b". Anything that does not parse is copied as it stands.
        if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
            const auto r = std::from_chars(name.data() + i + 2, name.data() + i + 4, value, 16);
            if (r.ec == std::errc() && r.ptr == name.data() + i + 4) {
                out.push_back(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        out.push_back(name[i]);
    }
    return out;
}

// A drive that does not identify itself keeps its kernel name, so that it
// can still be chosen.
std::string driveName(const fs::path& folder, const std::string& kernelName)
{
    const auto vendor = identificationField(folder / "device" / "vendor", 8);
    const auto model = identificationField(folder / "device" / "model", 16);
    const auto revision = identificationField(folder / "device" / "rev", 4);
    // Any unreadable field, or a name that comes out empty, falls back to the kernel name such as
    // sr0.
    if (!vendor || !model || !revision)
        return kernelName;
    const auto name = driveNameFromIdentification(*vendor + *model + *revision);
    return name.empty() ? kernelName : name;
}

bool canList(const fs::path& folder)
{
    std::error_code ec;
    // The non-throwing constructor: a folder that cannot be opened sets ec instead.
    fs::directory_iterator it(folder, ec);
    return !ec;
}

} // namespace

LinuxDriveService::LinuxDriveService(fs::path systemRoot, std::unique_ptr<MediumEjector> ejector)
    : m_root(std::move(systemRoot)), m_ejector(std::move(ejector))
{
}

std::vector<DriveInfo> LinuxDriveService::listDrives() const
{
    std::vector<std::pair<unsigned, std::string>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(system("/sys/block"), ec)) {
        const auto kernelName = entry.path().filename().string();
        if (const auto number = opticalDriveNumber(kernelName))
            found.emplace_back(*number, kernelName);
    }
    // Pairs sort by drive number first, giving the sr0, sr1, ... sr10 order.
    std::sort(found.begin(), found.end());

    std::vector<DriveInfo> drives;
    for (const auto& [number, kernelName] : found) {
        const auto folder = system("/sys/block") / kernelName;
        drives.push_back({driveName(folder, kernelName), "/dev/" + kernelName});
    }
    return drives;
}

std::optional<fs::path> LinuxDriveService::root(const DriveInfo& drive) const
{
    const auto number = deviceNumber(drive);
    if (!number)
        return std::nullopt;
    // The mount is found by the device number read from sysfs, not by the node path.
    const auto table = mounts();
    const auto* mount = table.findDevice(*number);
    if (!mount)
        return std::nullopt;
    return system(mount->mountPoint);
}

DriveState LinuxDriveService::state(const DriveInfo& drive) const
{
    if (const auto folder = root(drive))
        return canList(*folder) ? DriveState::Readable : DriveState::Unreadable;
    // For an unmounted drive, a size above zero sectors means a medium is present.
    return hasMedium(drive) ? DriveState::NotMounted : DriveState::NoMedium;
}

std::string LinuxDriveService::volumeLabel(const DriveInfo& drive) const
{
    const auto folder = root(drive);
    // No label is given unless the medium is mounted and its folder can be listed.
    if (!folder || !canList(*folder))
        return {};
    if (auto label = readVolumeLabel(system(drive.device)))
        return *label;
    // The device node may not be readable by the user; udev's label links
    // and the folder the desktop named after the label still tell it.
    if (auto label = labelFromUdevLinks(drive); !label.empty())
        return label;
    return folder->filename().string();
}

std::string LinuxDriveService::labelFromUdevLinks(const DriveInfo& drive) const
{
    const auto deviceName = fs::path(drive.device).filename();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(system("/dev/disk/by-label"), ec)) {
        std::error_code linkError;
        const auto target = fs::read_symlink(entry.path(), linkError);
        // A link whose target ends in this drive's node name, such as ../../sr0 for /dev/sr0,
        // gives the label.
        if (!linkError && target.filename() == deviceName)
            return decodeUdevName(entry.path().filename().string());
    }
    return {};
}

bool LinuxDriveService::eject(const DriveInfo& drive)
{
    if (const auto number = deviceNumber(drive)) {
        const auto table = mounts();
        const auto& entries = table.entries();
        // Later mounts may sit on top of earlier ones: undo them first.
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (it->device != *number)
                continue;
            // The first failed unmount stops the eject before the tray is opened.
            if (!m_ejector->unmount(system(it->mountPoint), system(drive.device)))
                return false;
        }
    }
    // A drive whose device number cannot be read skips unmounting and only opens the tray.
    return m_ejector->openTray(system(drive.device));
}

bool LinuxDriveService::ejectMediumHolding(const fs::path& folder)
{
    const auto normal = folder.lexically_normal();
    if (!normal.is_absolute() || !pathIsWithin(normal, m_root))
        return false;
    // Rebases the folder onto / to match mount points as mountinfo lists them: with root /tmp/t,
    // /tmp/t/media/cd/a becomes /media/cd/a.
    const auto asSeen = fs::path("/") / normal.lexically_relative(m_root.lexically_normal());
    const auto table = mounts();
    const auto* holder = table.findHolding(asSeen.lexically_normal());
    if (!holder)
        return false;
    // A mount on a device that is not a listed optical drive matches none and gives false.
    for (const auto& drive : listDrives()) {
        if (deviceNumber(drive) == holder->device)
            return eject(drive);
    }
    return false;
}

std::unique_ptr<MediaChangeWatcher> LinuxDriveService::watchMediaChanges() const
{
    std::vector<DeviceNumber> devices;
    for (const auto& drive : listDrives())
        if (const auto number = deviceNumber(drive))
            devices.push_back(*number);
    // When udev cannot be watched and create gives none, mountinfo is watched for the same device
    // numbers.
    if (auto udev =
            UdevMediaWatcher::create(system("/run/udev/control"), system("/proc/self/mountinfo"), devices))
        return udev;
    return std::make_unique<MountInfoWatcher>(system("/proc/self/mountinfo"), std::move(devices));
}

fs::path LinuxDriveService::system(const fs::path& absolute) const
{
    // relative_path drops the leading slash, since appending an absolute path would replace
    // m_root. With root /tmp/t, /sys/block becomes /tmp/t/sys/block.
    return m_root / absolute.relative_path();
}

fs::path LinuxDriveService::blockFolder(const DriveInfo& drive) const
{
    return system("/sys/block") / fs::path(drive.device).filename();
}

std::optional<DeviceNumber> LinuxDriveService::deviceNumber(const DriveInfo& drive) const
{
    const auto text = readLine(blockFolder(drive) / "dev");
    return text ? parseDeviceNumber(*text) : std::nullopt;
}

bool LinuxDriveService::hasMedium(const DriveInfo& drive) const
{
    const auto text = readLine(blockFolder(drive) / "size");
    std::uint64_t sectors = 0;
    // An unreadable or unparsable size counts as no medium.
    if (!text || std::from_chars(text->data(), text->data() + text->size(), sectors).ec != std::errc())
        return false;
    return sectors > 0;
}

MountTable LinuxDriveService::mounts() const
{
    return MountTable::read(system("/proc/self/mountinfo"));
}

} // namespace qb::platform
