// An arbitrary "data.ini" in a companion container that also holds two disc
// members: reading the index, deleting and moving discs and deleting a
// collection must end with a result or one of our errors, never a crash,
// a hang or a file outside the working folder.
#include "storage/Container.h"
#include "storage/StorageError.h"
#include "storage/ZipArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

const fs::path& folder()
{
    static const fs::path path = [] {
        std::string pattern = (fs::temp_directory_path() / "qb-fuzz-container-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return fs::path(pattern);
    }();
    return path;
}

void writeFile(const fs::path& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

fs::path makeContainer(const std::uint8_t* data, std::size_t size)
{
    const fs::path source = folder() / "source";
    fs::remove_all(source);
    fs::create_directories(source);
    writeFile(source / "data.ini", data, size);
    const std::uint8_t record[] = {6, '[', '0', ',', '0', ']', '\n', 1, 'a', 0, 0, 0, 0, 0, 0};
    writeFile(source / "0_0.obj", record, sizeof record);
    writeFile(source / "0_1.obj", record, sizeof record);

    const fs::path zip = folder() / "c_ext.zip";
    qb::storage::ZipArchive archive;
    archive.open(zip, qb::storage::ZipArchive::Mode::Create);
    for (const char* name : {"data.ini", "0_0.obj", "0_1.obj"})
        archive.addFile(source / name);
    archive.close();
    return zip;
}

template <class Op> void attempt(Op op)
{
    try {
        op();
    } catch (const qb::storage::ZipError&) {
    } catch (const qb::storage::ReadError&) {
    } catch (const qb::storage::WriteError&) {
    } catch (const std::invalid_argument&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path work = folder() / "work";
    fs::create_directories(work);
    qb::storage::CompanionContainer container(makeContainer(data, size), work);
    attempt([&] { (void)container.readIndex(); });
    attempt([&] { (void)container.readDiscMember(0, 1); });
    attempt([&] { container.deleteDisc(0, 0); });
    attempt([&] { container.moveDisc(0, 0, 1, 0); });
    attempt([&] { container.deleteCollection(0); });
    // Whatever the index named, nothing may stay in the working folder.
    if (!fs::is_empty(work))
        std::abort();
    return 0;
}
