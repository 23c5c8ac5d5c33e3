/*
 * Tests the genre lists offered per language. Stored text is a comma list, remember stores a new
 * genre in settings under a key tied to the language, and offered gives the built-in genres
 * followed by the remembered ones.
 */
#include "features/lists/EntryGenres.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace qb::features {
namespace {

using Strings = std::vector<std::string>;

TEST(EntryGenres, StoredTextIsSplitTrimmedAndEmptyPartsSkipped)
{
    EXPECT_EQ(EntryGenres::parseStored(" anime ,, western,noir  ,"), (Strings{"anime", "western", "noir"}));
    EXPECT_EQ(EntryGenres::parseStored(""), Strings{});
    EXPECT_EQ(EntryGenres::parseStored(" , "), Strings{});
}

TEST(EntryGenres, RememberedGenresBelongToTheirLanguageOnly)
{
    test::TempDir dir;
    const settings::SettingsStore store(dir / "settings.ini");
    EntryGenres german(store, 2);
    EXPECT_TRUE(german.remember("Krimi"));
    EXPECT_TRUE(german.remember("Western"));
    EXPECT_TRUE(german.remember("  "));
    // remember returns true even for inputs it does not store: the blank one, the case-duplicate
    // and "horror" all leave the stored value at two genres.
    EXPECT_TRUE(german.remember("KRIMI"));
    EXPECT_TRUE(german.remember("horror"));
    EXPECT_EQ(store.getString("Main", "GenreGER"), "Krimi,Western");

    Strings expected = EntryGenres::builtIn(2);
    expected.insert(expected.end(), {"Krimi", "Western"});
    EXPECT_EQ(german.offered(), expected);
    EXPECT_EQ(EntryGenres(store, 0).offered(), EntryGenres::builtIn(0));
    EXPECT_EQ(EntryGenres(store, 1).offered().size(), 6u);
    EXPECT_EQ(EntryGenres::builtIn(7), EntryGenres::builtIn(2)) << "any other language is German";
}

} // namespace
} // namespace qb::features
