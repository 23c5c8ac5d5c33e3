#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qb::platform {

// The volume label of the file system on a CD/DVD device or image file, as
// libblkid reads it: of a disc with both, the UDF label (what the medium
// shows when mounted as UDF: the logical volume identifier, else the primary
// volume's), else the Joliet label, else the ISO 9660 volume identifier.
// Trailing spaces are removed; labels come back as UTF-8.
//
// None when the file cannot be read or holds neither file system; an empty
// string for a file system without a label.
std::optional<std::string> readVolumeLabel(const std::filesystem::path& deviceOrImage);

} // namespace qb::platform
