// Save and load of a catalog of 1,000,000 tree nodes in 200 discs, against
// reading the same file's bytes alone. Counters: the file size, bytes held
// per node after loading, and the peak resident size of the process.
#include "SampleCatalog.h"
#include "storage/CatalogFile.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>

namespace {

constexpr int Discs = 200;
constexpr int NodesPerDisc = 5000;

const std::filesystem::path& benchFile()
{
    static const std::filesystem::path path = [] {
        auto p = std::filesystem::temp_directory_path() / "qb-bench-catalog.sav";
        auto catalog = qb::test::makeLargeCatalog(Discs, NodesPerDisc);
        qb::storage::CatalogFile::save(catalog, p);
        return p;
    }();
    return path;
}

double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_ReadBytesOnly(benchmark::State& state)
{
    const auto& path = benchFile();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes(std::filesystem::file_size(path));
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

void BM_Load(benchmark::State& state)
{
    const auto& path = benchFile();
    double bytesPerNode = 0;
    for (auto _ : state) {
        auto catalog = qb::storage::CatalogFile::load(path);
        std::size_t held = 0, names = 0;
        for (const auto& disc : catalog.collection(0).discs) {
            held += disc.tree.memoryBytes();
            for (int i = 0; i < disc.tree.size(); ++i)
                names += disc.tree.name(i).size();
        }
        bytesPerNode = static_cast<double>(held - names) / static_cast<double>(catalog.nodeCount());
        benchmark::DoNotOptimize(catalog);
    }
    state.counters["bytesPerNodeBeyondText"] = bytesPerNode;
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
    const auto& path = benchFile();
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

void BM_Save(benchmark::State& state)
{
    auto catalog = qb::storage::CatalogFile::load(benchFile());
    const auto out = std::filesystem::temp_directory_path() / "qb-bench-catalog-out.sav";
    for (auto _ : state)
        qb::storage::CatalogFile::save(catalog, out);
    std::filesystem::remove(out);
    state.counters["peakMB"] = peakResidentMegabytes();
}

} // namespace

BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWithProgress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
