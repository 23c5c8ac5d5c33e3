// The catalog reader behind a fixed, empty icon list, so that every input
// byte lands in sections 2 to 9 (a real icon list takes 100 KB and would
// make most mutations fall into pixels).
#include "storage/ArchiveWriter.h"
#include "storage/CatalogFile.h"
#include "storage/ImageListStream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::uint8_t> icons = [] {
        qb::storage::ArchiveWriter out;
        qb::storage::writeImageList(out, {});
        return out.take();
    }();
    std::vector<std::uint8_t> file(icons);
    file.insert(file.end(), data, data + size);
    try {
        const auto catalog = qb::storage::CatalogFile::parse(file);
        (void)qb::storage::CatalogFile::serialize(catalog);
    } catch (const qb::storage::ReadError&) {
    }
    return 0;
}
