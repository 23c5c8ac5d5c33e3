// Export and import of an entry list of 100,000 entries (or QB_BENCH_ENTRIES)
// through each spreadsheet format. Texts are words of mixed length with
// Cyrillic and umlauts, comments up to 200 characters.

#include "features/spreadsheets/SpreadsheetExchange.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace qb::features;

// An unset, non-numeric, zero or negative value falls back to 100,000; e.g. "abc" makes atol
// return 0 and "-5" fails n > 0.
std::size_t entryCount()
{
    const char* text = std::getenv("QB_BENCH_ENTRIES");
    const long n = text != nullptr ? std::atol(text) : 0;
    return n > 0 ? static_cast<std::size_t>(n) : 100'000;
}

const std::vector<SheetRecord>& records()
{
    // Built once and shared by all benchmarks, and first called before any timed loop; the fixed
    // seed 7 gives the same records on every run.
    static const std::vector<SheetRecord> all = [] {
        const char* words[] = {"the",     "Война", "Grüße", "disc", "film",
                               "O'Brien", "mir",   "Köln",  "a,b",  "long"};
        std::mt19937 random(7);
        const auto phrase = [&](std::size_t maxWords) {
            std::string s;
            // n is 1 to maxWords, and the words are joined by single spaces with none leading or
            // trailing.
            const std::size_t n = 1 + random() % maxWords;
            for (std::size_t i = 0; i < n; ++i)
                s += std::string(i ? " " : "") + words[random() % 10];
            return s;
        };
        std::vector<SheetRecord> out;
        for (std::size_t i = 0; i < entryCount(); ++i)
            out.push_back({phrase(5), "ENG", phrase(2), phrase(30)});
        return out;
    }();
    return all;
}

fs::path benchFile(const char* extension)
{
    // The process id keeps concurrent runs apart; the extension is all that differs between the
    // captured variants.
    return fs::temp_directory_path() / ("qb-bench-sheet-" + std::to_string(::getpid()) + extension);
}

void exportTo(benchmark::State& state, const char* extension)
{
    const fs::path path = benchFile(extension);
    const auto& list = records();
    for (auto _ : state)
        exportSpreadsheet(path, list);
    // The size is that of the file from the last iteration, since every iteration overwrites the
    // same path.
    state.counters["entries"] = static_cast<double>(list.size());
    state.counters["MB"] = static_cast<double>(fs::file_size(path)) / 1e6;
    fs::remove(path);
}

void importFrom(benchmark::State& state, const char* extension)
{
    const fs::path path = benchFile(extension);
    // Written once before the loop, so only the import is timed.
    exportSpreadsheet(path, records());
    for (auto _ : state) {
        const SheetImport got = importSpreadsheet(path);
        // A record count that differs from the exported list fails the run just as a reported
        // error does.
        if (got.error || got.records.size() != records().size())
            state.SkipWithError("import failed");
        benchmark::DoNotOptimize(got.records.data());
    }
    fs::remove(path);
}

// Import into a list, as the command does: read, sort, append.
void importIntoList(benchmark::State& state)
{
    const fs::path path = benchFile(".xlsx");
    exportSpreadsheet(path, records());
    for (auto _ : state) {
        // A fresh list with its four columns in each iteration, so every import appends to an
        // empty list.
        qb::model::EntryList list("Books");
        for (const char* h : {"Title", "Language", "Genre", "Comments"})
            list.insertColumn(9, {0, 80, h});
        const SheetImport got = importSpreadsheet(path);
        appendToList(list, got.records);
        benchmark::DoNotOptimize(list.rows().data());
    }
    fs::remove(path);
}

// Each variant runs at least two seconds; the capture name becomes part of the run name, e.g.
// exportTo/xlsx.
BENCHMARK_CAPTURE(exportTo, xlsx, ".xlsx")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(exportTo, ods, ".ods")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(exportTo, csv, ".csv")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(importFrom, xlsx, ".xlsx")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(importFrom, ods, ".ods")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK_CAPTURE(importFrom, csv, ".csv")->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(importIntoList)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

// BENCHMARK_MAIN supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
