/*
 * Checks the progress that a catalog load or save reports through model::Progress, and checks that
 * a cancel request stops either one. RecordingProgress keeps every range, step and text it
 * receives, and starts asking to cancel once cancelAt texts have arrived. describe turns each
 * CatalogStep into the text the tests compare. The fixture saves the sample catalog before each
 * test, so loads read a real file and saves can be compared with it byte for byte.
 */
#include "ErrorOf.h"
#include "SampleCatalog.h"
#include "TestSupport.h"
#include "storage/CatalogFile.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace qb;
using namespace qb::storage;
using qb::test::errorOf;
namespace fs = std::filesystem;

namespace {

// Records what a load or save reports; asks to cancel once it has seen
// cancelAt texts (0: never).
class RecordingProgress final : public model::Progress
{
public:
    void setRange(std::int64_t total) override { ranges.push_back(total); }
    void setStep(std::int64_t step) override { steps.push_back(step); }
    void setText(std::string_view text) override { texts.emplace_back(text); }
    // With cancelAt n, the answer turns true once n texts have arrived, which the cancel tests use
    // to stop a run after exactly n texts.
    bool cancelRequested() const override { return cancelAt != 0 && texts.size() >= cancelAt; }

    std::size_t cancelAt = 0;
    std::vector<std::int64_t> ranges;
    std::vector<std::int64_t> steps;
    std::vector<std::string> texts;
};

std::string describe(const CatalogStep& step)
{
    switch (step.kind) {
    case CatalogStep::Kind::Disc:
        return "disc " + std::string(step.collection) + " / " + std::string(step.name);
    case CatalogStep::Kind::List:
        return "list " + std::string(step.name);
    case CatalogStep::Kind::DiscComments:
        // Comments steps carry no name, so they fall through to the text after the switch.
        break;
    }
    return "comments";
}

class CatalogProgressTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        catalog = test::makeSampleCatalog();
        CatalogFile::save(catalog, file);
        options.stepText = describe;
    }

    test::TempDir dir;
    fs::path file = dir / "sample.sav";
    model::Catalog catalog;
    LoadOptions options;
};

} // namespace

TEST_F(CatalogProgressTest, LoadReportsEachDiscListAndTheCommentsInOrder)
{
    RecordingProgress progress;
    CatalogFile::load(file, options, nullptr, &progress);
    const std::vector<std::string> expected = {"disc Software / Disc one", "disc Software / Disc \xC4 two",
                                               "list Books", "comments"};
    EXPECT_EQ(progress.texts, expected);
    ASSERT_EQ(progress.ranges.size(), 1u);
    // The range is the file size in whole KiB, and the steps stay within it in rising order.
    EXPECT_EQ(progress.ranges[0], static_cast<std::int64_t>(fs::file_size(file) / 1024));
    ASSERT_EQ(progress.steps.size(), expected.size());
    EXPECT_TRUE(std::is_sorted(progress.steps.begin(), progress.steps.end()));
    EXPECT_LE(progress.steps.back(), progress.ranges[0]);
}

TEST_F(CatalogProgressTest, SaveCountsTheDiscsAndListsItWrites)
{
    RecordingProgress progress;
    CatalogFile::save(catalog, dir / "again.sav", &progress, describe);
    const std::vector<std::string> expected = {"disc Software / Disc one", "disc Software / Disc \xC4 two",
                                               "list Books"};
    EXPECT_EQ(progress.texts, expected);
    // A save counts items, not bytes: two discs and one list give a range of 3 and steps 1, 2, 3,
    // and a save reports no comments step.
    EXPECT_EQ(progress.ranges, std::vector<std::int64_t>{3});
    EXPECT_EQ(progress.steps, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(test::readFileBytes(dir / "again.sav"), test::readFileBytes(file));
}

TEST_F(CatalogProgressTest, CancelStopsALoadAtAnyStep)
{
    for (std::size_t at = 1; at <= 4; ++at) {
        RecordingProgress progress;
        progress.cancelAt = at;
        // Each cancel point, from the first step to the comments step, must end the load with
        // ErrorCode::Cancelled.
        EXPECT_EQ(errorOf([&] { CatalogFile::load(file, options, nullptr, &progress); }),
                  ErrorCode::Cancelled)
            << "cancel at step " << at;
        EXPECT_EQ(progress.texts.size(), at);
    }
}

TEST_F(CatalogProgressTest, CancelledSaveLeavesThePreviousFileAndNothingElse)
{
    const auto before = test::readFileBytes(file);
    catalog.collection(0).discs[0].comment = "changed";
    for (std::size_t at = 1; at <= 3; ++at) {
        RecordingProgress progress;
        progress.cancelAt = at;
        EXPECT_EQ(errorOf([&] { CatalogFile::save(catalog, file, &progress, describe); }),
                  ErrorCode::Cancelled)
            << "cancel at step " << at;
        // The previous file is still whole after each cancelled save, even though the catalog was
        // changed.
        EXPECT_EQ(test::readFileBytes(file), before);
    }
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
        ++entries;
    // Only sample.sav remains, so no temporary file outlives a cancelled save.
    EXPECT_EQ(entries, 1u);
}

TEST_F(CatalogProgressTest, WithoutATextFunctionTheStepsOnlyMoveTheBar)
{
    RecordingProgress progress;
    CatalogFile::load(file, LoadOptions{}, nullptr, &progress);
    // With no stepText in the options no texts are sent, yet the four steps still move the bar.
    EXPECT_TRUE(progress.texts.empty());
    EXPECT_EQ(progress.steps.size(), 4u);
}
