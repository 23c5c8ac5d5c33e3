#include "TestSupport.h"
#include "storage/Container.h"
#include "storage/ZipArchive.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

using namespace qb::storage;

// A pipe where the container should be: every operation ends at once
// without a container instead of waiting for a writer that never comes.
TEST(ContainerHostile, APipeInTheContainersPlaceDoesNotBlock)
{
    qb::test::TempDir dir;
    const auto path = dir / "c_ext.zip";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(10); // a hang ends the child instead of the test run
        CompanionContainer container(path, dir / "work");
        const bool none = !container.readIndex() && !container.readDiscMember(0, 0).indexed;
        ZipArchive zip;
        bool refused = false;
        try {
            zip.open(path, ZipArchive::Mode::ReadOnly);
        } catch (const ZipError&) {
            refused = true;
        }
        ::_exit(none && refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "blocked or crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Members are found whatever the letter case of their stored names.
TEST(ContainerHostile, MemberLookUpIgnoresLetterCase)
{
    qb::test::TempDir dir;
    const auto path = dir / "c_ext.zip";
    int error = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(z, nullptr);
    static const char index[] = "[Category0]\r\nDisk_Count=1\r\nDisk_0=0_0.obj\r\n";
    static const char member[] = "records";
    zip_file_add(z, "DATA.INI", zip_source_buffer(z, index, sizeof index - 1, 0), 0);
    zip_file_add(z, "0_0.OBJ", zip_source_buffer(z, member, sizeof member - 1, 0), 0);
    ASSERT_EQ(zip_close(z), 0);

    CompanionContainer container(path, dir / "work");
    const auto found = container.readDiscMember(0, 0);
    EXPECT_TRUE(found.indexed);
    ASSERT_TRUE(found.bytes.has_value());
    EXPECT_EQ(std::string(found.bytes->begin(), found.bytes->end()), "records");
}
