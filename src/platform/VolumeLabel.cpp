#include "platform/VolumeLabel.h"

#include <blkid/blkid.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::platform {

namespace {

struct ProbeRelease
{
    void operator()(blkid_struct_probe* probe) const { blkid_free_probe(probe); }
};

class Descriptor final
{
public:
    explicit Descriptor(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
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

// Only a device or an image file: a pipe or a character device could make
// the probe wait or read without end.
bool probeable(int fd)
{
    struct stat info
    {
    };
    return ::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode));
}

std::string trimTrailing(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0'))
        text.pop_back();
    return text;
}

} // namespace

std::optional<std::string> readVolumeLabel(const std::filesystem::path& deviceOrImage)
{
    const Descriptor fd(deviceOrImage);
    if (fd.get() < 0 || !probeable(fd.get()))
        return std::nullopt;
    const std::unique_ptr<blkid_struct_probe, ProbeRelease> probe(blkid_new_probe());
    if (!probe || blkid_probe_set_device(probe.get(), fd.get(), 0, 0) != 0)
        return std::nullopt;
    blkid_probe_enable_superblocks(probe.get(), 1);
    blkid_probe_set_superblocks_flags(probe.get(), BLKID_SUBLKS_LABEL | BLKID_SUBLKS_TYPE);
    // A hybrid disc holds both; libblkid takes UDF first.
    char udf[] = "udf";
    char iso[] = "iso9660";
    char* kinds[] = {udf, iso, nullptr};
    blkid_probe_filter_superblocks_type(probe.get(), BLKID_FLTR_ONLYIN, kinds);
    if (blkid_do_safeprobe(probe.get()) != 0)
        return std::nullopt;
    // A UDF disc whose logical volume identifier cannot be read still has
    // the primary volume's.
    for (const char* name : {"LABEL", "VOLUME_ID"}) {
        const char* label = nullptr;
        std::size_t length = 0;
        // The length counts the terminating zero.
        if (blkid_probe_lookup_value(probe.get(), name, &label, &length) == 0 && label != nullptr)
            return trimTrailing(std::string(label, length > 0 ? length - 1 : 0));
    }
    return std::string();
}

} // namespace qb::platform
