// Load, search and save of catalogs of 1,000,000 and 10,000,000 tree nodes
// in 200 discs, each against commands over the same bytes in the same run:
// reading the file's bytes alone, `sha1sum` of the file and `grep -ciF` over
// a file of the same names (its output goes to a pipe: GNU grep stops at the
// first match when it writes to /dev/null). The argument of each benchmark
// is the number of nodes per disc. Counters: the file size, bytes held per
// node after loading, and the peak resident size of the process.
#include "SampleCatalog.h"
#include "features/search/Search.h"
#include "platform/SystemMemory.h"
#include "storage/CatalogFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

constexpr int Discs = 200;
constexpr const char* Key = "_4321"; // about 2,000 hits in 10,000,000 names

const fs::path& benchFile(int nodesPerDisc)
{
    static std::map<int, fs::path> files;
    auto found = files.find(nodesPerDisc);
    if (found != files.end())
        return found->second;
    const auto path =
        fs::temp_directory_path() / ("qb-bench-catalog-" + std::to_string(nodesPerDisc) + ".sav");
    auto catalog = qb::test::makeLargeCatalog(Discs, nodesPerDisc);
    qb::storage::CatalogFile::save(catalog, path);
    return files.emplace(nodesPerDisc, path).first->second;
}

const fs::path& namesFile(int nodesPerDisc)
{
    static std::map<int, fs::path> files;
    auto found = files.find(nodesPerDisc);
    if (found != files.end())
        return found->second;
    const auto path = fs::temp_directory_path() / ("qb-bench-names-" + std::to_string(nodesPerDisc) + ".txt");
    const auto catalog = qb::storage::CatalogFile::load(benchFile(nodesPerDisc));
    std::ofstream out(path, std::ios::binary);
    for (const auto& disc : catalog.collection(0).discs)
        for (int i = 0; i < disc.tree.size(); ++i)
            out << disc.tree.name(i) << '\n';
    return files.emplace(nodesPerDisc, path).first->second;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs a shell command per iteration; wall time is the figure, its own
// processor time the counter childCpuMs.
void runCommand(benchmark::State& state, const std::string& command)
{
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            state.SkipWithError("the command did not run");
            break;
        }
        char line[256];
        while (std::fgets(line, sizeof line, pipe) != nullptr) {
        }
        pclose(pipe);
    }
    state.counters["childCpuMs"] =
        (childCpuSeconds() - cpuBefore) * 1e3 /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_ReadBytesOnly(benchmark::State& state)
{
    const auto& path = benchFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes(fs::file_size(path));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["fileMB"] = static_cast<double>(fs::file_size(path)) / 1e6;
}

void BM_Sha1sum(benchmark::State& state)
{
    runCommand(state, "sha1sum '" + benchFile(static_cast<int>(state.range(0))).string() + "'");
}

void BM_GrepNames(benchmark::State& state)
{
    runCommand(state, std::string("grep -ciF '") + Key + "' '" +
                          namesFile(static_cast<int>(state.range(0))).string() + "'");
}

// What `quillerbrooke-cli info` does: load and count (trees are built only
// when walked).
void BM_Load(benchmark::State& state)
{
    const auto& path = benchFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto catalog = qb::storage::CatalogFile::load(path);
        benchmark::DoNotOptimize(catalog.nodeCount());
    }
    state.counters["peakMB"] = peakResidentMegabytes();
}

// Load, then walk every tree once (what a search over all discs costs).
void BM_LoadAndBuildTrees(benchmark::State& state)
{
    const auto& path = benchFile(static_cast<int>(state.range(0)));
    double bytesPerNode = 0;
    for (auto _ : state) {
        auto catalog = qb::storage::CatalogFile::load(path);
        std::size_t held = 0;
        for (const auto& disc : catalog.collection(0).discs) {
            benchmark::DoNotOptimize(disc.tree.node(disc.tree.size() - 1));
            held += disc.tree.memoryBytes();
        }
        bytesPerNode = static_cast<double>(held) / static_cast<double>(catalog.nodeCount());
    }
    state.counters["bytesPerNodeBeyondFile"] = bytesPerNode;
    state.counters["peakMB"] = peakResidentMegabytes();
}

// The load as the window runs it: a text for every disc and list, and a
// cancel check after each.
class CountingProgress final : public qb::model::Progress
{
public:
    void setStep(std::int64_t step) override { last = step; }
    void setText(std::string_view text) override { textBytes += text.size(); }
    std::int64_t last = 0;
    std::size_t textBytes = 0;
};

void BM_LoadWithProgress(benchmark::State& state)
{
    const auto& path = benchFile(static_cast<int>(state.range(0)));
    qb::storage::LoadOptions options;
    options.stepText = [](const qb::storage::CatalogStep& step) {
        return "Load catalog - " + std::string(step.collection) + " , CD - " + std::string(step.name);
    };
    for (auto _ : state) {
        CountingProgress progress;
        auto catalog = qb::storage::CatalogFile::load(path, options, nullptr, &progress);
        benchmark::DoNotOptimize(catalog);
        benchmark::DoNotOptimize(progress.textBytes);
    }
}

// What `quillerbrooke-cli search` does: load, then search the names.
void BM_LoadAndSearch(benchmark::State& state)
{
    const auto& path = benchFile(static_cast<int>(state.range(0)));
    const qb::features::SearchRequest request{Key, std::nullopt, false, false};
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto catalog = qb::storage::CatalogFile::load(path);
        const auto result = qb::features::Search(catalog).run(request);
        hits = result.discHits.size();
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.counters["peakMB"] = peakResidentMegabytes();
}

// Serialise, read back, write, flush and rename.
void BM_Save(benchmark::State& state)
{
    auto catalog = qb::storage::CatalogFile::load(benchFile(static_cast<int>(state.range(0))));
    const auto out = fs::temp_directory_path() / "qb-bench-catalog-out.sav";
    for (auto _ : state)
        qb::storage::CatalogFile::save(catalog, out);
    fs::remove(out);
    state.counters["peakMB"] = peakResidentMegabytes();
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(5);
}

} // namespace

BENCHMARK(BM_ReadBytesOnly)->Apply(sizes);
BENCHMARK(BM_Sha1sum)->Apply(sizes)->UseRealTime();
BENCHMARK(BM_GrepNames)->Apply(sizes)->UseRealTime();
BENCHMARK(BM_Load)->Apply(sizes);
BENCHMARK(BM_LoadAndBuildTrees)->Apply(sizes);
BENCHMARK(BM_LoadWithProgress)->Apply(sizes);
BENCHMARK(BM_LoadAndSearch)->Apply(sizes);
BENCHMARK(BM_Save)->Apply(sizes);
int main(int argc, char** argv)
{
    // As the programs do.
    qb::platform::useSystemMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
