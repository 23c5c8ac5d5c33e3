// Scanning a warm tree of 100,000 files in nested folders, with a few
// hundred descriptions, ZIP archives and MP3 files among them, against
// `find DIR -printf '%P\n'` over the same tree in the same run. The ratio of
// the two and the peak resident size are printed at the end.
#include "model/Progress.h"
#include "scan/Crc32.h"
#include "scan/DiscScanner.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawnp in BM_Find hands this process's environment to find, so find runs with the same
// environment variables as the benchmark.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The four counts multiply to the file total; BenchTree::files counts the same total as the files
// are written, and main prints it with the ratio.
constexpr int TopFolders = 10;
constexpr int SubFolders = 10;
constexpr int LeafFolders = 10;
constexpr int FilesPerLeaf = 100; // 10 * 10 * 10 * 100 = 100,000 files

// Appends the low 16 bits of v, low byte first; the casts drop any higher bits, so callers may
// pass a full 32-bit value.
void le16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Writes v little-endian as two halves, low half first; e.g. 0x06054b50 becomes the bytes 50 4b 05
// 06.
void le32(Bytes& b, std::uint32_t v)
{
    le16(b, v & 0xFFFF);
    le16(b, v >> 16);
}

// A ZIP archive with stored members, written from the format's layout.
Bytes smallZip()
{
    // zip takes each local header followed by its data; central gathers the matching directory
    // entries, which are appended after the last member.
    Bytes zip, central;
    const std::vector<std::pair<std::string, std::string>> members = {
        {"readme.txt", "read me\n"}, {"docs/manual.txt", std::string(2000, 'm')}, {"setup.exe", "MZ"}};
    for (const auto& [name, data] : members) {
        const Bytes content(data.begin(), data.end());
        const std::uint32_t crc = qb::scan::crc32(content);
        // Where this member's local header starts; its central entry records this offset as its
        // last field.
        const auto offset = static_cast<std::uint32_t>(zip.size());
        le32(zip, 0x04034b50);
        // After the signature come the version needed, flags and method 0 (stored), then one
        // 32-bit zero for modification time and date.
        le16(zip, 10);
        le16(zip, 0);
        le16(zip, 0);
        le32(zip, 0);
        le32(zip, crc);
        // Compressed and uncompressed sizes are equal because method 0 keeps the bytes as they
        // are.
        le32(zip, static_cast<std::uint32_t>(data.size()));
        le32(zip, static_cast<std::uint32_t>(data.size()));
        le16(zip, static_cast<std::uint32_t>(name.size()));
        le16(zip, 0);
        zip.insert(zip.end(), name.begin(), name.end());
        zip.insert(zip.end(), data.begin(), data.end());
        le32(central, 0x02014b50);
        // Version made by, version needed, flags and method, then time and date as one 32-bit
        // zero.
        le16(central, 20);
        le16(central, 10);
        le16(central, 0);
        le16(central, 0);
        le32(central, 0);
        le32(central, crc);
        le32(central, static_cast<std::uint32_t>(data.size()));
        le32(central, static_cast<std::uint32_t>(data.size()));
        le16(central, static_cast<std::uint32_t>(name.size()));
        le32(central, 0); // extra and comment lengths
        le32(central, 0); // disk, internal attributes
        le32(central, 0); // external attributes
        le32(central, offset);
        central.insert(central.end(), name.begin(), name.end());
    }
    // The central directory starts right after the last member's data; the end record below stores
    // both this offset and the directory's size.
    const auto centralOffset = static_cast<std::uint32_t>(zip.size());
    zip.insert(zip.end(), central.begin(), central.end());
    le32(zip, 0x06054b50);
    // Both disk numbers are zero in one 32-bit write; next come the entry counts on this disk and
    // in total, three each.
    le32(zip, 0);
    le16(zip, static_cast<std::uint32_t>(members.size()));
    le16(zip, static_cast<std::uint32_t>(members.size()));
    le32(zip, static_cast<std::uint32_t>(central.size()));
    le32(zip, centralOffset);
    le16(zip, 0);
    return zip;
}

// Twenty MPEG-1 layer III frames and an ID3 version 1 tag.
Bytes smallMp3()
{
    Bytes mp3;
    // Each frame is the same four header bytes followed by 413 zero bytes, 417 bytes in all, so
    // twenty frames give 8,340 bytes before the tag.
    for (int i = 0; i < 20; ++i) {
        for (const std::uint8_t b : {0xFF, 0xFB, 0x90, 0x64})
            mp3.push_back(b);
        mp3.resize(mp3.size() + 413, 0);
    }
    // The tag is the final 128 bytes: "TAG", then the title field, which begins with "A Title";
    // every other field stays zero.
    Bytes tag(128, 0);
    const std::string fields = "TAGA Title";
    std::copy(fields.begin(), fields.end(), tag.begin());
    // Byte 127 of a version 1 tag is its genre byte.
    tag[127] = 17;
    mp3.insert(mp3.end(), tag.begin(), tag.end());
    return mp3;
}

// The stream is a temporary, so the file is flushed and closed when the statement ends.
void writeBytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Test tree built once per process; root is the tree that is scanned, and work is handed to the
// scanner as its working folder.
struct BenchTree
{
    fs::path root;
    fs::path work;
    std::size_t files = 0;

