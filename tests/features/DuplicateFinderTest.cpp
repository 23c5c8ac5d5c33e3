/*
 * Checks DuplicateFinder, built once from a catalog, against the titles of every entry list. find
 * returns the list and row of each title that contains the typed text anywhere, compared with case
 * folded. It skips input of a single character and searches only a limited prefix of each title.
 * The fixture fills two lists of the "Other" category with three titles each.
 */
#include "features/lists/DuplicateFinder.h"

#include "features/lists/EntryListOperations.h"

#include <gtest/gtest.h>

namespace qb::features {
namespace {

class DuplicateFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        catalog.addOther("Other");
        const std::size_t a = addEntryList(catalog, "Books", {}, 100);
        const std::size_t b = addEntryList(catalog, "Films", {}, 100);
        for (const char* t : {"The Lord of the Rings", "Ringo", "\xD0\x92\xD0\xBE\xD0\xB9\xD0\xBD\xD0\xB0"})
            appendEntry(catalog, a, {t, "", "", ""}, {});
        for (const char* t : {"Strings Attached", "Gr\xC3\xBCn", "x"})
            appendEntry(catalog, b, {t, "", "", ""}, {});
    }

    model::Catalog catalog;
};

TEST_F(DuplicateFinderTest, FindsTitlesContainingTheTextAnywhereInAnyCase)
{
    const DuplicateFinder finder(catalog);
    struct Case
    {
        const char* typed;
        std::vector<DuplicateHit> hits;
    };
    // Hits are list and row pairs in list order. A single character is counted in letters, not
    // bytes, so one two-byte letter alone is not searched either.
    const Case cases[] = {
        {"RING", {{0, 0}, {0, 1}, {1, 0}}}, // start, middle, end of titles
        {"the lord", {{0, 0}}},             // start
        {"rings", {{0, 0}, {1, 0}}},        // end and middle
        {"\xD0\xB2\xD0\xBE", {{0, 2}}},     // Cyrillic folded
        {"GR\xC3\x9CN", {{1, 1}}},          // umlaut folded
        {"r", {}},                          // one character: not looked for
        {"\xD0\x92", {}},                   // one Cyrillic letter, two bytes
        {"zz", {}},
        {"sx", {}}, // never across two titles
    };
    for (const Case& c : cases)
        EXPECT_EQ(finder.find(c.typed), c.hits) << c.typed;
}

TEST_F(DuplicateFinderTest, OnlyTheFirst511BytesOfATitleAreSearched)
{
    // The first 511 bytes are 510 letters a and one b, so "ab" is found at the cut while "bc"
    // needs byte 512.
    appendEntry(catalog, 1, {std::string(510, 'a') + "bcd", "", "", ""}, {});
    const DuplicateFinder finder(catalog);
    EXPECT_EQ(finder.find("ab").size(), 1u);
    EXPECT_TRUE(finder.find("bc").empty());
}

TEST(DuplicateFinderEmpty, CatalogWithoutListsFindsNothing)
{
    // A catalog without an "Other" category gives the finder no titles at all.
    const DuplicateFinder finder{model::Catalog()};
    EXPECT_TRUE(finder.find("anything").empty());
    EXPECT_EQ(finder.titleCount(), 0u);
}

} // namespace
} // namespace qb::features
