/*
 * Tests a text index that reads description texts out of the disc members of a companion zip
 * container, keeps them in an SQLite cache file and answers searches over them. The fixture writes
 * two disc members into a working folder and stores them in the container with CP1251 as the
 * legacy code page, then restores the previous code page afterwards. Each test builds a TextIndex
 * on the cache path and calls refresh with the zip before searching. Hits are checked through
 * describe, either straight from the index or via searchTexts against a catalog whose trees mirror
 * the stored members.
 */
#include "features/search/TextIndex.h"

#include "TestSupport.h"
#include "features/search/TextSearch.h"
#include "model/Catalog.h"
#include "model/Records.h"
#include "model/Text.h"
#include "storage/ArchiveWriter.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qb::features {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "Software": disc 0 "Disc A"  0 Docs\  1 readme.nfo  2 setup.zip  3 broken.zip
//             disc 1 "Disc B"  0 other.nfo
std::vector<std::uint8_t> member(const std::vector<model::CFileObject>& records)
{
    // Records are serialized one after another into a single buffer, which is the byte form a disc
    // member file takes.
    storage::ArchiveWriter out;
    for (const auto& r : records)
        storage::writeFileObject(out, r);
    return out.take();
}

model::CFileObject record(const char* key, const char* file, std::vector<std::string> lines)
{
    // The line count comes from the vector itself, so the count and the lines always agree; each
    // line keeps its trailing newline.
    return {key, file, static_cast<std::int32_t>(lines.size()), std::move(lines)};
}

std::vector<std::uint8_t> discA()
{
    // The bracketed keys match the [depth,position] that search hits report for each file, e.g.
    // setup.zip at [1,2] under Docs.
    return member({
        record("[1,1]\n", "readme.nfo",
               {"Release notes\n", "Greetings from the Keymaker crew\n",
                "\xC6\xD3\xCA \xE8 \xEC\xE0\xF8\xE8\xED\xE0\n"}), // "ЖУК и машина" in CP1251
        record("[1,2]\n", "setup.zip", {"setup.ini,Install,120\n", "Keymaker.exe, ,5120\n"}),
        record("[1,3]\n", "broken.zip", {"Error,Error,Error\n"}),
    });
}

// Disc B has a single record, so the tests can change what disc 1 holds by swapping its one line.
std::vector<std::uint8_t> discB(const char* line)
{
    return member({record("[0,0]\n", "other.nfo", {line})});
}

model::Catalog makeCatalog()
{
    using model::DiscTree;
    model::Catalog catalog;
    catalog.addDiscCollection("Software");
    model::Disc a;
    a.setName("Disc A");
    // Docs is appended at the root and the three files under it, which is why their hits carry the
    // path "Docs\".
    const auto docs = a.tree.append(DiscTree::None, "Docs", 1, 1);
    for (const char* name : {"readme.nfo", "setup.zip", "broken.zip"})
        a.tree.append(docs, name, 3, 3);
    // finish runs after the last append and before the disc is moved into the collection.
    a.tree.finish();
    catalog.collection(0).discs.push_back(std::move(a));
    model::Disc b;
    b.setName("Disc B");
    b.tree.append(DiscTree::None, "other.nfo", 3, 3);
    b.tree.finish();
    catalog.collection(0).discs.push_back(std::move(b));
    return catalog;
}

// "c/d [depth,position] name | path | line: text"
std::vector<std::string> describe(const std::vector<DiscSearchHit>& hits)
{
    std::vector<std::string> out;
    for (const auto& h : hits)
        out.push_back(std::to_string(h.collection) + "/" + std::to_string(h.disc) + " [" +
                      std::to_string(h.depth) + "," + std::to_string(h.position) + "] " + h.name + " | " +
                      h.path + " | " + std::to_string(h.textLine) + ": " + h.textMatch);
    return out;
}

std::vector<std::string> describe(const TextMatches& found)
{
    std::vector<std::string> out;
    for (const auto& m : found.matches)
        out.push_back(std::to_string(m.collection) + "/" + std::to_string(m.disc) + " " + m.fileName + " " +
                      std::to_string(m.line) + ": " + m.text);
    return out;
}

class TextIndexTest : public ::testing::Test
{
protected:
    test::TempDir dir;
    fs::path working = dir / "Catalogs";
    fs::path zip = dir / "cat_ext.zip";
    fs::path cache = dir / "cache" / "index.sqlite";
    // The code page is captured when the fixture is constructed, before SetUp switches it to
    // CP1251. TearDown can then restore it even when a test changes it again.
    std::string codePage = model::text::legacyCodePage();

