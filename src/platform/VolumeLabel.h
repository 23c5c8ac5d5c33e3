#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qb::platform {

// The volume label of the file system on a CD/DVD device or image file, read
// from its volume descriptors (2048-byte sectors). A UDF label is preferred
// (it is what the medium shows when mounted as UDF), then the Joliet label,
// then the ISO 9660 volume identifier; the first one that is not blank wins.
// Trailing spaces are removed; UDF and Joliet labels come back as UTF-8, the
// ISO 9660 one as its bytes.
//
// None when the file cannot be read or holds neither file system; an empty
// string for a file system without a label.
std::optional<std::string> readVolumeLabel(const std::filesystem::path& deviceOrImage);

} // namespace qb::platform
