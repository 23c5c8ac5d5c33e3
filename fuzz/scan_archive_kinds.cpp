// tar (plain, gzip, bzip2, xz, zstd), 7z and ISO listings through libarchive
// over arbitrary bytes; the first byte picks the kind.
#include "scan/ByteSource.h"
#include "scan/LibArchiveListing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Kind = qb::scan::LibArchiveListing::Kind;
    if (size == 0)
        return 0;
    const Kind kinds[] = {Kind::Tar,    Kind::TarGz,    Kind::TarBz2, Kind::TarXz,
                          Kind::TarZst, Kind::SevenZip, Kind::Iso};
    qb::scan::MemorySource source({data + 1, size - 1});
    for (const auto& line : qb::scan::LibArchiveListing::listLikeZip(kinds[data[0] % 7], source))
        if (line.empty())
            __builtin_trap();
    return 0;
}
