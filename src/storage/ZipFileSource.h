#pragma once

#include <filesystem>
#include <zip.h>

namespace qb::storage {

// A libzip source over one archive file that commits like our other saves:
// the new archive is written to a fresh file in the same folder, flushed to
// disk, given the old file's permissions and renamed over it, and the folder
// is flushed too. libzip's own file source renames without flushing.
//
// An archive left without members is written as an empty ZIP file instead of
// being deleted, so the file stays where its callers expect it.
//
// Returns nullptr (with error set) when the source cannot be made.
zip_source_t* createZipFileSource(const std::filesystem::path& path, zip_error_t* error);

} // namespace qb::storage
