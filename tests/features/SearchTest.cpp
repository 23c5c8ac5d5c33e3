/*
 * Tests Search against the small catalog from SearchCatalog.h: plain, wildcard and
 * regular-expression keys, matched against names, titles and genres, comments and MP3 record
 * fields, in one category or in all. describe turns a result into comparable strings. Each
 * parameterised case runs twice, once on the catalog as built and once on a copy that has passed
 * through CatalogFile. The copy's trees must come out of the search with their links still
 * unbuilt. Further tests cover key and category checks, regex error messages, agreement with
 * fnmatch and std::regex, SearchMemory persistence, batches, progress and cancelling,
 * SearchNameScan, SearchMp3Records, and members read from a companion container.
 */
#include "features/search/Search.h"

#include "SearchCatalog.h"
#include "TestSupport.h"
#include "features/search/SearchMemory.h"
#include "features/search/SearchMp3Records.h"
#include "features/search/SearchNameScan.h"
#include "model/Error.h"
#include "model/Text.h"
#include "storage/CatalogFile.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"

#include <fnmatch.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>
#include <regex>

namespace qb::features {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

// "c/d [depth,position] name | path" with "/" after folders, or
// "list/row title (list name)".
std::vector<std::string> describe(const SearchResult& result)
{
    // All disc hits are listed before all entry hits, so a case's expected list follows the same
    // split.
    std::vector<std::string> lines;
    for (const auto& h : result.discHits)
        lines.push_back(std::to_string(h.collection) + "/" + std::to_string(h.disc) + " [" +
                        std::to_string(h.depth) + "," + std::to_string(h.position) + "] " + h.name +
                        (h.folder ? "/" : "") + " | " + h.path);
    for (const auto& h : result.entryHits)
        lines.push_back(std::to_string(h.list) + "/" + std::to_string(h.row) + " " + h.title + " (" +
                        h.listName + ")");
    return lines;
}

// An empty category searches every category. In this catalog 0 and 1 are the two disc collections
// and 2 is "Other".
SearchRequest request(std::string key, std::optional<int> category = {}, bool mp3 = false,
                      bool comments = false)
{
    return SearchRequest{std::move(key), category, mp3, comments};
}

SearchRequest patterned(std::string key, PatternKind kind, std::optional<int> category = {}, bool mp3 = false,
                        bool comments = false)
{
    // Builds the plain request first, then sets only the pattern kind on top of it.
    SearchRequest r = request(std::move(key), category, mp3, comments);
    r.pattern = kind;
    return r;
}

struct Case
{
    const char* what;
    SearchRequest request;
    std::vector<std::string> hits;

