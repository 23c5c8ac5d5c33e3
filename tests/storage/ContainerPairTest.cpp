#include "storage/ContainerPair.h"

#include "TestSupport.h"
#include "storage/Container.h"
#include "storage/ZipArchive.h"

#include <gtest/gtest.h>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;
using State = PairCheck::State;

model::Disc discWithFile(const std::string& file)
{
    model::Disc disc;
    disc.setName("disc of " + file);
    disc.tree.append(model::DiscTree::None, file, 2, 2);
    disc.tree.finish();
    return disc;
}

// A catalog whose first collection has one disc per file name, and its
// container with one member per disc holding that name.
class ContainerPairTest : public ::testing::Test
{
protected:
    model::Catalog catalogOf(const std::vector<std::string>& files) const
    {
        model::Catalog catalog;
        catalog.addDiscCollection("Software", {});
        for (const auto& file : files)
            catalog.collection(0).discs.push_back(discWithFile(file));
        return catalog;
    }

    CompanionContainer containerOf(const std::vector<std::string>& files) const
    {
        CompanionContainer container(dir / "c_ext.zip", dir / "work");
        container.freshIndex({0});
        for (std::size_t d = 0; d < files.size(); ++d) {
            test::writeFileText(dir / "work" / ContainerIndex::memberName(0, static_cast<int>(d)), files[d]);
            container.storeScannedDisc(0, static_cast<int>(d));
        }
        return container;
    }

    std::string memberText(const CompanionContainer& container, int disc) const
    {
        const auto member = container.readDiscMember(0, disc);
        return member.bytes ? std::string(member.bytes->begin(), member.bytes->end()) : "<none>";
    }

    test::TempDir dir;
};

TEST_F(ContainerPairTest, AMarkedContainerMatchesItsCatalogAndAnUnmarkedOneIsNotChecked)
{
    const auto container = containerOf({"a.txt", "b.txt"});
    const auto catalog = catalogOf({"a.txt", "b.txt"});
    EXPECT_EQ(checkPair(container.path(), catalog).state, State::Unmarked);
    EXPECT_EQ(checkPair(dir / "missing_ext.zip", catalog).state, State::Unmarked);

    stampPair(container.path(), dir / "work", catalog);
    EXPECT_EQ(checkPair(container.path(), catalog).state, State::Matches);
    // Renaming a disc or its comments do not touch its tree.
    auto renamed = catalog;
    renamed.collection(0).discs[0].setName("other name");
    renamed.collection(0).discs[0].comment = "note";
    EXPECT_EQ(checkPair(container.path(), renamed).state, State::Matches);
    // A second stamp of the same pair leaves the file alone.
    const auto before = test::readFileBytes(container.path());
    stampPair(container.path(), dir / "work", catalog);
    EXPECT_EQ(test::readFileBytes(container.path()), before);
    EXPECT_TRUE(fs::is_empty(dir / "work"));
}

TEST_F(ContainerPairTest, AContainerChangedByAnotherProgramIsNoLongerChecked)
{
    auto container = containerOf({"a.txt", "b.txt"});
    stampPair(container.path(), dir / "work", catalogOf({"a.txt", "b.txt"}));
    // Another program deletes disc 0: it rewrites the index and ignores our mark.
    container.deleteDisc(0, 0);
    EXPECT_EQ(checkPair(container.path(), catalogOf({"b.txt"})).state, State::Unmarked);
}

TEST_F(ContainerPairTest, AContainerOfAnotherSaveIsReadByTheTreesOfTheDiscs)
{
    // Saved with a, b, c; the catalog read beside it is one where b went
    // and d was added.
    auto container = containerOf({"a.txt", "b.txt", "c.txt"});
    stampPair(container.path(), dir / "work", catalogOf({"a.txt", "b.txt", "c.txt"}));
    const auto catalog = catalogOf({"a.txt", "c.txt", "d.txt"});

    const PairCheck check = checkPair(container.path(), catalog);
    ASSERT_EQ(check.state, State::Mismatch);
    EXPECT_EQ(check.unmatchedDiscs, 1);
    ASSERT_EQ(check.members.size(), 1u);
    const std::vector<std::optional<std::string>> expected = {"0_0.obj", "0_2.obj", std::nullopt};
    EXPECT_EQ(check.members[0], expected);

    container.remapDiscs(check.members);
    EXPECT_EQ(memberText(container, 0), "a.txt");
    EXPECT_EQ(memberText(container, 1), "c.txt");
    EXPECT_FALSE(container.readDiscMember(0, 2).indexed);
    EXPECT_EQ(container.readIndex()->discCount(0), 3);
    ZipArchive zip;
    zip.open(container.path(), ZipArchive::Mode::ReadOnly);
    EXPECT_LT(zip.find("0_2.obj"), 0) << "b's member has no disc any more";
}

} // namespace
} // namespace qb::storage
