/*
 * Tests the companion zip container, which holds one member per disc, named by collection and disc
 * position, plus a data.ini index with one Category section per collection holding Disk_Count and
 * Disk_N keys. Each test writes the records file a scan would leave in the working folder, calls
 * the container to take it in, then reads the archive back through ZipArchive and the index
 * through readIndex. The helpers members and indexOf flatten both into maps, so a test can compare
 * the whole content at once. expectWorkingFolderEmpty checks that no temporary files are left
 * behind. A seeded random test replays stores, deletes, moves and collection changes against a
 * plain model and compares the two after every step.
 */
#include "storage/Container.h"

#include "TestSupport.h"
#include "storage/ZipArchive.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// Member name -> content of a container, data.ini left out.
std::map<std::string, std::string> members(const fs::path& zipPath)
{
    std::map<std::string, std::string> result;
    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadOnly);
    for (int i = 0; i < zip.count(); ++i) {
        const auto name = zip.info(i).name;
        // data.ini is skipped so that tests compare only disc members; the index is checked on its
        // own through indexOf.
        if (name != "data.ini")
            result[name] = zip.read(i, 1 << 20);
    }
    return result;
}

// Section -> key -> value, with the spelling the index stores.
std::map<std::string, std::map<std::string, std::string>> indexOf(const CompanionContainer& container)
{
    std::map<std::string, std::map<std::string, std::string>> result;
    const auto index = container.readIndex();
    // EXPECT rather than ASSERT because the helper returns a value; an unreadable index gives an
    // empty map, so the caller's comparison fails as well.
    EXPECT_TRUE(index.has_value());
    if (index) {
        for (const auto& section : index->sections()) {
            for (const auto& key : section.keys)
                result[section.name][key.name] = key.value;
        }
    }
    return result;
}

// Where the data of a member starts: after its local header (30 bytes, the
// name and the extra field).
std::size_t localDataOffset(const std::vector<std::uint8_t>& zip, const std::string& name)
{
    // Reads a little-endian 16-bit field: bytes 0x08 0x00 give 8.
    const auto u16 = [&](std::size_t at) { return static_cast<std::size_t>(zip[at] | (zip[at + 1] << 8)); };
    // Scans every byte for a local header signature; the loop bound keeps the name comparison at
    // at + 30 inside the buffer.
    for (std::size_t at = 0; at + 30 + name.size() <= zip.size(); ++at) {
        const bool header = zip[at] == 'P' && zip[at + 1] == 'K' && zip[at + 2] == 3 && zip[at + 3] == 4;
        // Offset 26 holds the name length and offset 28 holds the extra-field length, so for
        // "data.ini" with no extra field found at 0 the data starts at 0 + 30 + 8 = 38.
        if (header && u16(at + 26) == name.size() &&
            std::equal(name.begin(), name.end(), zip.begin() + static_cast<std::ptrdiff_t>(at + 30)))
            return at + 30 + name.size() + u16(at + 28);
    }
    // Reaching here means the member is missing; the test fails and gets offset 0.
    ADD_FAILURE() << "no local header for " << name;
    return 0;
}

class ContainerTest : public ::testing::Test
{
protected:
    fs::path zipPath() const { return dir / "cat_ext.zip"; }
    fs::path working() const { return dir / "Catalogs"; }

    // What a scan leaves for the view: the records file in the working folder.
    void scanned(int k, int d, const std::string& content)
    {
        // The working folder may not exist yet, and the file write below needs it.
        fs::create_directories(working());
        test::writeFileText(working() / ContainerIndex::memberName(k, d), content);
    }

    void store(int k, int d, const std::string& content)
    {
        scanned(k, d, content);
        container.storeScannedDisc(k, d);
    }

    void expectWorkingFolderEmpty() const
    {
        // The folder may never have been made, for example by tests that only read.
        EXPECT_TRUE(!fs::exists(working()) || fs::is_empty(working()));
        // Also catches stray files beside the container; the only names allowed are the working
        // folder and names starting with cat_ext, which covers the archive and any set-aside
        // copies.
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            const auto name = entry.path().filename().string();
            EXPECT_TRUE(name == "Catalogs" || name.starts_with("cat_ext")) << "left behind: " << name;
        }
    }

    TempDir dir;
    // Declared after dir because members are initialized in declaration order, and zipPath() and
    // working() both read dir.
    CompanionContainer container{zipPath(), working()};
};

