// Text search over the description texts and archive listings of 100,000
// discs (or QB_BENCH_DISCS): each disc has a description of ten lines and an
// archive listing of ten members. Measured: reading every member once (the
// floor a build is compared with), building the index from nothing, and
// searches for a rare and a common word in the built index. The container
// and the index are kept in $TMPDIR/qb-bench-textindex-<discs>/ so that
// reruns start at once.

#include "features/search/StoredTexts.h"
#include "features/search/TextIndex.h"
#include "model/ItemKey.h"
#include "model/Records.h"
#include "storage/ArchiveWriter.h"
#include "storage/ContainerIndex.h"
#include "storage/RecordCodec.h"
#include "storage/ZipArchive.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

namespace {

namespace fs = std::filesystem;
using namespace qb;

// Collections of 10,000 discs: a container's index takes at most 65,536
// discs in one collection.
constexpr int DiscsPerCollection = 10000;

int discCount()
{
    const char* text = std::getenv("QB_BENCH_DISCS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : 100000;
}

fs::path folder()
{
    return fs::temp_directory_path() / ("qb-bench-textindex-" + std::to_string(discCount()));
}

fs::path container()
{
    return folder() / "bench_ext.zip";
}

fs::path indexFile()
{
    return folder() / "index.sqlite";
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Words of release notes and file names; "quasar" is on one disc in a
// thousand, "setup" on most.
std::vector<std::uint8_t> discRecords(std::mt19937& random, int disc)
{
    static const char* const words[] = {
        "setup", "readme", "install", "driver", "music", "track", "album", "notes", "version", "final",
        "docs",  "data",   "image",   "bonus",  "live",  "remix", "demo",  "patch", "Release", "greetings"};
    auto word = [&] { return std::string(words[random() % std::size(words)]); };
    std::vector<std::string> lines;
    for (int i = 0; i < 10; ++i)
        lines.push_back(word() + " " + word() + " " + word() + " " + std::to_string(random() % 1000) + " " +
                        word() + " " + word() + "\n");
    if (disc % 1000 == 7)
        lines[3] = "the quasar release group\n";
    storage::ArchiveWriter out;
    storage::writeFileObject(out, {"[1,1]\n", "readme.nfo", 10, lines});
    std::vector<std::string> members;
    for (int i = 0; i < 10; ++i)
        members.push_back(word() + std::to_string(i) + ".dat," + word() + "\\" + word() + "," +
                          std::to_string(random() % 100000) + "\n");
    storage::writeFileObject(out, {"[1,2]\n", "setup.zip", 10, members});
    return out.take();
}

// The container, built once with the zip tool from a folder of members.
void ensureContainer()
{
    if (fs::exists(container()))
        return;
    const fs::path members = folder() / "members";
    fs::create_directories(members);
    std::mt19937 random(42);
    storage::ContainerIndex index;
    for (int d = 0; d < discCount(); ++d) {
        const int collection = d / DiscsPerCollection;
        const int disc = d % DiscsPerCollection;
        const std::string name = storage::ContainerIndex::memberName(collection, disc);
        writeBytes(members / name, discRecords(random, d));
        index.setDiscMember(collection, disc, name);
        index.setDiscCount(collection, disc + 1);
    }
    index.save(members / "data.ini");
    const std::string command =
        "cd '" + members.string() + "' && zip -q -1 -r '" + container().string() + "' .";
    if (std::system(command.c_str()) != 0)
        std::abort();
    fs::remove_all(members);
}

// The floor: every member inflated and its records read once.
void BM_ReadEveryMember(benchmark::State& state)
{
    ensureContainer();
    for (auto _ : state) {
        storage::ZipArchive zip;
        zip.open(container(), storage::ZipArchive::Mode::ReadOnly);
        std::size_t lines = 0;
        for (int i = 0; i < zip.count(); ++i) {
            const std::string bytes = zip.read(i, 1u << 30);
            for (const auto& text : features::readStoredTexts(
                     std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
                lines += text.lines.size();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.counters["discs"] = discCount();
}

void BM_BuildIndex(benchmark::State& state)
{
    ensureContainer();
    for (auto _ : state) {
        fs::remove(indexFile());
        fs::remove(indexFile().string() + "-wal");
        features::TextIndex index(indexFile());
        index.refresh(container());
        benchmark::DoNotOptimize(index.complete());
    }
    state.counters["index_MB"] = static_cast<double>(fs::file_size(indexFile())) / 1e6;
}

void BM_RefreshUnchanged(benchmark::State& state)
{
    ensureContainer();
    features::TextIndex index(indexFile());
    index.refresh(container());
    for (auto _ : state)
        index.refresh(container());
}

void search(benchmark::State& state, const char* key)
{
    ensureContainer();
    features::TextIndex index(indexFile());
    index.refresh(container());
    if (index.membersRead() != 0 && index.membersRead() != discCount())
        state.SkipWithError("the container holds fewer discs than asked for");
    std::size_t hits = 0;
    for (auto _ : state)
        hits = index.search(key).matches.size();
    state.counters["hits"] = static_cast<double>(hits);
}

void BM_SearchRareWord(benchmark::State& state)
{
    search(state, "QUASAR");
}

void BM_SearchRareMember(benchmark::State& state)
{
    search(state, "remix7.dat");
}

void BM_SearchCommonWord(benchmark::State& state)
{
    search(state, "greetings");
}

} // namespace

BENCHMARK(BM_ReadEveryMember)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(1)->MeasureProcessCPUTime();
// Opening checks the file (SQLite's quick check) before it is trusted.
void BM_OpenIndex(benchmark::State& state)
{
    ensureContainer();
    features::TextIndex(indexFile()).refresh(container());
    for (auto _ : state)
        benchmark::DoNotOptimize(features::TextIndex(indexFile()).inMemory());
}

BENCHMARK(BM_OpenIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RefreshUnchanged)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchRareMember)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchCommonWord)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
