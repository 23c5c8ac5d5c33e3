/*
 * Wraps libzip for single operations on one ZIP file. Impl holds the open handle and its path,
 * each call that needs the handle goes through require(), and libzip failures become ZipError with
 * libzip's message. addFile, remove and rename only record changes in the handle until close()
 * writes them; discard() and the destructor drop them. Reading streams a member in 64 KiB pieces,
 * checked against its header size, either into memory or into a ReplacementFile when extracting.
 */
#include "storage/ZipArchive.h"

#include "storage/ReplacementFile.h"
#include "storage/StorageError.h"
#include "storage/ZipFileSource.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>
#include <zip.h>

namespace qb::storage {
namespace {

constexpr std::size_t kBufferSize = 65536;
constexpr zip_uint32_t kCompressionLevel = 1;
// The bit of a member's external attributes that marks a DOS directory.
constexpr zip_uint32_t kDosDirectoryAttribute = 0x10;

// Splits a stored name at "/" and "\" (archives made on Windows use either).
std::vector<std::string_view> nameParts(std::string_view name)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running the index up to the size inclusive emits the last part: "a/b\\c" gives a, b and c,
    // and "dir/" gives "dir" and an empty part.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/' || name[i] == '\\') {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

bool isAbsoluteName(std::string_view name)
{
    // Catches Windows drive names such as "C:x" or "C:\\x". An empty name is refused the same way.
    const bool driveLetter = name.size() >= 2 && name[1] == ':';
    return name.empty() || name[0] == '/' || name[0] == '\\' || driveLetter;
}

// The file name an extracted member gets: its last name part. Names that try
// to leave the destination folder are refused rather than quietly remapped.
std::string safeBaseName(std::string_view name)
{
    if (isAbsoluteName(name))
        throw ZipError("refusing to extract member \"" + std::string(name) + "\": absolute name");
    const auto parts = nameParts(name);
    for (auto part : parts) {
        // Any ".." part is refused, even one that would stay inside the folder, as in "a/../b".
        if (part == "..")
            throw ZipError("refusing to extract member \"" + std::string(name) +
                           "\": it names a parent folder");
    }
    const auto base = parts.back();
    // A trailing separator leaves an empty last part, so folder members are refused here.
    if (base.empty() || base == ".")
        throw ZipError("refusing to extract member \"" + std::string(name) + "\": no file name");
    return std::string(base);
}

struct ZipFileCloser
{
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

} // namespace

struct ZipArchive::Impl
{
    zip_t* zip = nullptr;
    std::filesystem::path path;

    // Operations that need an open archive check here, so calls after close() or discard() throw
    // instead of using a null handle.
    zip_t* require() const
    {
        if (zip == nullptr)
            throw ZipError("no archive is open");
        return zip;
    }

    // Reports the archive's last libzip error, so it must be called right after the failing libzip
    // call.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ZipError(what + " in " + path.string() + ": " + zip_strerror(zip));
    }

