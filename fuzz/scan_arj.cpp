// The ARJ header reader over arbitrary bytes.
#include "scan/ArjListing.h"
#include "scan/ByteSource.h"

#include <cstddef>
#include <cstdint>

// The harness runs the ARJ listing once per input; no exception is caught, so any throw ends the
// run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qb::scan::MemorySource source({data, size});
    const auto lines = qb::scan::ArjListing::list(source);
    // Any input, even empty or damaged, must list at least one line; an empty result traps.
    if (lines.empty())
        __builtin_trap();
    return 0;
}
