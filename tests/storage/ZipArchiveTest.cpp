/*
 * Exercises the ZipArchive adapter over libzip against real files in a temporary folder. Archives
 * are built either through the adapter, by makeContainer, or with libzip directly, by writeRawZip,
 * when member names must be ones the adapter never writes. The tests follow an archive's life:
 * open in one of three modes, find and read members, extract them, then remove, rename and add
 * members, changes that take effect only at close, which writes a new file and renames it into
 * place. Discard, destruction and a failed close leave the old file untouched, and external unzip
 * and python3, when installed, confirm that other tools read what the adapter writes.
 */
#include "storage/ZipArchive.h"

#include "TestSupport.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::string readText(const fs::path& path)
{
    const auto bytes = test::readFileBytes(path);
    // Copies the raw bytes into a string unchanged, so CR LF pairs survive the comparison.
    return {bytes.begin(), bytes.end()};
}

// Builds an archive of stored members with libzip directly, so that member
// names can be ones our adapter would never write.
void writeRawZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& members)
{
    int error = 0;
    // ZIP_TRUNCATE starts from an empty archive even if the path already holds one.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, data] : members) {
        // With 0 as the last argument libzip does not free the buffer, and it reads the data only
        // at zip_close, so each string must live until then; the members vector outlives that
        // call.
        zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
        // ZIP_FL_ENC_RAW stores the name bytes as given, so parent references, absolute paths and
        // backslashes reach the archive untouched.
        const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_RAW);
        ASSERT_GE(index, 0) << name;
        // Stored rather than deflated, so the data bytes appear in the file as written; the
        // damaged-member test relies on finding them.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    ASSERT_EQ(zip_close(zip), 0);
}

std::string runCommand(const std::string& command)
{
    std::string output;
    // Runs the command through the shell and gathers its standard output only; an empty result
    // means either no output or that the pipe could not be opened.
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return output;
    std::array<char, 4096> buffer{};
    // fgets returns at most one line or 4095 characters per call, so long lines arrive in pieces
    // that are simply concatenated.
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        output += buffer.data();
    pclose(pipe);
    return output;
}

bool commandExists(const std::string& name)
{
    // command -v succeeds only when the shell can find the name; its output is discarded.
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

std::vector<std::string> folderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Sorted because directory iteration order is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

class ZipArchiveTest : public ::testing::Test
{
protected:
    fs::path makeFile(const std::string& name, const std::string& text)
    {
        const auto path = dir / name;
        test::writeFileText(path, text);
        return path;
    }

    // An archive with data.ini and 0_0.obj, written through the adapter.
    fs::path makeContainer()
    {
        // The sources go in a separate folder that is removed afterwards, so later reads prove the
        // archive holds the data itself and test folders hold only what each test adds.
        const auto zipPath = dir / "cat_ext.zip";
        fs::create_directory(dir / "src");
        test::writeFileText(dir / "src" / "data.ini", "[Category0]\r\nDisk_Count=1\r\n");
        // 5000 identical bytes compress well, which the deflate check below depends on.
        test::writeFileText(dir / "src" / "0_0.obj", std::string(5000, 'x'));
        ZipArchive zip;
        zip.open(zipPath, ZipArchive::Mode::Create);
        zip.addFile(dir / "src" / "data.ini");
        zip.addFile(dir / "src" / "0_0.obj");
        zip.close();
        fs::remove_all(dir / "src");
        return zipPath;
    }

    TempDir dir;
};

TEST_F(ZipArchiveTest, AddedFilesBecomeTopLevelMembersThatReadBack)
{
    const auto zipPath = makeContainer();

    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadOnly);
    // Members keep the order they were added in, giving indices 0 and 1.
    ASSERT_EQ(zip.count(), 2);
    EXPECT_EQ(zip.find("data.ini"), 0);
    EXPECT_EQ(zip.find("0_0.obj"), 1);
    EXPECT_EQ(zip.find("DATA.INI"), 0); // letter case does not matter
    // addFile keeps only the file name, so no folder prefix is stored.
    EXPECT_EQ(zip.find("src/data.ini"), -1);

    const auto info = zip.info(1);
    EXPECT_EQ(info.name, "0_0.obj");
    EXPECT_FALSE(info.isFolder);
    EXPECT_EQ(info.uncompressedSize, 5000u);
    EXPECT_LT(info.compressedSize, 5000u); // deflated
    EXPECT_EQ(zip.read(1, 5000), std::string(5000, 'x'));
    // A limit one byte below the member's size is an error rather than a truncated read.
    EXPECT_THROW(zip.read(1, 4999), ZipError);

    fs::create_directory(dir / "work");
    // Only that member is written, under its plain name, into the given folder.
    const auto extracted = zip.extract(0, dir / "work");
    EXPECT_EQ(extracted, dir / "work" / "data.ini");
    EXPECT_EQ(readText(extracted), "[Category0]\r\nDisk_Count=1\r\n");
    EXPECT_EQ(folderEntries(dir / "work"), std::vector<std::string>{"data.ini"});
}

