#pragma once

#include <string>
#include <string_view>

namespace qb::platform {

// The shown name of a drive from its identification bytes: vendor (8),
// product (16) and revision (4), space padded as the device reports them.
// The name ends early at a zero byte, and loses its last character when that
// is not a letter or digit (one character only, so "ABC  " becomes "ABC ").
std::string driveNameFromIdentification(std::string_view identification);

} // namespace qb::platform
