/*
 * Turns a drive's raw identification bytes into its shown name.
 */
#include "platform/DriveName.h"

namespace qb::platform {

namespace {

bool isAsciiLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

std::string driveNameFromIdentification(std::string_view identification)
{
    // Without a zero byte, find gives npos and the whole text is kept.
    std::string name(identification.substr(0, identification.find('\0')));
    if (!name.empty() && !isAsciiLetterOrDigit(name.back()))
        name.pop_back();
    return name;
}

} // namespace qb::platform
