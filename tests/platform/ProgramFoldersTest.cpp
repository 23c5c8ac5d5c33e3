/*
 * Checks how ProgramFolders derives its paths from XDG_DATA_HOME, XDG_RUNTIME_DIR and HOME. It
 * also checks that create can run twice and leaves the runtime folder for its owner only.
 * SingleInstance must see another holder of the same lock file only while the first exists. When
 * the lock cannot be made, it must report no other holder.
 */
#include "platform/ProgramFolders.h"

#include "TestSupport.h"
#include "platform/SingleInstance.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;

using qb::test::ScopedEnv;

TEST(ProgramFolders, FollowsXdgFoldersAndIgnoresRelativeOnes)
{
    test::TempDir dir;
    {
        ScopedEnv data("XDG_DATA_HOME", (dir / "data").c_str());
        ScopedEnv runtime("XDG_RUNTIME_DIR", (dir / "run").c_str());
        const auto folders = ProgramFolders::fromEnvironment();
        EXPECT_EQ(folders.programFolder(), dir / "data" / "quillerbrooke");
        EXPECT_EQ(folders.workingFolder(), dir / "data" / "quillerbrooke" / "Catalogs");
        EXPECT_EQ(folders.dummyContainer(), dir / "data" / "quillerbrooke" / "dummy.zip");
        EXPECT_EQ(folders.instanceLockFile().parent_path(), dir / "run");
    }
    {
        // A relative XDG_DATA_HOME is ignored, and the folder under HOME/.local/share is used
        // instead.
        ScopedEnv data("XDG_DATA_HOME", "relative/data");
        ScopedEnv home("HOME", dir.path().c_str());
        EXPECT_EQ(ProgramFolders::fromEnvironment().programFolder(),
                  dir / ".local" / "share" / "quillerbrooke");
    }
}

TEST(ProgramFolders, CreateMakesWorkingFolderAndPrivateRuntimeFolder)
{
    test::TempDir dir;
    const ProgramFolders folders(dir / "prog", dir / "run");
    folders.create();
    folders.create(); // existing folders are no error
    EXPECT_TRUE(fs::is_directory(folders.workingFolder()));
    // Masking with perms::all leaves only the permission bits, which must equal owner_all, mode
    // 0700.
    EXPECT_EQ(fs::status(dir / "run").permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST(SingleInstance, SecondHolderSeesTheFirstUntilItEnds)
{
    test::TempDir dir;
    const auto lock = dir / "app.lock";
    {
        SingleInstance first(lock);
        EXPECT_FALSE(first.anotherRuns());
        SingleInstance second(lock);
        EXPECT_TRUE(second.anotherRuns());
    }
    // Both earlier holders ended with the block, so a new holder sees no other.
    SingleInstance afterwards(lock);
    EXPECT_FALSE(afterwards.anotherRuns());
}

TEST(SingleInstance, UnwritableLockPlaceDoesNotBlockTheStart)
{
    test::TempDir dir;
    // The lock cannot be created in a missing folder, and the guard then reports no other instance
    // so the program still starts.
    SingleInstance guardless(dir / "missing-folder" / "app.lock");
    EXPECT_FALSE(guardless.anotherRuns());
}

} // namespace
} // namespace qb::platform
