#include "scan/NameOrder.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using qb::scan::NameOrder;

TEST(NameOrderTest, ComparesBytesWithLettersFoldedToLowerCase)
{
    struct Case
    {
        std::string a, b;
        int sign;
    };
    const Case cases[] = {
        {"Alpha", "beta", -1},
        {"alpha", "ALPHA", 0},
        {"Delta.nfo", "zeta.txt", -1},
        {"A-B\\*.*", "A\\*.*", -1}, // "-" is below "\"
        {"A\\*.*", "Ab\\*.*", -1},  // "\" is below the letters
        {"_under", "apple", -1},    // "_" is below the lower-case letters
        {"Zebra", "_under", 1},     // and above the upper-case ones, folded
        {"file10", "file9", -1},    // no number order
        {"ab", "abc", -1},
        {"", "a", -1},
        {"\xc3\x89t\xc3\xa9", "\xc3\xa9T\xc3\x89", 0}, // UTF-8 letters fold too
        {"caf\xe9", "caf\xc9", 1},                     // other bytes compare as they are
    };
    for (const Case& c : cases) {
        const int r = NameOrder::compare(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " / " << c.b;
        const int back = NameOrder::compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(NameOrderTest, SortsAGroupOfFiles)
{
    std::vector<std::string> names = {"zeta.txt", "Delta.nfo", "readme", "README.ME", "_intro", "a-b", "a.b"};
    std::stable_sort(names.begin(), names.end(), NameOrder::less);
    EXPECT_THAT(names, ::testing::ElementsAre("_intro", "a-b", "a.b", "Delta.nfo", "readme", "README.ME",
                                              "zeta.txt"));
}

} // namespace
