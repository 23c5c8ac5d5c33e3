// Duplicates over 1,000,000 files (100 discs of 10,000 files, every tenth
// file on two discs) against `sort` of a file of their sizes and names, and
// a scan of 2,000 files of 64 KiB with and without checksums against `cat`
// of the same files to /dev/null. The ratios are printed at the end.
#include "features/facts/DuplicateFiles.h"
#include "model/Progress.h"
#include "scan/DiscScanner.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 100 discs of 10,000 files give the 1,000,000 files.
constexpr int Discs = 100;
constexpr int FilesPerDisc = 10'000;

// facts[d] holds the sizes of disc d of collection 0, in the same order as that disc's tree.
struct Catalog
{
    qb::model::Catalog catalog;
    std::vector<std::shared_ptr<const qb::model::DiscFacts>> facts;
};

const Catalog& bigCatalog()
{
    static const Catalog made = [] {
        Catalog c;
        c.catalog.addDiscCollection("Software");
        for (int d = 0; d < Discs; ++d) {
            qb::model::DiscTree tree;
            qb::model::DiscFacts facts(FilesPerDisc, false);
            for (int f = 0; f < FilesPerDisc; ++f) {
                // On odd discs every tenth file copies the name and size of the same file on the
                // disc before: for d = 3 and f = 20, owner 2 gives "file-2-20" with size 1000 +
                // 20,000 + 20 = 21,020, the same as on disc 2.
                const bool shared = f % 10 == 0 && d % 2 == 1; // the same as on the disc before
                const int owner = shared ? d - 1 : d;
                tree.append(qb::model::DiscTree::None,
                            "file-" + std::to_string(owner) + "-" + std::to_string(f), 3, 3);
                // The size 1000 + owner × 10,000 + f is distinct for each owner and file, so only
                // the shared files collide.
                facts.set(f, 1000 + static_cast<std::uint64_t>(owner * FilesPerDisc + f), 0);
            }
            tree.finish();
            qb::model::Disc disc;
            disc.name = "disc " + std::to_string(d);
            disc.tree = std::move(tree);
            c.catalog.collection(0).discs.push_back(std::move(disc));
            c.facts.push_back(std::make_shared<const qb::model::DiscFacts>(std::move(facts)));
        }
        return c;
    }();
    return made;
}

fs::path benchFolder()
{
    static const fs::path folder = [] {
        const fs::path f = fs::temp_directory_path() / "qb-bench-facts";
        // Leftovers from an earlier run are cleared before the folder is built.
        fs::remove_all(f);
        fs::create_directories(f / "disc");
        // One line per file with the same size and name the duplicate finder sees, 1,000,000 lines
        // in all, as input for sort.
        std::ofstream list(f / "list.txt");
        const auto& c = bigCatalog();
        for (int d = 0; d < Discs; ++d) {
            const auto& tree = c.catalog.collection(0).discs[static_cast<std::size_t>(d)].tree;
            for (int i = 0; i < FilesPerDisc; ++i)
                list << c.facts[static_cast<std::size_t>(d)]->bytes(i) << ' ' << tree.name(i) << '\n';
        }
        const std::string block(64 * 1024, 'x');
        // Each file is 64 KiB plus its index, so the files differ in content and length.
        for (int i = 0; i < 2000; ++i)
            std::ofstream(f / "disc" / ("f" + std::to_string(i))) << block << i;
        return f;
    }();
    return folder;
}

// The last iteration's wall time per name, read by main to print the ratios.
std::map<std::string, double> seconds;

// The time includes starting the shell; a failing command is flagged but its time is still
// recorded.
void timeShell(benchmark::State& state, const std::string& name, const std::string& command)
{
    for (auto _ : state) {
        const auto start = Clock::now();
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("the command failed");
        seconds[name] = std::chrono::duration<double>(Clock::now() - start).count();
    }
}

void BM_SortSizesAndNames(benchmark::State& state)
{
    const fs::path f = benchFolder();
    timeShell(state, "sort", "sort " + (f / "list.txt").string() + " > /dev/null");
}
BENCHMARK(BM_SortSizesAndNames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Duplicates(benchmark::State& state)
{
    const auto& c = bigCatalog();
    // Hands out the prebuilt facts of disc d; the collection argument is ignored.
    const qb::features::FactsLoader loader = [&c](std::size_t, std::size_t d) { return c.facts[d]; };
    for (auto _ : state) {
        // Timed with the same steady clock as the shell commands, so the printed ratio compares
        // like with like.
        const auto start = Clock::now();
        const auto groups =
            qb::features::findDuplicateFiles(c.catalog, loader, qb::features::DuplicateKey::Auto);
        seconds["duplicates"] = std::chrono::duration<double>(Clock::now() - start).count();
        // Each of the 50 odd discs shares 1,000 files with the disc before: 100 / 2 × 10,000 / 10
        // = 50,000 groups.
        if (groups.size() != static_cast<std::size_t>(Discs / 2 * FilesPerDisc / 10))
            state.SkipWithError("wrong number of groups");
    }
}
BENCHMARK(BM_Duplicates)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CatFiles(benchmark::State& state)
{
    const fs::path f = benchFolder();
    timeShell(state, "cat", "cat " + (f / "disc").string() + "/* > /dev/null");
}
BENCHMARK(BM_CatFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

void scanWith(benchmark::State& state, bool checksums, const char* name)
{
    const fs::path f = benchFolder();
    qb::scan::ScanOptions options;
    options.checksums = checksums;
    qb::model::Progress quiet;
    for (auto _ : state) {
        const auto start = Clock::now();
        const auto result = qb::scan::DiscScanner(options).scan(f / "disc", 0, 0, f / "work", quiet);
        seconds[name] = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(result.tree.size());
    }
}
void BM_ScanWithoutChecksums(benchmark::State& state)
{
    scanWith(state, false, "scan");
}
void BM_ScanWithChecksums(benchmark::State& state)
{
    scanWith(state, true, "scan --checksums");
}
BENCHMARK(BM_ScanWithoutChecksums)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ScanWithChecksums)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Both names are checked first because operator[] would insert a zero for a benchmark filtered
    // out of the run and the ratio would divide by it.
    if (seconds.count("sort") && seconds.count("duplicates"))
        std::printf("duplicates / sort: %.2f (bar 2.0)\n", seconds["duplicates"] / seconds["sort"]);
    if (seconds.count("cat") && seconds.count("scan --checksums"))
        std::printf("scan --checksums / cat: %.2f (bar 1.2)\n", seconds["scan --checksums"] / seconds["cat"]);
    // Removed at the end, so the next run builds the folder again.
    fs::remove_all(fs::temp_directory_path() / "qb-bench-facts");
    return 0;
}