TEST_F(ContainerTest, PathBesideTheCatalog)
{
    // The .sav extension is replaced with _ext.zip; the folder and the stem, spaces included, are
    // kept.
    EXPECT_EQ(CompanionContainer::pathForCatalog("/data/My Discs.sav"), fs::path("/data/My Discs_ext.zip"));
    EXPECT_EQ(CompanionContainer::pathForCatalog("x.sav"), fs::path("x_ext.zip"));
}

TEST_F(ContainerTest, StoredDiscsAreRegisteredByPosition)
{
    // Two empty sections; each store then adds a Disk_N key and raises that section's Disk_Count
    // to the position plus one.
    container.freshIndex({0, 0});
    store(0, 0, "a");
    store(0, 1, "b");
    store(1, 0, "c");
    EXPECT_EQ(indexOf(container),
              (std::map<std::string, std::map<std::string, std::string>>{
                  {"Category0", {{"Disk_Count", "2"}, {"Disk_0", "0_0.obj"}, {"Disk_1", "0_1.obj"}}},
                  {"Category1", {{"Disk_Count", "1"}, {"Disk_0", "1_0.obj"}}}}));
    EXPECT_EQ(members(zipPath()),
              (std::map<std::string, std::string>{{"0_0.obj", "a"}, {"0_1.obj", "b"}, {"1_0.obj", "c"}}));
    expectWorkingFolderEmpty();

    const auto member = container.readDiscMember(0, 1);
    EXPECT_TRUE(member.indexed);
    EXPECT_EQ(member.name, "0_1.obj");
    ASSERT_TRUE(member.bytes);
    EXPECT_EQ(std::string(member.bytes->begin(), member.bytes->end()), "b");
    // Disc 2 of collection 0 has no key, so the lookup reports it as not indexed instead of
    // failing.
    EXPECT_FALSE(container.readDiscMember(0, 2).indexed);
    expectWorkingFolderEmpty();
}

TEST_F(ContainerTest, IndexFileIsAProfileWithCrLf)
{
    container.freshIndex({2});
    ZipArchive zip;
    zip.open(zipPath(), ZipArchive::Mode::ReadOnly);
    // A count of 2 with no Disk_N keys, and every line ends in CR LF.
    EXPECT_EQ(zip.read(zip.find("data.ini"), 1000), "[Category0]\r\nDisk_Count=2\r\n");
}

TEST_F(ContainerTest, DeletingDiscOneOfThreeRenumbersKeysAndMembers)
{
    store(0, 0, "a");
    store(0, 1, "b");
    store(0, 2, "c");
    // Removing 0_1 moves "c" from 0_2.obj to 0_1.obj, rewrites Disk_1 and lowers the count from 3
    // to 2.
    EXPECT_TRUE(container.deleteDisc(0, 1).opened);
    EXPECT_EQ(indexOf(container)["Category0"],
              (std::map<std::string, std::string>{
                  {"Disk_Count", "2"}, {"Disk_0", "0_0.obj"}, {"Disk_1", "0_1.obj"}}));
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "a"}, {"0_1.obj", "c"}}));
    expectWorkingFolderEmpty();
}

TEST_F(ContainerTest, DeletingADiscWithoutMemberStillMovesTheLaterOnesDown)
{
    store(0, 0, "a");
    container.storeScannedDisc(0, 1); // the scan left no records file
    store(0, 2, "c");
    EXPECT_EQ(members(zipPath()).count("0_1.obj"), 0u);
    // Disc 1 has a key but no member; deleting it still renames 0_2.obj to 0_1.obj.
    container.deleteDisc(0, 1);
    EXPECT_EQ(indexOf(container)["Category0"],
              (std::map<std::string, std::string>{
                  {"Disk_Count", "2"}, {"Disk_0", "0_0.obj"}, {"Disk_1", "0_1.obj"}}));
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "a"}, {"0_1.obj", "c"}}));
}

TEST_F(ContainerTest, DeletingCollectionZeroOfThreeRenumbersSectionsAndMembers)
{
    store(0, 0, "a");
    store(1, 0, "b0");
    store(1, 1, "b1");
    store(2, 0, "c0");
    // Category1 and Category2 become Category0 and Category1, and the members' collection prefixes
    // shift down with them.
    container.deleteCollection(0);
    EXPECT_EQ(indexOf(container),
              (std::map<std::string, std::map<std::string, std::string>>{
                  {"Category0", {{"Disk_Count", "2"}, {"Disk_0", "0_0.obj"}, {"Disk_1", "0_1.obj"}}},
                  {"Category1", {{"Disk_Count", "1"}, {"Disk_0", "1_0.obj"}}}}));
    EXPECT_EQ(members(zipPath()),
              (std::map<std::string, std::string>{{"0_0.obj", "b0"}, {"0_1.obj", "b1"}, {"1_0.obj", "c0"}}));
    expectWorkingFolderEmpty();
}

