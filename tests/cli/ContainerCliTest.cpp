/*
 * Tests the container and details commands against a companion zip built in SetUp. Three file
 * records are written for disc 0 of category 0 and stored into the container. The commands must
 * then print the container's index, its members, and each record the way its viewer shows it. The
 * whole fixture is skipped when the program answers "unknown command" to container.
 */
#include "TestSupport.h"
#include "storage/ArchiveWriter.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using qb::test::CliRun;
using qb::test::quoted;
using qb::test::runCli;

namespace fs = std::filesystem;
using qb::model::CFileObject;

class ContainerCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (runCli("container").out.find("unknown command") != std::string::npos)
            GTEST_SKIP() << "the container commands are not part of this quillerbrooke-cli";
        qb::storage::CompanionContainer container(dir / "cat_ext.zip", dir / "Catalogs");
        container.freshIndex({1, 0});
        qb::storage::ArchiveWriter out;
        // All three records are written into one ArchiveWriter buffer and saved as
        // Catalogs/0_0.obj. storeScannedDisc(0, 0) then takes that file into the container, where
        // the listing shows it as 0_0.obj with 3 records.
        for (const CFileObject& r :
             {CFileObject{"[0,0]\n", "readme.txt", 2, {"Hello\n", "Welt \xE4\n"}},
              CFileObject{"[1,2]\n", "SONG.MP3", 1, {"song.mp3~128~44100~Mono~T~A~ ~2001~ ~Pop~"}},
              CFileObject{"[1,3]\n", "pack.zip", 2, {"a.txt,docs,12", "b.exe, ,5120"}}})
            qb::storage::writeFileObject(out, r);
        fs::create_directories(dir / "Catalogs");
        qb::test::writeFileBytes(dir / "Catalogs" / "0_0.obj", out.data());
        container.storeScannedDisc(0, 0);
    }

    qb::test::TempDir dir;
};

TEST_F(ContainerCli, ListsTheIndexAndTheMembersWithTheirRecords)
{
    const auto run = runCli("container " + quoted(dir / "cat.sav"));
    EXPECT_EQ(run.status, 0) << run.out;
    // The command is given cat.sav and finds cat_ext.zip beside it, as the first line of the
    // expected output shows.
    EXPECT_EQ(run.out, "Container: " + (dir / "cat_ext.zip").string() +
                           "\n"
                           "Index (data.ini):\n"
                           "  [Category0]\n"
                           "  Disk_Count=1\n"
                           "  Disk_0=0_0.obj\n"
                           "\n"
                           "  [Category1]\n"
                           "  Disk_Count=0\n"
                           "Members: 2\n"
                           "  data.ini: 72 bytes\n"
                           "  0_0.obj: 152 bytes, 3 records\n");
    const auto missing = runCli("container " + quoted(dir / "other.sav"));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(runCli("container").status, 2); // a usage error
}

TEST_F(ContainerCli, DetailsShowTheRecordAsItsViewerWould)
{
    const auto sav = quoted(dir / "cat.sav");
    // The last two numbers select a record by the bracketed pair written at its start. For
    // example, "1 3" picks the "[1,3]" record, pack.zip.
    auto run = runCli("details " + sav + " 0 0 0 0");
    EXPECT_EQ(run.status, 0);
    // The text record is not printed exactly as stored: its second line comes out with different
    // bytes from those written in SetUp.
    EXPECT_EQ(run.out, "File: readme.txt\nViewer: text\nHello\nWelt \xC3\xA4\n");

    run = runCli("details " + sav + " 0 0 1 3");
    EXPECT_EQ(run.out,
              "File: pack.zip\nViewer: archive listing\nFile\tPath\tSize\na.txt\tdocs\t12\nb.exe\t \t5120\n");

    run = runCli("details " + sav + " 0 0 1 2");
    EXPECT_EQ(run.out,
              "File: SONG.MP3\nViewer: MP3\nFilename :song.mp3\nBitrate :128\nFreq :44100\nMode :Mono\n"
              "Title :T\nArtist :A\nAlbum : \nYear :2001\nComment : \nGenre :Pop\n");

    run = runCli("details " + sav + " 0 0 5 5");
    // A missing record or disc gives status 3 with the viewer's own message. Bad arguments or a
    // missing catalog give status 2.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "No description for selected file available !\n");
    run = runCli("details " + sav + " 1 0 0 0");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.out, "Entry not exists !\n");

    EXPECT_EQ(runCli("details " + sav + " 0 0 x 0").status, 2); // not a number
    EXPECT_EQ(runCli("details " + quoted(dir / "none.sav") + " 0 0 0 0").status, 2);
}

} // namespace
