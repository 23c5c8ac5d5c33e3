// The JSON reader of `build`: any input ends in a catalog that is written
// and read back, or in one of the reader's errors; never a crash, a hang or
// a stack overflow on deep nesting.
#include "cli/CatalogJson.h"
#include "storage/CatalogFile.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        auto catalog = qb::cli::readCatalogJson(in);
        const auto bytes = qb::storage::CatalogFile::serialize(catalog);
        qb::storage::LoadReport report;
        (void)qb::storage::CatalogFile::parse(bytes, {}, &report);
        if (report.incomplete)
            __builtin_trap(); // what build writes must read back whole
    } catch (const std::exception&) {
        // nlohmann's parse and type errors, our range checks, qb::Error
    }
    return 0;
}