TEST_F(ZipArchiveTest, OtherToolsListWhatWeWrite)
{
    const auto zipPath = makeContainer();
    // unzip is optional; without it only the python3 check runs, and without python3 the test is
    // skipped.
    if (commandExists("unzip")) {
        const auto listing = runCommand("unzip -l '" + zipPath.string() + "'");
        EXPECT_NE(listing.find("data.ini"), std::string::npos) << listing;
        EXPECT_NE(listing.find("0_0.obj"), std::string::npos) << listing;
        EXPECT_NE(listing.find("2 files"), std::string::npos) << listing;
        // unzip -tq prints its success message at the very start of its output when every member
        // passes.
        EXPECT_EQ(runCommand("unzip -tq '" + zipPath.string() + "'").find("No errors detected"), 0u);
    }
    if (!commandExists("python3"))
        GTEST_SKIP() << "python3 is not installed";
    // Compression method 8 (deflate) with flag bits 1-2 = 10, the "fast"
    // setting that deflate level 1 writes.
    const auto listing = runCommand("python3 -c \"import zipfile,sys\n"
                                    "z=zipfile.ZipFile(sys.argv[1])\n"
                                    "assert z.testzip() is None\n"
                                    "for i in z.infolist(): print(i.filename, i.file_size, i.compress_type, "
                                    "i.flag_bits & 6)\" '" +
                                    zipPath.string() + "'");
    // data.ini is 27 bytes: 11 for the section line, 12 for the key line and two CR LF pairs.
    EXPECT_EQ(listing, "data.ini 27 8 4\n0_0.obj 5000 8 4\n");
}

TEST_F(ZipArchiveTest, RemoveRenameAndReplaceTakeEffectAtClose)
{
    const auto zipPath = makeContainer();
    {
        ZipArchive zip;
        zip.open(zipPath, ZipArchive::Mode::ReadWrite);
        // The removed member disappears for find at once, although the file changes only at close.
        zip.remove(zip.find("data.ini"));
        EXPECT_EQ(zip.find("data.ini"), -1);
        zip.rename(zip.find("0_0.obj"), "0_1.obj");
        // The renamed member is now called 0_1.obj, so adding a file of that name takes its place
        // and the count stays at two.
        zip.addFile(makeFile("0_1.obj", "new")); // replaces the renamed member
        zip.addFile(makeFile("data.ini", "index"));
        // Renaming onto a name another member already has throws.
        EXPECT_THROW(zip.rename(zip.find("data.ini"), "0_1.obj"), ZipError);
        zip.close();
        EXPECT_FALSE(zip.isOpen());
    }
    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadOnly);
    ASSERT_EQ(zip.count(), 2);
    EXPECT_EQ(zip.read(zip.find("0_1.obj"), 100), "new");
    EXPECT_EQ(zip.read(zip.find("data.ini"), 100), "index");
}

TEST_F(ZipArchiveTest, DiscardAndDestructionKeepTheFileAsItWas)
{
    const auto zipPath = makeContainer();
    const auto before = test::readFileBytes(zipPath);
    {
        ZipArchive zip;
        zip.open(zipPath, ZipArchive::Mode::ReadWrite);
        zip.remove(0);
        // discard drops the pending removal and closes, so the same object can be opened again.
        zip.discard();
        zip.open(zipPath, ZipArchive::Mode::ReadWrite);
        zip.remove(1);
    }
    // The second removal was never closed, so destruction dropped it and the file is byte for byte
    // as before.
    EXPECT_EQ(test::readFileBytes(zipPath), before);
}

TEST_F(ZipArchiveTest, CloseReplacesTheFileByRenameAndKeepsItOnFailure)
{
    const auto zipPath = makeContainer();
    const auto before = test::readFileBytes(zipPath);
    // A second hard link keeps the old file's contents reachable after close replaces the path.
    fs::create_hard_link(zipPath, dir / "old-link");
    {
        ZipArchive zip;
        zip.open(zipPath, ZipArchive::Mode::ReadWrite);
        zip.addFile(makeFile("extra.obj", "extra"));
        zip.close();
    }
    // The old file (still reachable through the link) was never written to:
    // the new archive was written aside and renamed over it.
    EXPECT_EQ(test::readFileBytes(dir / "old-link"), before);
    // A link count of one shows the path now names a new file, not the linked one.
    EXPECT_EQ(fs::hard_link_count(zipPath), 1u);
    const auto afterAdd = test::readFileBytes(zipPath);

    // A member source that disappears before close makes writing fail.
    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadWrite);
    zip.addFile(makeFile("gone.obj", "gone"));
    // The source vanishes after addFile accepted it, so the failure only shows when close reads
    // it.
    fs::remove(dir / "gone.obj");
    EXPECT_THROW(zip.close(), ZipError);
    EXPECT_FALSE(zip.isOpen());
    EXPECT_EQ(test::readFileBytes(zipPath), afterAdd);
    // No temporary file is left beside the archive; extra.obj is the source left over from the
    // first close.
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"cat_ext.zip", "extra.obj", "old-link"}));
}

