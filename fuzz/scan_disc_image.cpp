// A whole disc-image scan (tree, limits and the records of the files inside)
// over arbitrary bytes written as the image file.
#include "model/Progress.h"
#include "scan/DiscScanner.h"
#include "scan/ScanError.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& folder()
{
    static const fs::path path = [] {
        const fs::path p = fs::temp_directory_path() / ("qb-fuzz-image-" + std::to_string(::getpid()));
        fs::create_directories(p / "work");
        return p;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path image = folder() / "image.iso";
    {
        std::ofstream out(image, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    qb::model::Progress quiet;
    try {
        const auto result =
            qb::scan::DiscScanner(qb::scan::ScanOptions{}).scan(image, 0, 0, folder() / "work", quiet);
        if (result.counts.files > result.counts.totalFiles)
            __builtin_trap();
    } catch (const qb::scan::ScanError&) {
        // A damaged image is refused; that is the expected way out.
    }
    std::error_code ec;
    fs::remove(folder() / "work" / "0_0.obj", ec);
    return 0;
}