    void SetUp() override
    {
        model::text::setLegacyCodePage("CP1251");
        fs::create_directories(working);
        storeDisc(0, discA());
        storeDisc(1, discB("Other words\n"));
    }
    void TearDown() override { model::text::setLegacyCodePage(codePage); }

    // A container is built fresh from the zip and the working folder on each call, so no container
    // state carries over between calls.
    storage::CompanionContainer container() const { return {zip, working}; }
    void storeDisc(int disc, const std::vector<std::uint8_t>& bytes)
    {
        // The member file is written under the name the container index expects for collection 0
        // and this disc. storeScannedDisc then takes it into the zip.
        test::writeFileBytes(working / storage::ContainerIndex::memberName(0, disc), bytes);
        container().storeScannedDisc(0, disc);
    }
    void rescanDisc(int disc, const std::vector<std::uint8_t>& bytes)
    {
        // prepare runs before the new bytes reach the working folder and finish runs after, in
        // that order.
        storage::RescanSession session(container(), 0, disc);
        session.prepare();
        test::writeFileBytes(working / storage::ContainerIndex::memberName(0, disc), bytes);
        session.finish();
    }
    static std::vector<std::string> find(const TextIndex& index, const std::string& key,
                                         std::optional<int> category = {})
    {
        SearchRequest request;
        request.key = key;
        request.category = category;
        // Going through searchTexts with the catalog adds the tree depth, position and path to
        // each hit, and category narrows the search to one collection index.
        return describe(searchTexts(makeCatalog(), index, request).hits);
    }
};