TEST_F(ContainerTest, MovingADiscKeepsItsDataUnderTheNewName)
{
    store(0, 0, "a");
    store(0, 1, "b");
    store(0, 2, "c");
    store(1, 0, "x");
    // "a" leaves collection 0, so "b" and "c" move down one place; it is put in at position 1 of
    // collection 1 and renamed 1_1.obj.
    container.moveDisc(0, 0, 1, 1);
    EXPECT_EQ(indexOf(container),
              (std::map<std::string, std::map<std::string, std::string>>{
                  {"Category0", {{"Disk_Count", "2"}, {"Disk_0", "0_0.obj"}, {"Disk_1", "0_1.obj"}}},
                  {"Category1", {{"Disk_Count", "2"}, {"Disk_0", "1_0.obj"}, {"Disk_1", "1_1.obj"}}}}));
    EXPECT_EQ(members(zipPath()),
              (std::map<std::string, std::string>{
                  {"0_0.obj", "b"}, {"0_1.obj", "c"}, {"1_0.obj", "x"}, {"1_1.obj", "a"}}));
}

TEST_F(ContainerTest, MovingADiscWhoseMemberIsMissingStillUpdatesTheIndex)
{
    store(0, 0, "a");
    container.storeScannedDisc(0, 1);
    // Creates the empty Category1 section that the move below needs as its target.
    container.addCollection(1);
    // Disc 0,1 has no member, so only the keys and counts change: collection 0 drops to 1 and
    // collection 1 rises to 1.
    container.moveDisc(0, 1, 1, 0);
    EXPECT_EQ(indexOf(container), (std::map<std::string, std::map<std::string, std::string>>{
                                      {"Category0", {{"Disk_Count", "1"}, {"Disk_0", "0_0.obj"}}},
                                      {"Category1", {{"Disk_Count", "1"}, {"Disk_0", "1_0.obj"}}}}));
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "a"}}));
}

TEST_F(ContainerTest, RescanReplacesTheMemberOnlyWhenFinished)
{
    container.freshIndex({1});
    {
        // freshIndex({1}) wrote a count of 1 but no Disk_0 key, and finish adds that key.
        RescanSession rescan(container, 0, 0); // an empty index: the key is written
        rescan.prepare();
        scanned(0, 0, "first");
        rescan.finish();
        EXPECT_TRUE(rescan.result().setAside.empty());
    }
    EXPECT_EQ(indexOf(container)["Category0"],
              (std::map<std::string, std::string>{{"Disk_Count", "1"}, {"Disk_0", "0_0.obj"}}));
    const auto before = test::readFileBytes(zipPath());
    {
        // Destroyed without finish: the archive must stay byte-for-byte the same and the scanned
        // file must be removed.
        RescanSession abandoned(container, 0, 0);
        abandoned.prepare();
        scanned(0, 0, "cancelled");
    }
    EXPECT_EQ(test::readFileBytes(zipPath()), before);
    expectWorkingFolderEmpty();
    {
        // This session never calls prepare, yet finish still replaces the member.
        RescanSession rescan(container, 0, 0);
        scanned(0, 0, "second");
        rescan.finish();
    }
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "second"}}));
    expectWorkingFolderEmpty();
}

TEST_F(ContainerTest, AnUnreadableContainerIsSetAsideBeforeANewOneIsMade)
{
    test::writeFileText(zipPath(), "not a zip archive");

    // Operations that only change what is there leave it alone.
    EXPECT_FALSE(container.deleteDisc(0, 0).opened);
    EXPECT_FALSE(container.moveDisc(0, 0, 1, 0).opened);
    EXPECT_FALSE(container.addCollection(1).opened);
    EXPECT_FALSE(container.deleteCollection(0).opened);
    EXPECT_FALSE(container.readIndex().has_value());
    EXPECT_FALSE(container.readDiscMember(0, 0).indexed);

    scanned(0, 0, "a");
    // Storing needs a usable archive, so the bad file is renamed beside it and a new container
    // holding only this disc is built.
    const auto result = container.storeScannedDisc(0, 0);
    EXPECT_TRUE(result.opened);
    ASSERT_FALSE(result.setAside.empty());
    EXPECT_EQ(result.setAside.parent_path(), dir.path());
    EXPECT_TRUE(result.setAside.filename().string().starts_with("cat_ext-unreadable-"));
    EXPECT_EQ(result.setAside.extension(), ".zip");
    const auto old = test::readFileBytes(result.setAside);
    EXPECT_EQ(std::string(old.begin(), old.end()), "not a zip archive");
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "a"}}));

    // The same for a rescan, and a second one the same second gets its own name.
    test::writeFileText(zipPath(), "broken again");
    std::filesystem::path secondAside;
    {
        RescanSession rescan(container, 0, 0);
        // The set-aside happens when the session is constructed, before finish, and must get a
        // name different from the first copy even within the same second.
        secondAside = rescan.result().setAside;
        scanned(0, 0, "b");
        rescan.finish();
    }
    ASSERT_FALSE(secondAside.empty());
    EXPECT_NE(secondAside, result.setAside);
    EXPECT_TRUE(fs::exists(result.setAside));
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "b"}}));
}

