// Search speed, each against a baseline measured in the same run:
// - names of the 1,000,000-node catalog of the catalog benchmark against
//   `grep -ciF KEY` over a file of the same names (its output goes to a pipe:
//   GNU grep stops at the first match when it writes to /dev/null);
// - MP3 record fields of a disc with 100,000 MP3 records against reading
//   those records from the container once (through the container's reader,
//   and straight into memory).
#include "features/search/Search.h"

#include "SampleCatalog.h"
#include "model/Records.h"
#include "storage/ArchiveReader.h"
#include "storage/ArchiveWriter.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"
#include "storage/StoredDetails.h"
#include "storage/ZipArchive.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using qb::features::Search;
using qb::features::SearchRequest;

constexpr int Discs = 200;
constexpr int NodesPerDisc = 5000;
constexpr int Mp3Folders = 100;
constexpr int Mp3PerFolder = 1000;
const char* const Keys[] = {"_4321", "_12", "ILE_33"}; // rare, about 22,000 hits, mixed case

const fs::path& benchFolder()
{
    static const fs::path folder = [] {
        auto p = fs::temp_directory_path() / "qb-bench-search";
        fs::remove_all(p);
        fs::create_directories(p / "work");
        return p;
    }();
    return folder;
}

const qb::model::Catalog& largeCatalog()
{
    static const auto catalog = qb::test::makeLargeCatalog(Discs, NodesPerDisc);
    return catalog;
}

const fs::path& namesFile()
{
    static const fs::path path = [] {
        const auto p = benchFolder() / "names.txt";
        std::ofstream out(p, std::ios::binary);
        for (const auto& disc : largeCatalog().collection(0).discs)
            for (int i = 0; i < disc.tree.size(); ++i)
                out << disc.tree.name(i) << '\n';
        return p;
    }();
    return path;
}

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Wall time per run; grep's own processor time is the counter grepCpuMs,
// since the benchmark's CPU column counts this process only.
void BM_GrepNames(benchmark::State& state)
{
    const std::string command =
        std::string("grep -ciF '") + Keys[state.range(0)] + "' '" + namesFile().string() + "'";
    long count = 0;
    const double cpuBefore = childCpuSeconds();
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr || std::fscanf(pipe, "%ld", &count) != 1)
            state.SkipWithError("grep did not run");
        if (pipe != nullptr)
            pclose(pipe);
    }
    state.counters["hits"] = static_cast<double>(count);
    state.counters["grepCpuMs"] =
        (childCpuSeconds() - cpuBefore) * 1e3 /
        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.SetLabel(Keys[state.range(0)]);
}

void BM_SearchNames(benchmark::State& state)
{
    const Search search(largeCatalog());
    const SearchRequest request{Keys[state.range(0)], std::nullopt, false, false};
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto result = search.run(request);
        hits = result.discHits.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = static_cast<double>(hits);
    state.SetLabel(Keys[state.range(0)]);
}

// One disc of 100 folders with 1,000 MP3 files each, and its member with one
// record per file.
struct Mp3Disc
{
    qb::model::Catalog catalog;
    fs::path zip = benchFolder() / "mp3_ext.zip";
    fs::path work = benchFolder() / "work";

    Mp3Disc()
    {
        catalog.addDiscCollection("Music");
        qb::model::Disc disc;
        disc.setName("MP3");
        qb::storage::ArchiveWriter out;
        const auto root = disc.tree.append(qb::model::DiscTree::None, "MP3", 1, 1);
        for (int f = 0; f < Mp3Folders; ++f) {
            const auto folder = disc.tree.append(root, "Album " + std::to_string(f), 1, 1);
            for (int n = 0; n < Mp3PerFolder; ++n) {
                const std::string name = "track " + std::to_string(n) + ".mp3";
                const auto node = disc.tree.append(folder, name, 3, 3);
                const std::string line = name + "~128~44100~Stereo~Song " + std::to_string(n) + "~Artist " +
                                         std::to_string((f * Mp3PerFolder + n) % 5000) + "~Album " +
                                         std::to_string(f) + "~2001~ripped~Pop~";
                qb::storage::writeFileObject(out, {disc.tree.keyOf(node).toRecordKey(), name, 1, {line}});
            }
        }
        disc.tree.finish();
        catalog.collection(0).discs.push_back(std::move(disc));
        std::ofstream(work / "0_0.obj", std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data().data()),
                   static_cast<std::streamsize>(out.size()));
        fs::remove(zip);
        qb::storage::CompanionContainer(zip, work).storeScannedDisc(0, 0);
    }
};

const Mp3Disc& mp3Disc()
{
    static const Mp3Disc disc;
    return disc;
}

void BM_ReadMp3RecordsOnce(benchmark::State& state)
{
    const qb::storage::CompanionContainer container(mp3Disc().zip, mp3Disc().work);
    std::size_t records = 0;
    for (auto _ : state) {
        const auto member = container.readDiscMember(0, 0);
        qb::storage::ArchiveReader in(*member.bytes);
        records = 0;
        while (!in.atEnd()) {
            benchmark::DoNotOptimize(qb::storage::readFileObject(in));
            ++records;
        }
    }
    state.counters["records"] = static_cast<double>(records);
}

// The same records read straight from the archive into memory, without the
// working copy the container's own reader makes.
void BM_ReadMp3RecordsInMemory(benchmark::State& state)
{
    qb::storage::ZipArchive zip;
    zip.open(mp3Disc().zip, qb::storage::ZipArchive::Mode::ReadOnly);
    std::size_t records = 0;
    for (auto _ : state) {
        const std::string bytes = zip.read(zip.find("0_0.obj"), 1u << 30);
        qb::storage::ArchiveReader in(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        records = 0;
        while (!in.atEnd()) {
            benchmark::DoNotOptimize(qb::storage::readFileObject(in));
            ++records;
        }
    }
    state.counters["records"] = static_cast<double>(records);
}

void BM_SearchMp3Fields(benchmark::State& state)
{
    const qb::storage::CompanionContainer container(mp3Disc().zip, mp3Disc().work);
    const Search search(mp3Disc().catalog, Search::membersOf(container));
    const SearchRequest request{"artist 123", std::nullopt, true, false};
    std::size_t hits = 0;
    for (auto _ : state) {
        const auto result = search.run(request);
        hits = result.discHits.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = static_cast<double>(hits);
}

} // namespace

BENCHMARK(BM_GrepNames)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNames)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMp3RecordsOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMp3RecordsInMemory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMp3Fields)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