TEST_F(TextIndexTest, FindsDescriptionLinesAndArchiveMembersAsNamesAreFound)
{
    TextIndex index(cache);
    ASSERT_TRUE(index.refresh(zip));
    EXPECT_TRUE(index.complete());
    EXPECT_FALSE(index.inMemory());
    const std::string nfo = "0/0 [1,1] readme.nfo | Docs\\ | ";
    const std::string setup = "0/0 [1,2] setup.zip | Docs\\ | ";
    struct Case
    {
        std::string key;
        std::vector<std::string> hits;
    };
    // Keys are trimmed and compared without case, so "  KEYMAKER " finds both files. A listing row
    // like "setup.ini,Install,120" is shown as "Install\setup.ini", so its second field comes
    // first.
    const std::vector<Case> cases{
        {"  KEYMAKER ", {nfo + "2: Greetings from the Keymaker crew", setup + "0: Keymaker.exe"}},
        {"install\\SET", {setup + "0: Install\\setup.ini"}},
        // CP1251 text, found by a key in either case, shown decoded.
        {"\xD0\xB6\xD1\x83\xD0\xBA",
         {nfo + "3: \xD0\x96\xD0\xA3\xD0\x9A \xD0\xB8 "
                "\xD0\xBC\xD0\xB0\xD1\x88\xD0\xB8\xD0\xBD\xD0\xB0"}},
        {"\xD0\x9C\xD0\x90\xD0\xA8",
         {nfo + "3: \xD0\x96\xD0\xA3\xD0\x9A \xD0\xB8 "
                "\xD0\xBC\xD0\xB0\xD1\x88\xD0\xB8\xD0\xBD\xD0\xB0"}},
        // Keys shorter than a trigram read every text.
        {"Ot", {nfo + "1: Release notes", "0/1 [0,0] other.nfo |  | 1: Other words"}},
        {"\xD0\xB8 ",
         {nfo + "3: \xD0\x96\xD0\xA3\xD0\x9A \xD0\xB8 "
                "\xD0\xBC\xD0\xB0\xD1\x88\xD0\xB8\xD0\xBD\xD0\xB0"}},
        // Failure lines of listings, sizes and text across lines are no text.
        {"error", {}},
        {"5120", {}},
        {"notes greetings", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(find(index, c.key), c.hits) << c.key;
    EXPECT_THAT(find(index, "keymaker", 1), IsEmpty()); // not a disc collection
    EXPECT_THAT(find(index, "other", 0), ElementsAre("0/1 [0,0] other.nfo |  | 1: Other words"));
}

TEST_F(TextIndexTest, RefreshReadsOnlyChangedMembersAndFollowsDeletesAndRescans)
{
    TextIndex index(cache);
    index.refresh(zip);
    // membersRead counts the members parsed by the latest refresh: 2 the first time, then 0 when
    // nothing has changed.
    EXPECT_EQ(index.membersRead(), 2);
    index.refresh(zip);
    EXPECT_EQ(index.membersRead(), 0);

    // Disc 0 goes: disc 1's member becomes "0_0.obj" and keeps its rows.
    container().deleteDisc(0, 0);
    // After markStale, searches report themselves incomplete until the next refresh.
    index.markStale();
    EXPECT_FALSE(index.search("other").complete);
    index.refresh(zip);
    // Zero reads shows the renumbered member was recognised without being parsed again.
    EXPECT_EQ(index.membersRead(), 0);
    EXPECT_TRUE(index.complete());
    EXPECT_THAT(describe(index.search("keymaker")), IsEmpty());
    EXPECT_THAT(describe(index.search("other")), ElementsAre("0/0 other.nfo 1: Other words"));

    rescanDisc(0, discB("Fresh words\n"));
    index.refresh(zip);
    // The rescan replaces only disc 0's member, so exactly one member is read.
    EXPECT_EQ(index.membersRead(), 1);
    EXPECT_THAT(describe(index.search("words")), ElementsAre("0/0 other.nfo 1: Fresh words"));

    // A later index on the same file starts from what is there.
    TextIndex again(cache);
    again.refresh(zip);
    EXPECT_EQ(again.membersRead(), 0);
    EXPECT_THAT(describe(again.search("fresh")), ElementsAre("0/0 other.nfo 1: Fresh words"));

    // Once the zip is gone, refresh drops every row and nothing can be found.
    fs::remove(zip);
    again.refresh(zip);
    EXPECT_THAT(describe(again.search("fresh")), IsEmpty());
}

TEST_F(TextIndexTest, DamagedOrForeignCacheIsRebuiltAndAnUnwritableOneLivesInMemory)
{
    {
        TextIndex index(cache);
        index.refresh(zip);
    }
    // Damage the file past its header: SQLite's check or the first query fails.
    auto bytes = test::readFileBytes(cache);
    // The cache must be at least 8192 bytes so that the overwrite, which starts at byte 4096 and
    // changes every third byte, reaches past the first pages.
    ASSERT_GT(bytes.size(), 8192u);
    for (std::size_t i = 4096; i < bytes.size(); i += 3)
        bytes[i] = 0x5A;
    test::writeFileBytes(cache, bytes);
    // The write-ahead log is removed so it cannot supply intact pages over the damaged file.
    fs::remove(cache.string() + "-wal");
    {
        TextIndex index(cache);
        index.refresh(zip);
        // The damaged cache is rebuilt on disk rather than falling back to memory.
        EXPECT_FALSE(index.inMemory());
        EXPECT_THAT(describe(index.search("greetings")), ElementsAre("0/0 readme.nfo 2: Greetings from the "
                                                                     "Keymaker crew"));
    }
    test::writeFileText(cache, "not a database at all, but long enough to look like one");
    fs::remove(cache.string() + "-wal");
    {
        TextIndex index(cache);
        index.refresh(zip);
        EXPECT_FALSE(index.inMemory());
        // Two reads show that the foreign file was replaced and every member was parsed again.
        EXPECT_EQ(index.membersRead(), 2);
        EXPECT_EQ(index.search("greetings").matches.size(), 1u);
    }
    // The cache folder is a file: nothing can be written there.
    test::writeFileText(dir / "blocked", "");
    // A path under a regular file cannot be created, so the index falls back to memory already at
    // construction, before any refresh.
    TextIndex memory(dir / "blocked" / "index.sqlite");
    EXPECT_TRUE(memory.inMemory());
    memory.refresh(zip);
    EXPECT_EQ(memory.search("greetings").matches.size(), 1u);
}

TEST_F(TextIndexTest, AChangedCodePageReadsTheTextsAgain)
{
    TextIndex index(cache);
    index.refresh(zip);
    // Changing the code page makes refresh read both members again. Once the same bytes are
    // decoded as CP1252, the key that matched them under CP1251 no longer matches.
    model::text::setLegacyCodePage("CP1252");
    index.refresh(zip);
    EXPECT_EQ(index.membersRead(), 2);
    EXPECT_THAT(describe(index.search("\xD0\xB6\xD1\x83\xD0\xBA")), IsEmpty());
}

} // namespace
} // namespace qb::features
