// The CSV reader over arbitrary bytes.
#include "SheetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qb::fuzz::checkImport(qb::features::SheetFormat::Csv, {data, size});
    return 0;
}
