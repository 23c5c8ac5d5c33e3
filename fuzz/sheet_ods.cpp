// The .ods reader: a whole file when the input is a zip ("PK"), else a file
// whose content.xml is the input.
#include "SheetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using qb::features::SheetFormat;
    if (size >= 2 && data[0] == 'P' && data[1] == 'K') {
        qb::fuzz::checkImport(SheetFormat::Ods, {data, size});
        return 0;
    }
    const std::vector<std::uint8_t> zip =
        qb::fuzz::storedZip({{"content.xml", {reinterpret_cast<const char*>(data), size}}});
    qb::fuzz::checkImport(SheetFormat::Ods, zip);
    return 0;
}
