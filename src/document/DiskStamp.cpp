/*
 * Records a file's identity, size and modification time from stat, so that two stamps compare
 * equal only when all five fields do.
 */
#include "document/DiskStamp.h"

#include <sys/stat.h>

namespace qb::document {

std::optional<DiskStamp> DiskStamp::of(const std::filesystem::path& path)
{
    struct stat st
    {
    };
    // stat follows symbolic links, so the stamp describes the target.
    if (::stat(path.c_str(), &st) != 0)
        return std::nullopt;
    DiskStamp stamp;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::uint64_t>(st.st_size);
    stamp.modifiedSeconds = static_cast<std::int64_t>(st.st_mtim.tv_sec);
    stamp.modifiedNanoseconds = static_cast<std::int64_t>(st.st_mtim.tv_nsec);
    return stamp;
}

} // namespace qb::document
