// Sorting an entry list of 100,000 rows by its title, letter case ignored,
// as a header click does: each title is folded once, then the rows move.
#include "features/lists/EntryListOperations.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Rows = 100000;

qb::model::Catalog makeCatalog()
{
    qb::model::Catalog catalog;
    catalog.addOther("Other");
    const auto list = qb::features::addEntryList(catalog, "Books", {}, 200);
    std::mt19937 random(11);
    std::uniform_int_distribution<int> letter('a', 'z');
    for (int r = 0; r < Rows; ++r) {
        std::string title;
        for (int i = 0; i < 16; ++i)
            title.push_back(static_cast<char>(i == 0 ? letter(random) - 32 : letter(random)));
        qb::features::appendEntry(catalog, list, {title, "ENG", "novel", "comment"}, {});
    }
    return catalog;
}

void BM_Sort100000Rows(benchmark::State& state)
{
    qb::model::Catalog catalog = makeCatalog();
    bool ascending = false;
    for (auto _ : state) {
        qb::features::sortEntries(catalog, 0, 0, ascending);
        ascending = !ascending;
    }
}
BENCHMARK(BM_Sort100000Rows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
