/*
 * Tests that a search hit shown in a result window can be found again in the catalog from
 * test::makeSearchCatalog, or is reported stale once that catalog changed. placeOf maps a shown
 * disc hit to a collection, a disc and an item key, and returns an empty optional when the hit no
 * longer matches. stillInPlace answers yes or no for a list-entry hit. Each case builds its own
 * catalog, so no change carries over into another case.
 */
#include "features/search/HitPlace.h"

#include "SearchCatalog.h"

#include <functional>
#include <gtest/gtest.h>

namespace qb::features {
namespace {

// "KeyNotes" of "Disc A" in "Software" (depth 1, position 1) and "Dune" of
// "Books", as the result windows list them.
ShownDiscHit keyNotes()
{
    // These fields point at the first disc of the first collection; the test below expects placeOf
    // to give the depth and position back as the item key {1, 1}.
    DiscSearchHit hit;
    hit.collection = 0;
    hit.disc = 0;
    hit.depth = 1;
    hit.position = 1;
    hit.name = "KeyNotes";
    return {hit, "Disc A", "Software"};
}

EntrySearchHit dune()
{
    return {0, 1, "Dune", "Books"};
}

TEST(HitPlaceTest, AnUnchangedCatalogKeepsEveryHitInPlace)
{
    const model::Catalog catalog = test::makeSearchCatalog();
    const auto place = placeOf(catalog, keyNotes());
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->collection, 0);
    EXPECT_EQ(place->disc, 0);
    EXPECT_EQ(place->key, (model::ItemKey{1, 1}));
    EXPECT_TRUE(stillInPlace(catalog, dune()));
}

// The collection is found by its name: a hit follows its category when
// another category came before it.
TEST(HitPlaceTest, ADiscHitFollowsItsCollectionByName)
{
    model::Catalog catalog = test::makeSearchCatalog();
    ShownDiscHit tunes;
    tunes.hit.collection = 1;
    tunes.hit.name = "Keyboard.wav";
    tunes.discName = "Tunes";
    tunes.categoryName = "Music";
    // Swapping both the collections and the category names moves "Music" to index 0 while the hit
    // still says 1, so the expected 0 shows that the name decides, not the stored index.
    std::swap(catalog.collection(0), catalog.collection(1));
    std::swap(catalog.category(0).name, catalog.category(1).name);
    const auto place = placeOf(catalog, tunes);
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->collection, 0);
}

TEST(HitPlaceTest, ADiscHitWhoseNamesChangedIsStale)
{
    struct Case
    {
        const char* what;
        std::function<void(model::Catalog&, ShownDiscHit&)> change;
    };
    // Each case breaks one thing the match relies on: a name (of the category, disc or item) or an
    // index that is past the end, negative or pointing at another item.
    const Case cases[] = {
        {"category renamed", [](model::Catalog& c, ShownDiscHit&) { c.category(0).name = "Programs"; }},
        {"disc renamed",
         [](model::Catalog& c, ShownDiscHit&) { c.collection(0).discs[0].setName("Disc Z"); }},
        {"disc gone", [](model::Catalog& c, ShownDiscHit&) { c.collection(0).discs.clear(); }},
        {"disc past the end", [](model::Catalog&, ShownDiscHit& s) { s.hit.disc = 5; }},
        {"negative disc", [](model::Catalog&, ShownDiscHit& s) { s.hit.disc = -1; }},
        {"another item there", [](model::Catalog&, ShownDiscHit& s) { s.hit.name = "Docs"; }},
        {"item gone", [](model::Catalog&, ShownDiscHit& s) { s.hit.position = 99; }},
    };
    for (const Case& c : cases) {
        // A fresh catalog and hit for each case keep one change from hiding another.
        model::Catalog catalog = test::makeSearchCatalog();
        ShownDiscHit shown = keyNotes();
        c.change(catalog, shown);
        EXPECT_FALSE(placeOf(catalog, shown).has_value()) << c.what;
    }
}

TEST(HitPlaceTest, AnEntryHitWhoseListOrRowChangedIsStale)
{
    struct Case
    {
        const char* what;
        std::function<void(model::Catalog&, EntrySearchHit&)> change;
    };
    const Case cases[] = {
        {"list renamed", [](model::Catalog& c, EntrySearchHit&) { c.other().lists[0].setName("Novels"); }},
        {"rows sorted",
         [](model::Catalog& c, EntrySearchHit&) {
             // Swapping the first two rows keeps the list and all its texts but puts another row
             // at the hit's index, and that alone must make the hit stale.
             std::swap(c.other().lists[0].rows()[0], c.other().lists[0].rows()[1]);
         }},
        {"list past the end", [](model::Catalog&, EntrySearchHit& h) { h.list = 7; }},
        {"row past the end", [](model::Catalog&, EntrySearchHit& h) { h.row = 3; }},
        {"negative row", [](model::Catalog&, EntrySearchHit& h) { h.row = -1; }},
    };
    for (const Case& c : cases) {
        model::Catalog catalog = test::makeSearchCatalog();
        EntrySearchHit hit = dune();
        c.change(catalog, hit);
        EXPECT_FALSE(stillInPlace(catalog, hit)) << c.what;
    }
    // This catalog has only a disc collection and no other part, so an entry hit cannot be in
    // place whatever its indices are.
    model::Catalog withoutOther;
    withoutOther.addDiscCollection("Software");
    EXPECT_FALSE(stillInPlace(withoutOther, dune()));
}

} // namespace
} // namespace qb::features
