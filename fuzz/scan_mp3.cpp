// The MP3 frame search and record line over arbitrary bytes.
#include "scan/ByteSource.h"
#include "scan/Mp3Record.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qb::scan::MemorySource source({data, size});
    const std::string line = qb::scan::Mp3Record::line("fuzz.mp3", &source);
    std::size_t fields = 0;
    for (const char c : line)
        fields += c == '~' ? 1 : 0;
    if (fields != 10)
        __builtin_trap();
    return 0;
}
