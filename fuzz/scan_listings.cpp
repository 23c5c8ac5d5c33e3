// RAR, LHA and CAB listings through libarchive, and description text, over
// arbitrary bytes; the first byte picks the reader.
#include "scan/ByteSource.h"
#include "scan/DescriptionReader.h"
#include "scan/LibArchiveListing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    qb::scan::MemorySource source({data + 1, size - 1});
    switch (data[0] % 4) {
    case 0:
        qb::scan::LibArchiveListing::listRar(source);
        break;
    case 1:
        qb::scan::LibArchiveListing::listLha(source);
        break;
    case 2:
        qb::scan::LibArchiveListing::listCab(source);
        break;
    default:
        for (const auto& line : qb::scan::DescriptionReader::read(source))
            if (line.size() > 256)
                __builtin_trap();
    }
    return 0;
}