    BenchTree()
    {
        root = fs::temp_directory_path() / ("qb-bench-scan-" + std::to_string(::getpid()));
        // work is a sibling of root, not inside it, so nothing placed in it becomes part of the
        // scanned tree.
        work = root.string() + "-work";
        fs::create_directories(work);
        const Bytes zip = smallZip();
        const Bytes mp3 = smallMp3();
        const std::string text = "A description of the disc\r\nwith two lines\r\n";
        int n = 0;
        for (int a = 0; a < TopFolders; ++a)
            for (int b = 0; b < SubFolders; ++b)
                for (int c = 0; c < LeafFolders; ++c) {
                    const fs::path folder = root / ("Top" + std::to_string(a)) /
                                            ("sub_" + std::to_string(b)) / ("leaf" + std::to_string(c));
                    fs::create_directories(folder);
                    // n counts files across the whole tree, 0 to 99,999, so the residues 0, 111
                    // and 222 give 301 .txt, 300 .zip and 300 .mp3 files; the rest are empty .dat
                    // files.
                    for (int f = 0; f < FilesPerLeaf; ++f, ++n) {
                        const std::string stem = "File_" + std::to_string(f);
                        // Every 333rd file is one whose contents are read:
                        // about 100 each of .txt, .zip and .mp3.
                        if (n % 333 == 0)
                            std::ofstream(folder / (stem + ".txt")) << text;
                        else if (n % 333 == 111)
                            writeBytes(folder / (stem + ".zip"), zip);
                        else if (n % 333 == 222)
                            writeBytes(folder / (stem + ".mp3"), mp3);
                        else
                            std::ofstream(folder / (stem + ".dat"));
                        ++files;
                    }
                }
    }
    // Runs at program exit; the error_code overloads keep a failed removal from throwing out of
    // the destructor.
    ~BenchTree()
    {
        std::error_code ec;
        fs::remove_all(root, ec);
        fs::remove_all(work, ec);
    }
};

const BenchTree& benchTree()
{
    // A function-local static: it is built on the first call and only once, and destroyed after
    // main returns.
    static const BenchTree tree;
    return tree;
}

// Seconds per iteration keyed by full run name, filled by RatioReporter and read by main after
// every run has finished.
std::map<std::string, double>& seconds()
{
    static std::map<std::string, double> s;
    return s;
}

double peakResidentMegabytes()
{
    // ru_maxrss is the peak for the whole process, so it includes building the tree and all
    // earlier iterations; on Linux it is in kilobytes, and dividing by 1024 gives megabytes.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_Scan(benchmark::State& state)
{
    const BenchTree& tree = benchTree();
    qb::model::Progress progress;
    qb::scan::ScanCounts counts;
    std::size_t treeBytes = 0;
    // counts and treeBytes keep the last iteration's values; each result is destroyed at the end
    // of its iteration, so freeing the tree falls inside the timed work.
    for (auto _ : state) {
        auto result =
            qb::scan::DiscScanner(qb::scan::ScanOptions{}).scan(tree.root, 0, 0, tree.work, progress);
        counts = result.counts;
        treeBytes = result.tree.memoryBytes();
        benchmark::DoNotOptimize(result);
    }
    state.counters["files"] = static_cast<double>(counts.files);
    state.counters["records"] = static_cast<double>(counts.records);
    state.counters["treeMB"] = static_cast<double>(treeBytes) / 1e6;
    state.counters["peakRssMB"] = peakResidentMegabytes();
}

// find with its output going to /dev/null, started without a shell.
void BM_Find(benchmark::State& state)
{
    const BenchTree& tree = benchTree();
    const std::string root = tree.root.string();
    for (auto _ : state) {
        // The child's standard output is opened on /dev/null, so find still formats every path but
        // writes it nowhere.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv = {const_cast<char*>("find"), const_cast<char*>(root.c_str()),
                                   const_cast<char*>("-printf"), const_cast<char*>("%P\n"), nullptr};
        pid_t pid = 0;
        // posix_spawnp searches PATH for find; the argument strings are only cast to non-const to
        // fit the call's signature.
        if (posix_spawnp(&pid, "find", &actions, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("find cannot be started");
            break;
        }
        int status = 0;
        // Waiting for the child keeps all of find's run inside the timed iteration.
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
    }
}

// UseRealTime reports wall time, which find needs because its work happens in a child whose
// processor time this process does not count; MinTime(2.0) runs each benchmark at least two
// seconds. Both options become part of the run names that main looks up.
BENCHMARK(BM_Find)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_Scan)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// Keeps each benchmark's time per iteration for the ratio.
class RatioReporter final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Only plain iteration runs are kept, not aggregates, and iterations > 0 guards the
        // division; e.g. 40 iterations over 8 s of real time store 0.2 s.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds()[run.benchmark_name()] =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
        // The console output stays as the base reporter prints it.
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Initialize takes the library's own flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchTree(); // made before timing
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto& s = seconds();
    // These keys are the benchmark names plus the suffixes that MinTime(2.0) and UseRealTime add;
    // if either option changes, or a filter skips one benchmark, a lookup fails and no ratio is
    // printed.
    const auto scan = s.find("BM_Scan/min_time:2.000/real_time");
    const auto find = s.find("BM_Find/min_time:2.000/real_time");
    if (scan != s.end() && find != s.end())
        std::printf("scan/find time ratio: %.2f (scan %.1f ms, find %.1f ms over %zu files)\n",
                    scan->second / find->second, scan->second * 1e3, find->second * 1e3, benchTree().files);
    benchmark::Shutdown();
    // The status is 0 whatever the ratio turns out to be.
    return 0;
}
