// The entry editor's duplicate check: 200,000 titles in 50 lists, folded
// once per dialog, then one search per keystroke. Typed texts that match
// many titles, few, and none (the whole buffer is read), plain and Cyrillic.
#include "features/lists/DuplicateFinder.h"
#include "features/lists/EntryListOperations.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// 50 lists of 4,000 entries give the 200,000 titles.
constexpr int Lists = 50;
constexpr int EntriesPerList = 4000;

const qb::model::Catalog& benchCatalog()
{
    // Built once on first use and shared by the fold benchmark and every keystroke benchmark.
    static const qb::model::Catalog catalog = [] {
        qb::model::Catalog c;
        c.addOther("Other");
        std::mt19937 random(7);
        // One word is written as UTF-8 bytes outside ASCII, so some titles contain multibyte
        // characters.
        const char* words[] = {
            "Dark",   "Night",  "Star",   "River",  "Moon",
            "Tale",   "Winter", "Garden", "Empire", "\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0",
            "Legend", "Mirror", "Ocean",  "Storm",  "Crown",
            "Road"};
        // The bounds are inclusive, so the sixteen words are picked by 0..15.
        std::uniform_int_distribution<int> pick(0, std::size(words) - 1);
        for (int l = 0; l < Lists; ++l) {
            const auto list = qb::features::addEntryList(c, "List " + std::to_string(l), {}, 200);
            auto& rows = c.other().lists[list].rows();
            rows.reserve(EntriesPerList);
            for (int r = 0; r < EntriesPerList; ++r) {
                // Titles follow the pattern "word word of word row", for example "Dark Moon of
                // Star 12"; the row number keeps titles distinct within a list.
                std::string title = std::string(words[pick(random)]) + " " + words[pick(random)] + " of " +
                                    words[pick(random)] + " " + std::to_string(r);
                qb::features::appendEntry(c, list, {title, "ENG", "novel", ""}, {});
            }
        }
        return c;
    }();
    return catalog;
}

void BM_FoldTitlesOncePerDialog(benchmark::State& state)
{
    const auto& catalog = benchCatalog();
    for (auto _ : state) {
        // Constructed inside the loop, so folding all titles is the timed work.
        qb::features::DuplicateFinder finder(catalog);
        benchmark::DoNotOptimize(finder.titleCount());
    }
}
BENCHMARK(BM_FoldTitlesOncePerDialog)->Unit(benchmark::kMillisecond);

void BM_Keystroke(benchmark::State& state, const char* typed)
{
    // Folded once, outside the timing, so each iteration measures only one search.
    static const qb::features::DuplicateFinder finder(benchCatalog());
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = finder.find(typed).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK_CAPTURE(BM_Keystroke, two_letters_many_hits, "ar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, word_some_hits, "winter ga")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, no_hit, "zebra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Keystroke, cyrillic, "\xD0\xB2\xD0\xBE\xD0\xB9")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
