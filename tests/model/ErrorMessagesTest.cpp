/*
 * Checks the error message table and fillErrorTemplate. Every code below errorCodeCount needs a
 * text of more than ten characters, and the code at the count must have none. The fill cases show
 * that %1 and %2 are replaced in a single pass: text inserted for a placeholder is not expanded
 * again, a '%' without a digit stays, a placeholder with no argument stays, and extra arguments
 * are ignored.
 */
#include "model/ErrorMessages.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using qb::ErrorCode;

TEST(ErrorMessages, EveryCodeHasOneTextAndNothingBeyondHasOne)
{
    // Walks every value below the count, so a code without a text fails with its number.
    for (int value = 0; value < qb::errorCodeCount; ++value) {
        const char* text = qb::errorTemplate(static_cast<ErrorCode>(value));
        ASSERT_NE(text, nullptr) << "code " << value;
        EXPECT_GT(std::string(text).size(), 10u) << "code " << value;
    }
    // A code added after the counted ones gets its text and the count.
    EXPECT_EQ(qb::errorTemplate(static_cast<ErrorCode>(qb::errorCodeCount)), nullptr);
}

TEST(ErrorMessages, ArgumentsAreFilledInOnePass)
{
    const struct
    {
        const char* text;
        std::vector<std::string> args;
        const char* filled;
    } cases[] = {
        {"There is no disc %2 in collection %1.",
         {"Music", "Disc %1"},
         "There is no disc Disc %1 in collection Music."},
        {"%1 could not be read.", {"100% sure", "unused"}, "100% sure could not be read."},
        {"%1 is incomplete: %2 was not found.", {"a.sav"}, "a.sav is incomplete: %2 was not found."},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qb::fillErrorTemplate(c.text, c.args), c.filled) << c.text;
    // The real NoSuchDisc template puts %2 before %1, so arguments are matched by number, not by
    // order.
    EXPECT_EQ(qb::fillErrorTemplate(qb::errorTemplate(ErrorCode::NoSuchDisc), {"1", "\"Old\""}),
              "There is no disc \"Old\" in collection 1.");
}

} // namespace
