/*
 * Decides whether two paths name one file: when both stat, device and inode decide, so links and
 * other spellings of one file match; otherwise spellings are compared.
 */
#include "document/SamePath.h"

#include <sys/stat.h>

namespace qb::document {

bool samePath(const std::filesystem::path& a, const std::filesystem::path& b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    const bool hasA = ::stat(a.c_str(), &sa) == 0;
    const bool hasB = ::stat(b.c_str(), &sb) == 0;
    if (hasA && hasB)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    // An existing file never equals a missing one, whatever the spellings.
    if (hasA != hasB)
        return false;
    std::error_code ec;
    const auto absA = std::filesystem::absolute(a, ec).lexically_normal();
    const auto absB = std::filesystem::absolute(b, ec).lexically_normal();
    return absA.native() == absB.native();
}

} // namespace qb::document