TEST_F(ContainerTest, AMissingContainerIsMadeByStoreWithoutSettingAnythingAside)
{
    scanned(0, 3, "d");
    // Writing disc 3 into a missing container sets the count to 4 but writes only the Disk_3 key.
    const auto result = container.storeScannedDisc(0, 3);
    EXPECT_TRUE(result.setAside.empty());
    EXPECT_EQ(indexOf(container)["Category0"],
              (std::map<std::string, std::string>{{"Disk_Count", "4"}, {"Disk_3", "0_3.obj"}}));
}

TEST_F(ContainerTest, FreshIndexReplacesTheContainer)
{
    store(0, 0, "a");
    // The old member is gone; each section gets only its count, with no Disk_N keys.
    container.freshIndex({3, 0, 1});
    EXPECT_EQ(indexOf(container), (std::map<std::string, std::map<std::string, std::string>>{
                                      {"Category0", {{"Disk_Count", "3"}}},
                                      {"Category1", {{"Disk_Count", "0"}}},
                                      {"Category2", {{"Disk_Count", "1"}}}}));
    EXPECT_TRUE(members(zipPath()).empty());
}

TEST_F(ContainerTest, ChangingAMemberRewritesOnlyThatMember)
{
    store(0, 0, "a");
    store(0, 1, "b");
    // The callback gets the member's bytes, and a returned vector replaces them.
    const auto found = container.changeDiscMember(0, 1, [](std::span<const std::uint8_t> bytes) {
        std::vector<std::uint8_t> changed(bytes.begin(), bytes.end());
        changed.push_back('!');
        return std::optional(changed);
    });
    EXPECT_TRUE(found.indexed);
    EXPECT_EQ(members(zipPath()), (std::map<std::string, std::string>{{"0_0.obj", "a"}, {"0_1.obj", "b!"}}));
    expectWorkingFolderEmpty();

    const auto before = test::readFileBytes(zipPath());
    // Returning nullopt leaves the archive byte-for-byte the same.
    container.changeDiscMember(0, 0, [](std::span<const std::uint8_t>) { return std::nullopt; });
    EXPECT_EQ(test::readFileBytes(zipPath()), before);
}

TEST_F(ContainerTest, FailingOperationsLeaveNoWorkingFiles)
{
    store(0, 0, "a");
    const auto before = test::readFileBytes(zipPath());

    // A records file that is a folder cannot be added.
    fs::create_directories(working() / "0_1.obj");
    // A folder where the records file should be makes the add fail with ZipError; the archive
    // stays the same and the folder itself is cleaned away too.
    EXPECT_THROW(container.storeScannedDisc(0, 1), ZipError);
    EXPECT_EQ(test::readFileBytes(zipPath()), before);
    expectWorkingFolderEmpty();

    // A damaged index member makes the operations that need it fail.
    auto bytes = before;
    // Flipping the first two data bytes keeps the archive openable, so it is not set aside, but
    // the index no longer reads back as it was written.
    const std::size_t dataOffset = localDataOffset(bytes, "data.ini");
    bytes[dataOffset] ^= 0xFF;
    bytes[dataOffset + 1] ^= 0xFF;
    test::writeFileBytes(zipPath(), bytes);
    EXPECT_THROW(container.deleteDisc(0, 0), ZipError);
    EXPECT_THROW(container.readDiscMember(0, 0), ZipError);
    scanned(0, 1, "b");
    EXPECT_THROW(container.storeScannedDisc(0, 1), ZipError);
    // None of the failed operations rewrote the damaged file.
    EXPECT_EQ(test::readFileBytes(zipPath()), bytes);
    expectWorkingFolderEmpty();
}

