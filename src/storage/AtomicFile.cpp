/*
 * Writes bytes through a ReplacementFile and commits only once the whole write has returned.
 */
#include "storage/AtomicFile.h"

#include "storage/ReplacementFile.h"

namespace qb::storage {

void writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes)
{
    ReplacementFile file(path);
    file.write(bytes);
    file.commit();
}

} // namespace qb::storage
