// Feeds arbitrary bytes to the catalog file reader: it must either return a
// catalog or raise ReadError, and a catalog it returns must write out.
#include "storage/CatalogFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto catalog = qb::storage::CatalogFile::parse({data, size});
        (void)qb::storage::CatalogFile::serialize(catalog);
    } catch (const qb::storage::ReadError&) {
    }
    return 0;
}