TEST_F(ZipArchiveTest, KeepsTheFilePermissions)
{
    const auto zipPath = makeContainer();
    // close writes a new file, so these permissions must be carried over from the old one rather
    // than taken from the defaults.
    fs::permissions(zipPath, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadWrite);
    zip.addFile(makeFile("extra.obj", "extra"));
    zip.close();
    EXPECT_EQ(fs::status(zipPath).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(ZipArchiveTest, OpenFailuresAndCreate)
{
    ZipArchive zip;
    // ReadWrite and ReadOnly both need an existing archive; only Create makes one.
    EXPECT_THROW(zip.open(dir / "missing.zip", ZipArchive::Mode::ReadWrite), ZipError);
    EXPECT_THROW(zip.open(dir / "missing.zip", ZipArchive::Mode::ReadOnly), ZipError);
    EXPECT_FALSE(zip.isOpen());
    // On a closed archive find reports -1 instead of throwing, while count throws.
    EXPECT_EQ(zip.find("data.ini"), -1);
    EXPECT_THROW(zip.count(), ZipError);

    const auto garbage = makeFile("garbage.zip", "this is not a zip archive at all");
    // A file that is not a zip archive is refused for editing.
    EXPECT_THROW(zip.open(garbage, ZipArchive::Mode::ReadWrite), ZipError);

    // Create replaces whatever was there, also when nothing is added.
    zip.open(garbage, ZipArchive::Mode::Create);
    EXPECT_EQ(zip.count(), 0);
    zip.close();
    zip.open(garbage, ZipArchive::Mode::ReadOnly);
    EXPECT_EQ(zip.count(), 0);
    zip.close();

    // Removing the last member leaves an empty archive, not a missing file.
    const auto zipPath = makeContainer();
    zip.open(zipPath, ZipArchive::Mode::ReadWrite);
    // After index 0 is removed the other member keeps index 1, so indices stay fixed until close.
    zip.remove(0);
    zip.remove(1);
    zip.close();
    zip.open(zipPath, ZipArchive::Mode::ReadOnly);
    EXPECT_EQ(zip.count(), 0);

    EXPECT_THROW(zip.addFile(dir / "no-such-file"), ZipError);
}

TEST_F(ZipArchiveTest, ExtractionStaysInsideTheFolder)
{
    const auto zipPath = dir / "hostile.zip";
    // Members 0 to 5 would escape the folder or are folders; the last two are ordinary files, one
    // using a backslash as its separator.
    writeRawZip(zipPath, {{"../evil.txt", "1"},
                          {"/abs.txt", "2"},
                          {"a/../../b.txt", "3"},
                          {"..\\win.txt", "4"},
                          {"C:\\drive.txt", "5"},
                          {"folder/", ""},
                          {"deep/sub/ok.txt", "ok"},
                          {"back\\slash.txt", "bs"}});
    fs::create_directories(dir / "inner" / "work");
    const auto work = dir / "inner" / "work";

    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadOnly);
    // Each of the first six is refused: parent references with either separator, an absolute path,
    // a drive letter and a folder entry.
    for (int i = 0; i < 6; ++i)
        EXPECT_THROW(zip.extract(i, work), ZipError) << zip.info(i).name;
    EXPECT_TRUE(zip.info(5).isFolder);
    // Only the last path component is used, so deep/sub/ok.txt lands in the folder as ok.txt, and
    // a backslash splits components as well.
    EXPECT_EQ(zip.extract(6, work), work / "ok.txt");
    EXPECT_EQ(zip.extract(7, work), work / "slash.txt");

    EXPECT_EQ(folderEntries(work), (std::vector<std::string>{"ok.txt", "slash.txt"}));
    // Nothing was written beside work or next to the archive.
    EXPECT_EQ(folderEntries(dir / "inner"), std::vector<std::string>{"work"});
    EXPECT_EQ(folderEntries(dir.path()), (std::vector<std::string>{"hostile.zip", "inner"}));
}

TEST_F(ZipArchiveTest, DamagedMemberIsAnErrorAndLeavesNoPartialFile)
{
    const auto zipPath = dir / "damaged.zip";
    writeRawZip(zipPath, {{"a.txt", std::string(1000, 'a')}});
    // Flip one data byte so the checksum fails.
    auto bytes = test::readFileBytes(zipPath);
    // The member is stored, so a run of its bytes can be found in the file.
    const std::string needle(100, 'a');
    auto it = std::search(bytes.begin(), bytes.end(), needle.begin(), needle.end());
    ASSERT_NE(it, bytes.end());
    *it = 'b';
    test::writeFileBytes(zipPath, bytes);

    fs::create_directory(dir / "work");
    ZipArchive zip;
    zip.open(zipPath, ZipArchive::Mode::ReadOnly);
    // Even a limit larger than the member throws, because the checksum no longer matches.
    EXPECT_THROW(zip.read(0, 10000), ZipError);
    EXPECT_THROW(zip.extract(0, dir / "work"), ZipError);
    // Failed extraction removes what it wrote, so the folder stays empty.
    EXPECT_TRUE(fs::is_empty(dir / "work"));
}

} // namespace
} // namespace qb::storage