    zip_stat_t stat(int index) const
    {
        // A negative index is refused before the unsigned cast, which would turn -1 into a huge
        // index.
        zip_stat_t st;
        zip_stat_init(&st);
        // Names as stored: libzip would otherwise re-encode names without the
        // UTF-8 flag from a guessed code page, and they could not be matched
        // or shown as the archive's maker wrote them.
        if (index < 0 ||
            zip_stat_index(require(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW, &st) != 0)
            fail("no member " + std::to_string(index));
        return st;
    }

    ZipFilePtr openMember(int index) const
    {
        ZipFilePtr file(zip_fopen_index(require(), static_cast<zip_uint64_t>(index), 0));
        if (!file)
            fail("cannot read member " + std::to_string(index));
        return file;
    }

    void streamMember(int index, const std::function<void(const char*, std::size_t)>& sink) const
    {
        const zip_stat_t st = stat(index);
        // Some members have no known size, and then no size checks are made.
        const bool sizeKnown = (st.valid & ZIP_STAT_SIZE) != 0;
        ZipFilePtr file = openMember(index);
        std::vector<char> buffer(kBufferSize);
        std::uint64_t total = 0;
        for (;;) {
            // -1 also when the data is damaged: libzip checks the checksum at the end.
            const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
            if (n < 0)
                throw ZipError("member " + std::to_string(index) + " of " + path.string() +
                               " is damaged: " + zip_file_strerror(file.get()));
            if (n == 0)
                break;
            total += static_cast<std::uint64_t>(n);
            // Checked for each chunk, so a header that understates the size is caught before the
            // sink receives the extra data.
            if (sizeKnown && total > st.size)
                throw ZipError("member " + std::to_string(index) + " of " + path.string() +
                               " holds more data than its header says");
            sink(buffer.data(), static_cast<std::size_t>(n));
        }
        // Fewer bytes than the header states also counts as damage.
        if (sizeKnown && total != st.size)
            throw ZipError("member " + std::to_string(index) + " of " + path.string() + " is truncated");
    }
};

ZipArchive::ZipArchive() : m_impl(std::make_unique<Impl>()) {}

ZipArchive::~ZipArchive()
{
    discard();
}

void ZipArchive::open(const std::filesystem::path& path, Mode mode)
{
    // Any archive still open is dropped unsaved first.
    discard();
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = createZipFileSource(path, &error);
    // ReadWrite passes no flags, so without ZIP_CREATE it needs an existing archive.
    int flags = 0;
    if (mode == Mode::ReadOnly)
        flags = ZIP_RDONLY;
    else if (mode == Mode::Create)
        flags = ZIP_CREATE | ZIP_TRUNCATE;
    // When no source could be made, no open is attempted, and the source's error is reported.
    zip_t* zip = source != nullptr ? zip_open_from_source(source, flags, &error) : nullptr;
    if (zip == nullptr) {
        // The message is built before the error is finalized, since it reads that error.
        const std::string message = "cannot open " + path.string() + ": " + zip_error_strerror(&error);
        // The open failed, so no archive holds the source and it is released here.
        if (source != nullptr)
            zip_source_free(source);
        zip_error_fini(&error);
        throw ZipError(message);
    }
    zip_error_fini(&error);
    m_impl->zip = zip;
    m_impl->path = path;
}

bool ZipArchive::isOpen() const
{
    return m_impl->zip != nullptr;
}

int ZipArchive::find(const std::string& name) const
{
    if (m_impl->zip == nullptr)
        return -1;
    // The exact name first, then without regard to letter case, as member
    // names were matched where these containers were first written.
    zip_int64_t index = zip_name_locate(m_impl->zip, name.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0)
        index = zip_name_locate(m_impl->zip, name.c_str(), ZIP_FL_ENC_RAW | ZIP_FL_NOCASE);
    // Indices beyond the range of int are reported as not found.
    return index < 0 || index > std::numeric_limits<int>::max() ? -1 : static_cast<int>(index);
}

int ZipArchive::count() const
{
    const zip_int64_t n = zip_get_num_entries(m_impl->require(), 0);
    // A libzip error gives 0, and counts beyond the range of int are clamped.
    return n < 0 ? 0 : static_cast<int>(std::min<zip_int64_t>(n, std::numeric_limits<int>::max()));
}

ZipMemberInfo ZipArchive::info(int index) const
{
    const zip_stat_t st = m_impl->stat(index);
    ZipMemberInfo info;
    // Each field is used only when libzip marks it valid; otherwise it keeps its zero or empty
    // default.
    info.name = (st.valid & ZIP_STAT_NAME) != 0 && st.name != nullptr ? st.name : "";
    info.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) != 0 ? st.comp_size : 0;
    info.uncompressedSize = (st.valid & ZIP_STAT_SIZE) != 0 ? st.size : 0;
    info.crc = (st.valid & ZIP_STAT_CRC) != 0 ? st.crc : 0;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // A member counts as a folder by a trailing separator or by the DOS directory bit. The bit is
    // used only when libzip can read the attributes.
    const bool dosDirectory = zip_file_get_external_attributes(m_impl->zip, static_cast<zip_uint64_t>(index),
                                                               0, &system, &attributes) == 0 &&
                              (attributes & kDosDirectoryAttribute) != 0;
    const bool slash = !info.name.empty() && (info.name.back() == '/' || info.name.back() == '\\');
    info.isFolder = slash || dosDirectory;
    return info;
}

std::filesystem::path ZipArchive::extract(int index, const std::filesystem::path& folder) const
{
    // safeBaseName throws before any file is created, so a refused name leaves folder untouched.
    // Members with the same base name share one target.
    const auto target = folder / safeBaseName(info(index).name);
    // Written as an unnamed file and linked in when complete, so that a
    // failed or killed extraction leaves no half file, and a link that
    // happens to lie there is replaced, never written through.
    ReplacementFile out(target, ReplacementFile::Links::Replace);
    try {
        m_impl->streamMember(index, [&](const char* data, std::size_t size) {
            out.write({reinterpret_cast<const std::uint8_t*>(data), size});
        });
        out.commit(false); // a working copy
    } catch (const WriteError& e) {
        throw ZipError("cannot write " + target.string() + ": " + e.what());
    }
    return target;
}

std::string ZipArchive::read(int index, std::uint64_t maxBytes) const
{
    const zip_stat_t st = m_impl->stat(index);
    // The header size is checked first, so an oversized member is refused without being
    // decompressed. The running check below covers members whose size is unknown or understated.
    if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > maxBytes)
        throw ZipError("member " + std::to_string(index) + " of " + m_impl->path.string() +
                       " is larger than " + std::to_string(maxBytes) + " bytes");
    std::string data;
    m_impl->streamMember(index, [&](const char* chunk, std::size_t size) {
        if (data.size() + size > maxBytes)
            throw ZipError("member " + std::to_string(index) + " of " + m_impl->path.string() +
                           " is larger than " + std::to_string(maxBytes) + " bytes");
        data.append(chunk, size);
    });
    return data;
}

