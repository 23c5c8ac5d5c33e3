/*
 * Checks that ProgramFolders falls back to a per-user folder under TMPDIR when XDG_RUNTIME_DIR is
 * unset. It creates that folder with mode 0700 and reuses it on a second create. A folder open to
 * others, a symlink or one owned by another user is refused, which is read from the ErrorCode of
 * the thrown qb::Error.
 */
#include "TestSupport.h"
#include "model/Error.h"
#include "platform/ProgramFolders.h"

#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace qb::platform {
namespace {

namespace fs = std::filesystem;
using qb::test::ScopedEnv;

// Members are built in declaration order, so tmp exists before TMPDIR, the data path and the
// expected folder are taken from it.
struct FallbackRuntime
{
    test::TempDir tmp;
    ScopedEnv tmpdir{"TMPDIR", tmp.path().c_str()};
    ScopedEnv runtime{"XDG_RUNTIME_DIR", nullptr};
    ScopedEnv data{"XDG_DATA_HOME", (tmp / "data").c_str()};
    fs::path folder = tmp / ("quillerbrooke-" + std::to_string(::getuid()));
};

ErrorCode createError(const ProgramFolders& folders)
{
    try {
        folders.create();
    } catch (const qb::Error& e) {
        return e.code();
    }
    // Unknown stands for no exception, so a missing refusal fails the comparison.
    return ErrorCode::Unknown;
}

TEST(PrivateRuntimeFolder, MadePrivateWhenMissing)
{
    FallbackRuntime env;
    const auto folders = ProgramFolders::fromEnvironment();
    EXPECT_EQ(folders.runtimeFolder(), env.folder);
    folders.create();
    struct stat info
    {
    };
    ASSERT_EQ(::lstat(env.folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    folders.create(); // ours and private: used again
}

TEST(PrivateRuntimeFolder, ForeignOrOpenFoldersAreRefused)
{
    {
        FallbackRuntime env;
        ASSERT_EQ(::mkdir(env.folder.c_str(), 0700), 0);
        // chmod follows mkdir because mkdir's mode is reduced by the umask, so 0777 could not be
        // set there.
        ASSERT_EQ(::chmod(env.folder.c_str(), 0777), 0); // made by someone for everyone
        EXPECT_EQ(createError(ProgramFolders::fromEnvironment()), ErrorCode::LockFolderUnsafe);
    }
    {
        FallbackRuntime env;
        ASSERT_EQ(::mkdir((env.tmp / "elsewhere").c_str(), 0700), 0);
        fs::create_directory_symlink(env.tmp / "elsewhere", env.folder);
        EXPECT_EQ(createError(ProgramFolders::fromEnvironment()), ErrorCode::LockFolderUnsafe);
    }
    // Giving the folder to another user needs root, so this case runs only as root.
    if (::geteuid() == 0) {
        FallbackRuntime env;
        ASSERT_EQ(::mkdir(env.folder.c_str(), 0700), 0);
        ASSERT_EQ(::chown(env.folder.c_str(), 65534, 65534), 0); // another user's
        EXPECT_EQ(createError(ProgramFolders::fromEnvironment()), ErrorCode::LockFolderUnsafe);
    }
}

} // namespace
} // namespace qb::platform
