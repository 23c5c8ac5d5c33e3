/*
 * Tests SeriesNaming, which hands out a prefix followed by a rising number while it is enabled,
 * and the fixed name length limits from NameLimits.
 */
#include "features/naming/NameLimits.h"
#include "features/naming/SeriesNaming.h"

#include <gtest/gtest.h>

namespace qb::features {
namespace {

TEST(SeriesNamingTest, AsksForTheStartOnceThenCountsOn)
{
    SeriesNaming series;
    EXPECT_FALSE(series.needsStart()); // released: no series to start
    series.setEnabled(true);
    ASSERT_TRUE(series.needsStart());
    // start sets the prefix and the first number. Each takeName returns the current pair and then
    // counts up, so 7 gives Backup7 and Backup8 and leaves 9.
    series.start("Backup", 7);
    EXPECT_FALSE(series.needsStart());
    EXPECT_EQ(series.takeName(), "Backup7");
    EXPECT_EQ(series.takeName(), "Backup8");
    EXPECT_EQ(series.number(), 9);
}

TEST(SeriesNamingTest, WithoutAStartTheDefaultSeriesRuns)
{
    SeriesNaming series;
    series.setEnabled(true);
    // Taking a name without start uses the default prefix CD from 0, and after that no start is
    // needed.
    EXPECT_EQ(series.takeName(), "CD0");
    EXPECT_FALSE(series.needsStart());
}

TEST(SeriesNamingTest, ReleasingTheToggleForgetsTheSeries)
{
    SeriesNaming series;
    series.setEnabled(true);
    series.start("Set", 3);
    series.takeName();
    series.setEnabled(true); // pressed again while pressed: the series goes on
    EXPECT_EQ(series.takeName(), "Set4");
    // Turning the series off resets the prefix to CD and the number to 0, so the next enabling
    // asks for a start again.
    series.setEnabled(false);
    EXPECT_FALSE(series.enabled());
    EXPECT_EQ(series.prefix(), "CD");
    EXPECT_EQ(series.number(), 0);
    series.setEnabled(true);
    EXPECT_TRUE(series.needsStart()); // the next scan asks again
}

TEST(NameLimitsTest, CategoriesTakeOneCharacterLessThanDiscsAndLists)
{
    EXPECT_EQ(maxNameLength(NamedThing::Disc), 25);
    EXPECT_EQ(maxNameLength(NamedThing::EntryList), 25);
    EXPECT_EQ(maxNameLength(NamedThing::Category), 24);
    EXPECT_EQ(DefaultNameLength, 25);
}

} // namespace
} // namespace qb::features
