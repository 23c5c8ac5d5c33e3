// Companion container operations on a large container: 500 discs (or
// QB_BENCH_DISCS) of about 1 MB of description records each. Every operation
// rewrites the container once, so the plain copy of the file is the floor
// they are measured against. The container is built once and kept in
// $TMPDIR/qb-bench-container-<discs>/ so that reruns start at once.

#include "storage/Container.h"

#include "model/ItemKey.h"
#include "storage/ArchiveWriter.h"
#include "storage/ContainerIndex.h"
#include "storage/RecordCodec.h"
#include "storage/ZipArchive.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace qb;

// One mebibyte (1,048,576 bytes); discRecords keeps adding whole records until the writer holds at
// least this much, so every disc ends slightly above it by part of its last record.
constexpr std::size_t kDiscBytes = 1u << 20;

// std::atoi gives 0 for text that is not a number, so unset, unparsable, zero or negative values
// all fall back to 500: "abc" gives 0 and then 500, "20" gives 20.
int discCount()
{
    const char* text = std::getenv("QB_BENCH_DISCS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : 500;
}

// The disc count is part of the folder name, so containers of different sizes are cached side by
// side and changing QB_BENCH_DISCS never reuses a container of the wrong size.
fs::path cacheFolder()
{
    return fs::temp_directory_path() / ("qb-bench-container-" + std::to_string(discCount()));
}

// Truncates first, so a shorter set of records fully replaces a longer file left by an earlier
// write.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// About 1 MB of records as a scan writes them: descriptions, archive listings
// and MP3 lines, made of words so that they compress like real text.
std::vector<std::uint8_t> discRecords(unsigned seed)
{
    // A fixed vocabulary of twenty words; texts drawn from it repeat heavily, which is what makes
    // them compress.
    static const char* const words[] = {"setup",   "readme", "install", "driver", "music", "track", "album",
                                        "Release", "notes",  "version", "2.1",    "final", "docs",  "data",
                                        "image",   "bonus",  "live",    "remix",  "demo",  "patch"};
    // Seeded per call, so the same seed always yields the same bytes and a rebuilt container
    // matches the cached one.
    std::mt19937 random(seed);
    auto word = [&] { return std::string(words[random() % std::size(words)]); };
    storage::ArchiveWriter out;
    for (int position = 0; out.size() < kDiscBytes; ++position) {
        model::CFileObject record;
        // The first part of the key is random in 0..5 and the second is the record's running
        // position within the disc.
        record.key = model::ItemKey{static_cast<std::int32_t>(random() % 6), position}.toRecordKey();
        // Each kind is drawn with about a third of the records: 0 gives a text of 40 four-word
        // lines, 1 an archive listing of 30 comma-separated lines, 2 a single tilde-separated
        // line.
        const unsigned kind = random() % 3;
        if (kind == 0) {
            record.fileName = word() + ".txt";
            for (int i = 0; i < 40; ++i)
                record.lines.push_back(word() + " " + word() + " " + word() + " " + word() + "\n");
        } else if (kind == 1) {
            record.fileName = word() + ".zip";
            for (int i = 0; i < 30; ++i)
                record.lines.push_back(word() + "_" + std::to_string(random() % 1000) + ".dat," + word() +
                                       "," + std::to_string(random() % 100000));
        } else {
            record.fileName = word() + ".mp3";
            record.lines.push_back(record.fileName + "~128~44100~Joint-stereo~" + word() + "~" + word() +
                                   "~" + word() + "~1999~ ~Rock~");
        }
        // Set after the lines are filled, so the count always matches the lines written.
        record.lineCount = static_cast<std::int32_t>(record.lines.size());
        storage::writeFileObject(out, record);
    }
    return out.take();
}

// The container of collection 0 with discCount() discs, built in one write.
fs::path baseContainer()
{
    const auto folder = cacheFolder();
    const auto path = folder / "base_ext.zip";
    const auto ready = folder / "ready";
    // Both the marker and the archive must exist; a build that stopped halfway has no marker and
    // is redone from scratch.
    if (fs::exists(ready) && fs::exists(path))
        return path;
    // Members are first written as files under build/ because addFile takes a path.
    fs::create_directories(folder / "build");
    storage::ContainerIndex index;
    storage::ZipArchive zip;
    zip.open(path, storage::ZipArchive::Mode::Create);
    const int discs = discCount();
    for (int d = 0; d < discs; ++d) {
        // The same name is used for the file written and for the entry the index records for disc
        // d, so the index and the archive agree.
        const auto name = storage::ContainerIndex::memberName(0, d);
        writeBytes(folder / "build" / name, discRecords(static_cast<unsigned>(d)));
        zip.addFile(folder / "build" / name);
        index.setDiscMember(0, d, name);
    }
    // The index is saved and added only after every member, as the last file of the archive.
    index.setDiscCount(0, discs);
    index.save(folder / "build" / "data.ini");
    zip.addFile(folder / "build" / "data.ini");
    zip.close();
    fs::remove_all(folder / "build");
    // Written last, so the marker exists only after the archive has been closed and the build
    // folder removed.
    std::ofstream(ready) << "ok\n";
    return path;
}

// Each benchmark changes its own copy; the cached base container stays untouched for later
// benchmarks and reruns.
fs::path freshCopy(const std::string& name)
{
    const auto target = cacheFolder() / name;
    fs::copy_file(baseContainer(), target, fs::copy_options::overwrite_existing);
    return target;
}

void reportSize(benchmark::State& state)
{
    // Measured on the base container, not on the working copy the benchmark changed.
    state.counters["container_MB"] = static_cast<double>(fs::file_size(baseContainer())) / 1e6;
    state.counters["discs"] = discCount();
}

// The floor: one copy of the whole container, flushed to disk.
void BM_CopyContainer(benchmark::State& state)
{
    const auto source = baseContainer();
    const auto target = cacheFolder() / "copy_ext.zip";
    for (auto _ : state) {
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
        // Reopened only to get a descriptor for fsync, so the figure includes pushing the data to
        // storage and not just into the page cache.
        std::FILE* f = std::fopen(target.c_str(), "rb+");
        if (f != nullptr) {
            ::fsync(fileno(f));
            std::fclose(f);
        }
    }
    fs::remove(target);
    reportSize(state);
}

void BM_StoreOneMoreDisc(benchmark::State& state)
{
    const auto path = freshCopy("store_ext.zip");
    const auto working = cacheFolder() / "Catalogs";
    storage::CompanionContainer container(path, working);
    // Existing discs are numbered 0..discCount()-1, so this index adds a new disc after the last
    // one.
    const int disc = discCount();
    const auto records = discRecords(12345);
    for (auto _ : state) {
        // Placing the scanned records in the working folder is set-up and is kept out of the
        // timing.
        state.PauseTiming();
        fs::create_directories(working);
        writeBytes(working / storage::ContainerIndex::memberName(0, disc), records);
        state.ResumeTiming();
        container.storeScannedDisc(0, disc);
        state.PauseTiming();
        container.deleteDisc(0, disc); // back to the same container
        state.ResumeTiming();
    }
    fs::remove(path);
    reportSize(state);
}

void BM_DeleteFirstDisc(benchmark::State& state)
{
    const auto working = cacheFolder() / "Catalogs";
    for (auto _ : state) {
        // deleteDisc changes the file, so every iteration starts from a new copy; copying and
        // opening are untimed.
        state.PauseTiming();
        const auto path = freshCopy("delete_ext.zip");
        storage::CompanionContainer container(path, working);
        state.ResumeTiming();
        container.deleteDisc(0, 0); // 499 members and keys move down
    }
    fs::remove(cacheFolder() / "delete_ext.zip");
    reportSize(state);
}

// An index of 10,000 discs in 4 collections, as "data.ini" of a container
// that holds nothing else: reading it (extract and parse), then every key.
constexpr int kIndexDiscs = 10000;

fs::path indexContainer()
{
    const auto folder = fs::temp_directory_path() / "qb-bench-index-10000";
    const auto path = folder / "index_ext.zip";
    if (fs::exists(path))
        return path;
    fs::create_directories(folder / "build");
    storage::ContainerIndex index;
    for (int d = 0; d < kIndexDiscs; ++d)
        index.setDiscMember(d % 4, d / 4, storage::ContainerIndex::memberName(d % 4, d / 4));
    for (int k = 0; k < 4; ++k)
        index.setDiscCount(k, kIndexDiscs / 4);
    index.save(folder / "build" / "data.ini");
    storage::ZipArchive zip;
    zip.open(path, storage::ZipArchive::Mode::Create);
    zip.addFile(folder / "build" / "data.ini");
    // The archive holds only data.ini, so the timing covers the index alone.
    zip.close();
    fs::remove_all(folder / "build");
    return path;
}

void BM_IndexLoad10000Discs(benchmark::State& state)
{
    const auto path = indexContainer();
    storage::CompanionContainer container(path, path.parent_path() / "Catalogs");
    std::size_t found = 0;
    for (auto _ : state) {
        // Read inside the loop, so every iteration pays for extracting and parsing the index
        // before the 10,000 lookups.
        const auto index = container.readIndex();
        for (int d = 0; d < kIndexDiscs; ++d)
            found += index->discMember(d % 4, d / 4).empty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(found);
    state.counters["discs"] = kIndexDiscs;
}

// What `details` does for one file: the index, then the disc's key.
void BM_DetailsLookup10000Discs(benchmark::State& state)
{
    const auto path = indexContainer();
    storage::CompanionContainer container(path, path.parent_path() / "Catalogs");
    for (auto _ : state)
        benchmark::DoNotOptimize(container.readDiscMember(3, kIndexDiscs / 4 - 1));
    state.counters["discs"] = kIndexDiscs;
}

// UseRealTime reports wall time, which includes time spent waiting on the disk that process CPU
// time would leave out.
BENCHMARK(BM_IndexLoad10000Discs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_DetailsLookup10000Discs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(BM_CopyContainer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_StoreOneMoreDisc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_DeleteFirstDisc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