    // gtest prints a failing parameter with this, so a failure shows the case's label instead of
    // the raw bytes of the request.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

class SearchCases : public ::testing::TestWithParam<Case>
{
};

TEST_P(SearchCases, FindsTheHitsInOrder)
{
    const auto catalog = test::makeSearchCatalog();
    const auto member = test::searchCatalogMember();
    // The member reader gives records only for collection 0, disc 0. Every other disc gets
    // nullopt, so no other disc has MP3 or text records to search.
    const Search search(catalog, [&](int c, int d) -> std::optional<std::string> {
        if (c == 0 && d == 0)
            return std::string(member.begin(), member.end());
        return std::nullopt;
    });
    EXPECT_THAT(describe(search.run(GetParam().request)), ElementsAreArray(GetParam().hits));

    // The same catalog read from a file: its trees borrow the file's
    // records, and the search walks them without building any tree's links.
    const model::Catalog loaded = storage::CatalogFile::parse(storage::CatalogFile::serialize(catalog));
    auto linked = [&] {
        std::vector<bool> flags;
        for (std::size_t c = 0; c < loaded.collectionCount(); ++c)
            for (const auto& disc : loaded.collection(c).discs)
                flags.push_back(disc.tree.linksBuilt());
        return flags;
    };
    const std::vector<bool> before = linked();
    // At least one parsed disc must start out unlinked; otherwise the second run would not
    // exercise the walk over borrowed records.
    ASSERT_GE(std::count(before.begin(), before.end(), false), 1);
    const Search again(loaded, [&](int c, int d) -> std::optional<std::string> {
        if (c == 0 && d == 0)
            return std::string(member.begin(), member.end());
        return std::nullopt;
    });
    EXPECT_THAT(describe(again.run(GetParam().request)), ElementsAreArray(GetParam().hits));
    // Searching must not have built links in any disc, so the flags match the ones taken before.
    EXPECT_EQ(linked(), before);
}

// Hits shared by several cases. Position is the item's index in append order, depth counts its
// parent folders, and the path lists those folders, each followed by a backslash.
const std::string Names[] = {"0/0 [1,1] KeyNotes/ | Docs\\KeyNotes\\", "0/0 [1,3] keys/ | Docs\\",
                             "0/0 [1,4] mykey.txt | Docs\\", "0/0 [0,7] \xC3\x84rger key.doc | "};

// "Key Largo" appears twice in the first case: once for its title and once for the genre
// "Keystone". A row that matches in two fields is reported once per field.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchCases,
    ::testing::Values(
        Case{"trimmed key, any case, every category: names, titles and genres",
             request("  kEY  "),
             {Names[0], Names[1], Names[2], Names[3], "0/1 [0,0] ANOTHER KEY | ", "1/0 [0,0] Keyboard.wav | ",
              "0/0 Key Largo (Books)", "0/0 Key Largo (Books)", "1/0 Monkey Island (Games)"}},
        Case{"one disc collection", request("KEY", 1), {"1/0 [0,0] Keyboard.wav | "}},
        Case{"the \"Other\" category",
             request("key", 2),
             {"0/0 Key Largo (Books)", "0/0 Key Largo (Books)", "1/0 Monkey Island (Games)"}},
        Case{"comments: comment hit before the name hit, disc comment after the disc's hits, "
             "entry comments after the list's rows",
             request("key", {}, false, true),
             {Names[0], Names[1], Names[2], Names[2], Names[3], "0/0 [0,0] Docs/ | Docs\\",
              "0/1 [0,0] ANOTHER KEY | ", "1/0 [0,0] Keyboard.wav | ", "0/0 Key Largo (Books)",
              "0/0 Key Largo (Books)", "0/1 Dune (Books)", "1/0 Monkey Island (Games)"}},
        Case{"MP3 fields: artist of song.mp3; a duplicate key's first record wins; "
             "records of other files do not count",
             request("keymaker", 0, true),
             {"0/0 [1,5] song.mp3 | Docs\\"}},
        Case{"MP3 fields are not searched without the flag", request("keymaker", 0), {}},
        Case{"MP3 hit after the comment hit of the same item",
             request("key", 0, true, true),
             {Names[0], Names[1], Names[2], Names[2], "0/0 [1,5] song.mp3 | Docs\\", Names[3],
              "0/0 [0,0] Docs/ | Docs\\", "0/1 [0,0] ANOTHER KEY | "}},
        Case{"Cyrillic in either case",
             request("\xD0\xB6\xD0\xA3\xD0\x9A"),
             {"0/0 [0,8] \xD0\x96\xD1\x83\xD0\xBA.txt | "}},
        Case{"accented letters, also in a legacy code page name",
             request("\xC3\xA4RG"),
             {"0/0 [0,7] \xC3\x84rger key.doc | ", "0/0 [0,9] \xC3\x84rgerlich.txt | "}},
        Case{"no hit", request("zzz"), {}},
        Case{"wildcard over the whole name, any case, also Cyrillic and a legacy code page",
             patterned("*.TXT", PatternKind::Wildcard),
             {"0/0 [2,2] inner.txt | Docs\\KeyNotes\\", Names[2], "0/0 [0,8] \xD0\x96\xD1\x83\xD0\xBA.txt | ",
              "0/0 [0,9] \xC3\x84rgerlich.txt | "}},
        Case{"wildcard: \"?\" is one character, not one byte",
             patterned("?rger*", PatternKind::Wildcard),
             {"0/0 [0,7] \xC3\x84rger key.doc | ", "0/0 [0,9] \xC3\x84rgerlich.txt | "}},
        Case{"wildcard in comments",
             patterned("the*file", PatternKind::Wildcard, {}, false, true),
             {Names[2]}},
        Case{"regular expression anywhere in names, titles and genres",
             patterned("^key", PatternKind::Regex),
             {Names[0], Names[1], "1/0 [0,0] Keyboard.wav | ", "0/0 Key Largo (Books)",
              "0/0 Key Largo (Books)"}},
        Case{"regular expression ignoring the case of Cyrillic and accented letters",
             patterned("^(\xD0\x96\xD0\xA3\xD0\x9A\\.|\xC3\x84RGER)", PatternKind::Regex),
             {"0/0 [0,7] \xC3\x84rger key.doc | ", "0/0 [0,8] \xD0\x96\xD1\x83\xD0\xBA.txt | ",
              "0/0 [0,9] \xC3\x84rgerlich.txt | "}},
        Case{"regular expression over the fields of MP3 records",
             patterned("maker$", PatternKind::Regex, 0, true),
             {"0/0 [1,5] song.mp3 | Docs\\"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The key is trimmed before its length is checked, so "  ke  " counts as two characters and is
// refused, as is a blank key.
TEST(Search, RefusesShortKeysAndUnknownCategories)
{
    const auto catalog = test::makeSearchCatalog();
    const Search search(catalog);
    for (const char* key : {"ke", "  ke  ", "", "   "}) {
        try {
            search.run(request(key));
            ADD_FAILURE() << key;
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::SearchKeyTooShort);
        }
    }
    // The length is counted in characters, so a 3-character key of six bytes is accepted.
    EXPECT_NO_THROW(search.run(request("\xC3\xA4\xC3\xB6\xC3\xBC"))); // three characters, six bytes
    // With three categories (0 to 2), -1, 3 and 7 are all unknown.
    for (int category : {-1, 3, 7}) {
        try {
            search.run(request("key", category));
            ADD_FAILURE() << category;
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::SearchUnknownCategory);
        }
    }
}

// Records every step it is told of and asks to cancel once as many steps as given have been
// reported. A range of -1 means setRange was never called.
class CancelAfter final : public model::Progress
{
public:
    explicit CancelAfter(int steps) : m_left(steps) {}
    void setRange(std::int64_t total) override { range = total; }
    void setStep(std::int64_t step) override
    {
        steps.push_back(step);
        --m_left;
    }
    bool cancelRequested() const override { return m_left <= 0; }

    std::int64_t range = -1;
    std::vector<std::int64_t> steps;

private:
    int m_left;
};

TEST(Search, RefusesAnInvalidRegularExpressionInPlainWords)
{
    const auto catalog = test::makeSearchCatalog();
    // Each bad pattern comes with the plain-words reason expected in the error's detail.
    const std::pair<const char*, const char*> cases[] = {
        {"(abc", "a bracket \"(\" is not closed"},
        {"abc)", "a bracket \")\" has no \"(\" before it"},
        {"[abc", "a bracket \"[\" is not closed"},
        {"*abc", "\"*\", \"+\" or \"?\" has nothing before it to repeat"},
        {"abc\\", "it ends with a backslash"},
    };
    for (const auto& [pattern, reason] : cases) {
        try {
            Search(catalog).run(patterned(pattern, PatternKind::Regex));
            ADD_FAILURE() << pattern;
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::SearchBadPattern) << pattern;
            // The error carries the pattern itself as its first argument.
            EXPECT_EQ(e.arg(0), pattern);
            EXPECT_EQ(e.detail(), reason) << pattern;
        }
    }
    // The same text as a wildcard or a plain key is simply looked for.
    EXPECT_NO_THROW(Search(catalog).run(patterned("(abc", PatternKind::Wildcard)));
    EXPECT_NO_THROW(Search(catalog).run(request("(abc")));
}

// Random ASCII names against the C library's fnmatch and the standard
// library's regular expressions, both told to ignore case.
TEST(Search, PatternsFindWhatAnIndependentMatcherFinds)
{
    // A fixed seed makes the 3000 names the same on every run.
    std::mt19937 random(11);
    const std::string alphabet = "aAbBcC._x1 -";
    model::Catalog catalog;
    catalog.addDiscCollection("Names");
    model::Disc disc;
    std::vector<std::string> names;
    model::DiscTree::Index parent = model::DiscTree::None;
    for (int n = 0; n < 3000; ++n) {
        std::string name;
        const int length = 1 + static_cast<int>(random() % 9);
        for (int i = 0; i < length; ++i)
            name += alphabet[random() % alphabet.size()];
        // Each name goes under the previous one unless a 1-in-4 draw puts it at the top level, so
        // the tree has deep chains of folders.
        parent = disc.tree.append(random() % 4 == 0 ? model::DiscTree::None : parent, name, 1, 1);
        names.push_back(name);
    }
    disc.tree.finish();
    catalog.collection(0).discs.push_back(std::move(disc));
    // Searching the parsed copy tests the scan over borrowed records, not the built tree.
    const model::Catalog loaded = storage::CatalogFile::parse(storage::CatalogFile::serialize(catalog));

    auto positions = [](const SearchResult& result) {
        std::vector<int> out;
        for (const auto& hit : result.discHits)
            out.push_back(hit.position);
        return out;
    };
    for (const char* wildcard : {"a**", "*B?c*", "???", "*.c", "a*b*c", "*x1", "***", "-*-", "a?*?c"}) {
        std::vector<int> expected;
        // Positions equal append indexes, so the expected hits are the indexes of the matching
        // names in order. fnmatch is given no FNM_PERIOD flag, so '*' matches a leading dot too.
        for (std::size_t i = 0; i < names.size(); ++i)
            if (fnmatch(wildcard, names[i].c_str(), FNM_CASEFOLD) == 0)
                expected.push_back(static_cast<int>(i));
        EXPECT_EQ(positions(Search(loaded).run(patterned(wildcard, PatternKind::Wildcard))), expected)
            << wildcard;
    }
    for (const char* regex :
         {"a.c", "^b+", "c$$", "(ab|ba)x", "[a-c]{3}", "\\.C$", "^[^a]*$", "x1.?-", "^.{8,}$"}) {
        // regex_search finds a match anywhere in the name, which is the behaviour the Regex kind
        // is checked against.
        const std::regex independent(regex, std::regex::ECMAScript | std::regex::icase);
        std::vector<int> expected;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (std::regex_search(names[i], independent))
                expected.push_back(static_cast<int>(i));
        EXPECT_EQ(positions(Search(loaded).run(patterned(regex, PatternKind::Regex))), expected) << regex;
    }
}

// The dialog's last request and the box's recent keys outlive the store
// object (the program) that wrote them.
TEST(SearchMemory, KeepsTheLastRequestAndTenRecentKeysNewestFirst)
{
    test::TempDir dir;
    const auto path = dir.path() / "quillerbrooke.ini";
    {
        // The inner block ends store's life, so what it remembered must be written to the file
        // before the second store reads it.
        settings::SettingsStore store(path);
        SearchMemory memory(store);
        EXPECT_EQ(memory.lastRequest().key, "");
        // A fresh store still gives a default request with some category chosen, unlike the
        // request saved below, which has none.
        EXPECT_TRUE(memory.lastRequest().category.has_value());
        memory.rememberRequest(patterned("*.iso", PatternKind::Wildcard, {}, true, true));
        for (int i = 0; i < 12; ++i)
            memory.rememberKey("key" + std::to_string(i));
        // After key0 to key11, "KEY5" goes to the front and the older "key5" is dropped, so
        // case-insensitive duplicates are not kept. Of the ten kept keys, key1 and key0, the
        // oldest, are the ones that fell off.
        memory.rememberKey("KEY5");
    }
    settings::SettingsStore store(path);
    const SearchRequest last = SearchMemory(store).lastRequest();
    EXPECT_EQ(last.key, "*.iso");
    EXPECT_FALSE(last.category.has_value());
    EXPECT_TRUE(last.mp3);
    EXPECT_TRUE(last.comments);
    EXPECT_EQ(last.pattern, PatternKind::Wildcard);
    EXPECT_THAT(SearchMemory(store).recentKeys(), ElementsAreArray({"KEY5", "key11", "key10", "key9", "key8",
                                                                    "key7", "key6", "key4", "key3", "key2"}));
}

// Batches hand over every hit once, in the order of a plain run.
TEST(Search, HandsTheHitsOverInBatchesPerDiscAndList)
{
    const auto catalog = test::makeSearchCatalog();
    const Search search(catalog);
    const auto whole = describe(search.run(request("key", {}, false, true)));
    SearchResult joined;
    int batches = 0;
    // A plain Progress that never asks to cancel.
    model::Progress quiet;
    // The callback gets each disc's or list's hits as they are found, so the returned result is
    // left with none.
    const auto rest = search.run(request("key", {}, false, true), quiet, [&](SearchResult& found) {
        ++batches;
        joined.discHits.insert(joined.discHits.end(), found.discHits.begin(), found.discHits.end());
        joined.entryHits.insert(joined.entryHits.end(), found.entryHits.begin(), found.entryHits.end());
    });
    EXPECT_TRUE(rest.discHits.empty() && rest.entryHits.empty());
    EXPECT_EQ(describe(joined), whole);
    // In this catalog each of the three discs and two lists has hits for "key", and each hands
    // them over in its own batch.
    EXPECT_EQ(batches, 5); // Disc A, Disc B, Tunes, Books, Games
}

TEST(Search, ReportsOneStepPerDiscAndListAndStopsOnCancel)
{
    const auto catalog = test::makeSearchCatalog();
    const Search search(catalog);
    CancelAfter full(100);
    EXPECT_FALSE(search.run(request("key"), full).cancelled);
    // The range is the number of discs and lists in scope: 3 discs plus 2 lists gives 5, while
    // collection 0 alone has 2 discs.
    EXPECT_EQ(full.range, 5);
    EXPECT_EQ(full.steps, (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
    CancelAfter collection(100);
    search.run(request("key", 0), collection);
    EXPECT_EQ(collection.range, 2);
    // Cancelling after the first step stops the search once Disc A is done, keeping its four name
    // hits.
    CancelAfter two(1);
    const auto result = search.run(request("key"), two);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.discHits.size(), 4u); // the first disc only
}

// A tree of random names built from a small alphabet, so that the key
// occurs often, across the 16-byte blocks of the scan and across the ends of
// names; some names hold non-ASCII letters.
TEST(SearchNameScan, AgreesWithFoldingEveryName)
{
    // Pieces mix single letters in both cases, whole "key" words, a two-byte sequence and a lone
    // byte, so names hold both ASCII and non-ASCII text.
    std::mt19937 random(7);
    const std::vector<std::string> pieces = {"k", "K", "e",        "E",    "y",   "Y",
                                             "x", "_", "\xC3\x84", "\xC4", "key", "KEY"};
    for (int round = 0; round < 20; ++round) {
        model::DiscTree tree;
        model::DiscTree::Index parent = model::DiscTree::None;
        for (int n = 0; n < 400; ++n) {
            std::string name;
            // From 0 to 11 pieces, so empty names occur too.
            const int length = static_cast<int>(random() % 12);
            for (int i = 0; i < length; ++i)
                name += pieces[random() % pieces.size()];
            parent = tree.append(random() % 3 == 0 ? model::DiscTree::None : parent, name, 1, 1);
        }
        tree.finish();
        for (const std::string key : {"key", "yke", "\xC3\xA4ke", "xxx"}) {
            // The scan takes the folded key, while the per-name reference check takes the raw key
            // and does its own folding.
            SearchNameScan scan(model::text::fold(key));
            std::vector<model::DiscTree::Index> expected;
            for (model::DiscTree::Index i = 0; i < tree.size(); ++i)
                if (model::text::containsNoCase(tree.name(i), key))
                    expected.push_back(i);
            EXPECT_EQ(scan.run(tree), expected) << key << " round " << round;
        }
    }
}

// A tree read from a file is scanned in its records, where the stored
// numbers and the lengths lie between the names: a length byte that reads
// as a letter (97 is 'a') or as a non-ASCII byte (200) must neither match
// nor make its name count as non-ASCII.
TEST(SearchNameScan, MatchesOnlyInsideTheNamesOfATreeReadFromAFile)
{
    model::DiscTree built;
    // The first name is 97 characters long and the second 200, so their length bytes are 97 and
    // 200.
    const auto root = built.append(model::DiscTree::None, "x" + std::string(96, 'y'), 1, 1);
    built.append(root, std::string(100, 'z') + "KEY" + std::string(97, 'z'), 3, 3);
    built.append(root, std::string(300, 'k') + "e", 3, 3);
    built.append(root, "plain", 3, 3);
    built.finish();
    storage::ArchiveWriter out;
    storage::writeTree(out, built);
    storage::ArchiveReader in(out.data());
    model::DiscTree tree;
    storage::readTree(in, 1, tree);

    // "ax" would match only across the first name's length byte and its 'x'. The key beginning
    // with byte 200 would match only across the second name's length and its z's. "kke" needs the
    // end of the 301-character third name.
    const std::vector<std::pair<std::string, std::vector<model::DiscTree::Index>>> cases = {
        {"ax", {}}, {"key", {1}}, {"kke", {2}}, {"\xC8zz", {}}, {"yyy", {0}}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(SearchNameScan(model::text::fold(key)).run(tree), expected) << key;
}

TEST(SearchMp3Records, ReadsToTheDamageAndKeepsTheFirstRecordOfAKey)
{
    auto member = test::searchCatalogMember();
    // Four records are written, but only three are kept, because the duplicate key [0,6] keeps its
    // first record, the one by Queen.
    const SearchMp3Records whole(member);
    ASSERT_EQ(whole.records().size(), 3u);
    EXPECT_THAT(std::string(whole.find({0, 6})->firstLine), ::testing::HasSubstr("Queen"));
    EXPECT_EQ(whole.find({2, 6}), nullptr);

    // Cutting 5 bytes damages only the second dup.mp3 record, which is dropped anyway, so three
    // records remain and [1,5] is still found.
    member.resize(member.size() - 5); // the last record is cut off
    const SearchMp3Records cut(member);
    EXPECT_EQ(cut.records().size(), 3u);
    EXPECT_NE(cut.find({1, 5}), nullptr);

    // Bytes that do not form a valid record give no records rather than an error.
    const std::vector<std::uint8_t> garbage = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2};
    EXPECT_TRUE(SearchMp3Records(garbage).records().empty());
    EXPECT_TRUE(SearchMp3Records::lineContains("a~~~b~Keymaker~", "keymaker"));
    // The same word counts after nine numbered fields with an empty field among them, but not
    // after ten numbered fields.
    EXPECT_FALSE(SearchMp3Records::lineContains("1~2~3~4~5~6~7~8~9~10~keymaker~", "keymaker"));
    EXPECT_FALSE(SearchMp3Records::lineContains("1~2~3~4~5~6~7~8~9~10~keymaker", "keymaker"));
    EXPECT_TRUE(SearchMp3Records::lineContains("1~~2~3~4~5~6~7~8~9~keymaker~", "keymaker"));
    EXPECT_TRUE(SearchMp3Records::lineContains("a~\xC3\x84rger~", "\xC3\xA4rg"));
    // A match may not span the '~' between fields.
    EXPECT_FALSE(SearchMp3Records::lineContains("a~b~", "a~b"));
}

class SearchContainer : public ::testing::Test
{
protected:
    test::TempDir dir;
    fs::path working = dir / "Catalogs";
    fs::path zip = dir / "cat_ext.zip";

    // Writes disc 0/0's member as 0_0.obj in the working folder and stores it in the zip. The
    // tests then expect the working folder to be empty.
    void SetUp() override
    {
        fs::create_directories(working);
        test::writeFileBytes(working / "0_0.obj", test::searchCatalogMember());
        storage::CompanionContainer(zip, working).storeScannedDisc(0, 0);
    }
    std::vector<std::string> search(const SearchRequest& r)
    {
        // A fresh catalog and container for each call, so no state is carried from one search to
        // the next.
        const auto catalog = test::makeSearchCatalog();
        const storage::CompanionContainer container(zip, working);
        return describe(Search(catalog, Search::membersOf(container)).run(r));
    }
};

TEST_F(SearchContainer, ReadsMembersAndLeavesNothingBehind)
{
    const auto before = test::readFileBytes(zip);
    EXPECT_THAT(search(request("keymaker", {}, true)),
                ElementsAreArray(std::vector<std::string>{"0/0 [1,5] song.mp3 | Docs\\"}));
    // A reader made from a container that is gone by the time it reads.
    const auto catalog = test::makeSearchCatalog();
    EXPECT_THAT(describe(Search(catalog, Search::membersAt(zip, working)).run(request("keymaker", {}, true))),
                ElementsAreArray(std::vector<std::string>{"0/0 [1,5] song.mp3 | Docs\\"}));
    // The member files that were read are not left in the working folder, and the zip is unchanged
    // byte for byte.
    EXPECT_TRUE(fs::is_empty(working));
    EXPECT_EQ(test::readFileBytes(zip), before);
}

TEST_F(SearchContainer, AnUnreadableContainerIsSearchedWithoutMp3Fields)
{
    // An unreadable container does not stop the search; only the MP3 fields are skipped, so these
    // are the same name hits as a search without the MP3 flag.
    test::writeFileText(zip, "not a zip file");
    EXPECT_THAT(search(request("key", 0, true)),
                ElementsAreArray(std::vector<std::string>{Names[0], Names[1], Names[2], Names[3],
                                                          "0/1 [0,0] ANOTHER KEY | "}));
    fs::remove(zip);
    // Without the zip, "keymaker" has no hit, since it occurs only in MP3 fields and text records.
    EXPECT_THAT(search(request("keymaker", 0, true)), ::testing::IsEmpty());
    EXPECT_TRUE(fs::is_empty(working));
}

} // namespace
} // namespace qb::features