void ZipArchive::addFile(const std::filesystem::path& file)
{
    zip_t* zip = m_impl->require();
    std::error_code ec;
    // Checked now because libzip reads the file only at close(), where a missing file would fail
    // the whole write.
    if (!std::filesystem::is_regular_file(file, ec))
        throw ZipError("cannot add " + file.string() + ": not a readable file");
    const std::string name = file.filename().string();
    zip_source_t* source = zip_source_file(zip, file.c_str(), 0, 0);
    if (source == nullptr)
        m_impl->fail("cannot add " + file.string());
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE);
    // The source is freed here because the failed zip_file_add did not take it.
    if (index < 0) {
        zip_source_free(source);
        m_impl->fail("cannot add " + file.string());
    }
    if (zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kCompressionLevel) !=
        0)
        m_impl->fail("cannot set the compression of " + name);
}

void ZipArchive::remove(int index)
{
    // A negative index is refused before the unsigned cast.
    if (index < 0 || zip_delete(m_impl->require(), static_cast<zip_uint64_t>(index)) != 0)
        m_impl->fail("cannot delete member " + std::to_string(index));
}

void ZipArchive::rename(int index, const std::string& newName)
{
    if (index < 0 ||
        zip_file_rename(m_impl->require(), static_cast<zip_uint64_t>(index), newName.c_str(), 0) != 0)
        m_impl->fail("cannot rename member " + std::to_string(index) + " to " + newName);
}

void ZipArchive::close()
{
    zip_t* zip = m_impl->zip;
    if (zip == nullptr)
        return;
    // zip_close writes all recorded changes and, on success, frees the handle.
    if (zip_close(zip) != 0) {
        // The message is read before zip_discard frees the handle it comes from.
        const std::string message = "cannot write " + m_impl->path.string() + ": " + zip_strerror(zip);
        zip_discard(zip);
        // Either way the handle is gone afterwards, so a later close() does nothing.
        m_impl->zip = nullptr;
        throw ZipError(message);
    }
    m_impl->zip = nullptr;
}

void ZipArchive::discard()
{
    // Does nothing when no archive is open, so the destructor can always call it.
    if (m_impl && m_impl->zip != nullptr) {
        zip_discard(m_impl->zip);
        m_impl->zip = nullptr;
    }
}

void addMemberAndClose(ZipArchive& zip, const std::filesystem::path& workingFolder, const std::string& name,
                       std::string_view bytes)
{
    std::error_code ec;
    // A failure to create the folder shows up as the write failure below.
    std::filesystem::create_directories(workingFolder, ec);
    const std::filesystem::path copy = workingFolder / name;
    try {
        {
            // The inner scope closes the stream before libzip reads the file.
            std::ofstream out(copy, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            if (!out.flush())
                throw ZipError("cannot write " + copy.string());
        }
        // addFile only records the file and close() reads it, so the copy must exist until close()
        // returns.
        zip.addFile(copy);
        zip.close();
    } catch (...) {
        // The copy is removed on failure too, ignoring removal errors, and the original error is
        // rethrown.
        std::filesystem::remove(copy, ec);
        throw;
    }
    std::filesystem::remove(copy, ec);
}

} // namespace qb::storage
