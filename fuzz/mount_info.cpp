// The mount table as the scan reads it to tell the kernel's file systems:
// any text gives a table whose look-ups answer, never a crash.
#include "scan/KernelFileSystems.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <sys/sysmacros.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto table = qb::scan::KernelFileSystems::fromMountInfo(text);
    for (unsigned minor = 0; minor < 64; ++minor)
        (void)table.listOnly(makedev(0, minor), -1);
    return 0;
}
