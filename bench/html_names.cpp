// Naming the pages of 40,000 discs that all have the same name, as the
// HTML export does. The bar: one second (the names grow linearly with the
// discs; a search from "_2" each time took minutes).
#include "features/reports/HtmlNameTable.h"

#include <chrono>
#include <cstdio>
#include <string>

int main()
{
    constexpr int Discs = 40000;
    constexpr double Bar = 1.0;
    const auto start = std::chrono::steady_clock::now();
    qb::features::HtmlNameTable names;
    std::string last;
    for (int i = 0; i < Discs; ++i)
        last = names.claim(i % 2 == 0 ? "Disc" : "DISC");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("names            %d alike, last %s\n", Discs, last.c_str());
    std::printf("naming           %.3f s (bar %.1f)\n", took.count(), Bar);
    return took.count() <= Bar ? 0 : 1;
}
