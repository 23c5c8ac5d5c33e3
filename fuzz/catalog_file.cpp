// Feeds arbitrary bytes to the catalog file reader: it must either return a
// catalog or raise ReadError; the trees it returns, which borrow their
// records from the bytes and build their links when first walked, must walk
// whole, and the catalog must write out.
#include "storage/CatalogFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const auto catalog = qb::storage::CatalogFile::parse({data, size});
        std::size_t names = 0;
        for (const auto& collection : catalog.collections())
            for (const auto& disc : collection.discs)
                for (qb::model::DiscTree::Index i = 0; i < disc.tree.size(); ++i)
                    names +=
                        disc.tree.name(i).size() + static_cast<std::size_t>(disc.tree.node(i).subtreeSize);
        (void)qb::storage::CatalogFile::serialize(catalog);
        if (names == static_cast<std::size_t>(-1))
            return 1;
    } catch (const qb::storage::ReadError&) {
    }
    return 0;
}
