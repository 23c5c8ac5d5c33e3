// HTML export of a catalog of 1,000,000 tree nodes in 200 discs, against
// copying the exported folder with `cp -r` in the same run. The bar: the
// export takes at most three times as long as the copy. Each side is timed
// several times and the best run counts; the ratio is the last line, and
// the exit status is 1 when the bar is missed.
#include "SampleCatalog.h"
#include "features/reports/HtmlExport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int Discs = 200;
constexpr int NodesPerDisc = 5000;
constexpr int Rounds = 5;
constexpr double Bar = 3.0;

double bestSeconds(const std::function<void()>& prepare, const std::function<void()>& work)
{
    double best = 1e9;
    for (int i = 0; i < Rounds; ++i) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

std::uintmax_t folderBytes(const fs::path& folder)
{
    std::uintmax_t bytes = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            bytes += entry.file_size();
    return bytes;
}

} // namespace

int main()
{
    const fs::path root = fs::temp_directory_path() / ("qb-bench-html-" + std::to_string(::getpid()));
    const fs::path site = root / "site";
    const fs::path copy = root / "copy";
    fs::create_directories(root);

    const auto catalog = qb::test::makeLargeCatalog(Discs, NodesPerDisc);
    qb::features::HtmlExportOptions options;
    options.imagesFolder = qb::features::htmlImagesFolder({});
    bool complete = true;
    const double exportSeconds =
        bestSeconds([&] { fs::remove_all(site); },
                    [&] {
                        qb::model::Progress quiet;
                        complete = qb::features::HtmlExport(catalog, options).run(site, quiet).complete();
                    });
    const std::string command = "cp -r '" + site.string() + "' '" + copy.string() + "'";
    int copyStatus = 0;
    const double copySeconds =
        bestSeconds([&] { fs::remove_all(copy); }, [&] { copyStatus = std::system(command.c_str()); });

    std::printf("nodes            %zu in %d discs\n", catalog.nodeCount(), Discs);
    std::printf("site             %.1f MB\n", static_cast<double>(folderBytes(site)) / 1e6);
    std::printf("export-html      %.3f s%s\n", exportSeconds, complete ? "" : " (INCOMPLETE)");
    std::printf("cp -r            %.3f s%s\n", copySeconds, copyStatus == 0 ? "" : " (FAILED)");
    const double ratio = exportSeconds / copySeconds;
    std::printf("ratio            %.2f (bar %.1f)\n", ratio, Bar);
    fs::remove_all(root);
    return complete && copyStatus == 0 && ratio <= Bar ? 0 : 1;
}