// A collection of discs as the views hold them; each disc is an id, and
// discs stored without records have no member.
struct Model
{
    struct Disc
    {
        // id makes each member's text unique ("disc 7"), so a member moved to the wrong place
        // shows up.
        int id;
        // False for discs stored without a records file: they get an index key but no member.
        bool hasMember;
    };
    std::vector<std::vector<Disc>> collections;
};

// The parameter is the random seed, so a failing seed repeats the same sequence.
class ContainerPropertyTest : public ContainerTest, public ::testing::WithParamInterface<unsigned>
{
protected:
    void expectMatches(const Model& model, const std::string& step)
    {
        std::map<std::string, std::map<std::string, std::string>> expectedIndex;
        std::map<std::string, std::string> expectedMembers;
        for (std::size_t k = 0; k < model.collections.size(); ++k) {
            auto& section = expectedIndex[ContainerIndex::sectionName(static_cast<int>(k))];
            // Every position gets a Disk_N key, whether or not it has a member.
            section["Disk_Count"] = std::to_string(model.collections[k].size());
            for (std::size_t d = 0; d < model.collections[k].size(); ++d) {
                const auto name = ContainerIndex::memberName(static_cast<int>(k), static_cast<int>(d));
                section[ContainerIndex::discKey(static_cast<int>(d))] = name;
                if (model.collections[k][d].hasMember)
                    expectedMembers[name] = "disc " + std::to_string(model.collections[k][d].id);
            }
        }
        // ASSERT stops at the first step that diverges, so the step text names the operation that
        // caused it.
        ASSERT_EQ(indexOf(container), expectedIndex) << step;
        ASSERT_EQ(members(zipPath()), expectedMembers) << step;
        // fs::is_empty throws on a missing path, which is why the test creates the working folder
        // before its loop.
        ASSERT_TRUE(fs::is_empty(working())) << step;
    }
};

TEST_P(ContainerPropertyTest, RandomOperationsAgreeWithTheModel)
{
    std::mt19937 random(GetParam());
    // Uniform in [0, n - 1]; every caller passes n of at least 1.
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    Model model;
    model.collections.resize(2);
    container.freshIndex({0, 0});
    fs::create_directories(working());
    int nextId = 0;

    for (int step = 0; step < 60; ++step) {
        const std::size_t kinds = 5;
        // Kinds 0 and 1 both store, so storing is twice as likely as any other kind.
        const std::size_t kind = pick(kinds);
        std::string what;
        const int k = static_cast<int>(pick(model.collections.size()));
        auto& discs = model.collections[static_cast<std::size_t>(k)];
        // An empty collection always stores, so delete and move below always have a disc to pick.
        if (kind <= 1 || discs.empty()) {
            const int d = static_cast<int>(discs.size());
            // One store in five leaves no records file.
            const bool hasMember = pick(5) != 0;
            if (hasMember)
                scanned(k, d, "disc " + std::to_string(nextId));
            container.storeScannedDisc(k, d);
            discs.push_back({nextId++, hasMember});
            what = "store " + std::to_string(k) + "," + std::to_string(d);
        } else if (kind == 2) {
            const int d = static_cast<int>(pick(discs.size()));
            container.deleteDisc(k, d);
            discs.erase(discs.begin() + d);
            what = "delete " + std::to_string(k) + "," + std::to_string(d);
        } else if (kind == 3 && model.collections.size() > 1) {
            const int d = static_cast<int>(pick(discs.size()));
            // Picks among the other collections: with 3 collections and k = 1, t is 0 or 1, and 1
            // is bumped to 2.
            int t = static_cast<int>(pick(model.collections.size() - 1));
            t += t >= k ? 1 : 0;
            auto& target = model.collections[static_cast<std::size_t>(t)];
            const int e = static_cast<int>(target.size());
            container.moveDisc(k, d, t, e);
            target.push_back(discs[static_cast<std::size_t>(d)]);
            discs.erase(discs.begin() + d);
            what = "move " + std::to_string(k) + "," + std::to_string(d) + " to " + std::to_string(t);
        } else if (model.collections.size() < 4 && pick(2) == 0) {
            container.addCollection(static_cast<int>(model.collections.size()));
            model.collections.emplace_back();
            what = "add collection";
        } else if (model.collections.size() > 1) {
            container.deleteCollection(k);
            model.collections.erase(model.collections.begin() + k);
            what = "delete collection " + std::to_string(k);
        } else {
            continue;
        }
        expectMatches(model, "step " + std::to_string(step) + ": " + what);
    }
}

// Five seeds of 60 steps each.
INSTANTIATE_TEST_SUITE_P(Seeds, ContainerPropertyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u));

} // namespace
} // namespace qb::storage
