/*
 * Lists the entries of RAR, LHA, CAB, tar (plain or with one compression filter), 7z and ISO
 * archives through libarchive, one line per entry. SourceReader hands libarchive the bytes of a
 * ByteSource through read, skip and seek callbacks. openArchive enables only the format of the
 * requested kind, plus the one filter for a compressed tar, attaches those callbacks and opens the
 * stream. Each public listing walks the headers and turns each one into a line with
 * EntryLine::fromPath. They differ in which entries they keep and in what a failed open or a
 * failed first header yields.
 */
#include "scan/LibArchiveListing.h"

#include "scan/EntryLine.h"

#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <clocale>
#include <cstdio>
#include <locale.h>
#include <memory>

namespace qb::scan {
namespace {

// Feeds libarchive from a ByteSource, with seeking so that entry data is
// skipped without being read.
class SourceReader final
{
public:
    // Holds only a reference, so the ByteSource must outlive the reader, and the reader must
    // outlive the archive that calls back into it; each listing declares the reader before the
    // archive handle, so the handle is destroyed first.
    explicit SourceReader(const ByteSource& source) : m_source(source), m_buffer(BufferSize) {}

    static la_ssize_t read(archive*, void* self, const void** block)
    {
        auto* r = static_cast<SourceReader*>(self);
        // Reads up to BufferSize bytes at the current offset, and a return of 0 is libarchive's
        // end of data. The block points into m_buffer, which the next call overwrites.
        const std::size_t n = r->m_source.readAt(r->m_offset, r->m_buffer);
        r->m_offset += n;
        *block = r->m_buffer.data();
        return static_cast<la_ssize_t>(n);
    }

    static la_int64_t skip(archive*, void* self, la_int64_t request)
    {
        auto* r = static_cast<SourceReader*>(self);
        const std::uint64_t size = r->m_source.size();
        // Skips are clamped to what is left. With size 100 and offset 90, a request of 50 moves 10
        // bytes and reports 10; a negative request moves nothing.
        const std::uint64_t left = r->m_offset < size ? size - r->m_offset : 0;
        const auto n = std::min<std::uint64_t>(left, request > 0 ? static_cast<std::uint64_t>(request) : 0);
        r->m_offset += n;
        return static_cast<la_int64_t>(n);
    }

    static la_int64_t seek(archive*, void* self, la_int64_t offset, int whence)
    {
        auto* r = static_cast<SourceReader*>(self);
        const auto size = static_cast<la_int64_t>(r->m_source.size());
        la_int64_t base = 0;
        // SEEK_SET keeps base 0. Only a target before the start is refused; a target past the end
        // is stored as the offset.
        if (whence == SEEK_CUR)
            base = static_cast<la_int64_t>(r->m_offset);
        else if (whence == SEEK_END)
            base = size;
        const la_int64_t target = base + offset;
        if (target < 0)
            return ARCHIVE_FATAL;
        r->m_offset = static_cast<std::uint64_t>(target);
        return target;
    }

private:
    static constexpr std::size_t BufferSize = 65536;
    const ByteSource& m_source;
    std::vector<std::uint8_t> m_buffer;
    std::uint64_t m_offset = 0;
};

enum class Format
{
    Rar,
    Lha,
    Cab,
    Tar,
    TarGz,
    TarBz2,
    TarXz,
    TarZst,
    SevenZip,
    Iso,
};

struct ArchiveDeleter
{
    // archive_read_free also closes an opened archive, so every return from a listing releases it.
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;

// A compressed tar is read only with its own filter.
void supportFilter(Format format, archive* a)
{
    switch (format) {
    case Format::TarGz:
        archive_read_support_filter_gzip(a);
        break;
    case Format::TarBz2:
        archive_read_support_filter_bzip2(a);
        break;
    case Format::TarXz:
        archive_read_support_filter_xz(a);
        break;
    case Format::TarZst:
        archive_read_support_filter_zstd(a);
        break;
    default:
        break;
    }
}

ArchivePtr openArchive(Format format, SourceReader& reader)
{
    // Null when allocation fails or the stream does not open; each caller decides what that means.
    ArchivePtr a(archive_read_new());
    if (!a)
        return nullptr;
    // Only the formats of the requested kind are enabled, so a file is never read as another
    // format it may also match.
    switch (format) {
    case Format::Rar:
        archive_read_support_format_rar(a.get());
        archive_read_support_format_rar5(a.get());
        break;
    case Format::Lha:
        archive_read_support_format_lha(a.get());
        break;
    case Format::Cab:
        archive_read_support_format_cab(a.get());
        break;
    case Format::Tar:
    case Format::TarGz:
    case Format::TarBz2:
    case Format::TarXz:
    case Format::TarZst:
        archive_read_support_format_tar(a.get());
        archive_read_support_format_gnutar(a.get());
        // Plain Tar enables no filter, so a compressed file given as Tar is not decompressed.
        supportFilter(format, a.get());
        break;
    case Format::SevenZip:
        archive_read_support_format_7zip(a.get());
        break;
    case Format::Iso:
        archive_read_support_format_iso9660(a.get());
        break;
    }
    archive_read_set_callback_data(a.get(), &reader);
    archive_read_set_read_callback(a.get(), &SourceReader::read);
    archive_read_set_skip_callback(a.get(), &SourceReader::skip);
    archive_read_set_seek_callback(a.get(), &SourceReader::seek);
    // archive_read_open1 uses the callbacks set above, so all of them must be set before this
    // call.
    if (archive_read_open1(a.get()) != ARCHIVE_OK)
        return nullptr;
    return a;
}

bool isHeader(int result)
{
    // A warning still yields a usable header, so that entry is listed rather than ending the walk.
    return result == ARCHIVE_OK || result == ARCHIVE_WARN;
}

// The entry's path as stored: UTF-8 where the format knows its code page,
// else the bytes of the archive. A folder entry loses its trailing slash.
std::string entryPath(archive_entry* entry)
{
    // The UTF-8 form is null when libarchive cannot convert the name. The raw bytes are then used,
    // and an entry with neither gets an empty path.
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name)
        name = archive_entry_pathname(entry);
    std::string path = name ? name : "";
    if (archive_entry_filetype(entry) == AE_IFDIR)
        while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
            path.pop_back();
    return path;
}

// libarchive shows every path with slashes; these kinds are listed with
// the backslashes their own tools give.
std::string withBackslashes(std::string path)
{
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::uint64_t entrySize(archive_entry* entry)
{
    return archive_entry_size_is_set(entry) ? static_cast<std::uint64_t>(archive_entry_size(entry)) : 0;
}

std::string lineFor(Format format, archive_entry* entry)
{
    // LHA names keep their slashes and are split at "/". RAR and CAB names go through
    // withBackslashes and are split at "\\".
    if (format == Format::Lha)
        return EntryLine::fromPath(entryPath(entry), "/", entrySize(entry));
    return EntryLine::fromPath(withBackslashes(entryPath(entry)), "\\", entrySize(entry));
}

// LHA and CAB: no first entry gives the failure line; a later failure ends
// the listing with the lines read so far.
std::vector<std::string> listWithFailureLine(Format format, const ByteSource& source)
{
    std::vector<std::string> lines;
    SourceReader reader(source);
    ArchivePtr a = openArchive(format, reader);
    archive_entry* entry = nullptr;
    // The first header decides between the failure line and a listing. Once it is read, the
    // do-while lists it before asking for the next.
    if (!a || !isHeader(archive_read_next_header(a.get(), &entry))) {
        lines.emplace_back(EntryLine::Failure);
        return lines;
    }
    do {
        lines.push_back(lineFor(format, entry));
    } while (isHeader(archive_read_next_header(a.get(), &entry)));
    return lines;
}

Format formatOf(LibArchiveListing::Kind kind)
{
    switch (kind) {
    case LibArchiveListing::Kind::Tar:
        return Format::Tar;
    case LibArchiveListing::Kind::TarGz:
        return Format::TarGz;
    case LibArchiveListing::Kind::TarBz2:
        return Format::TarBz2;
    case LibArchiveListing::Kind::TarXz:
        return Format::TarXz;
    case LibArchiveListing::Kind::TarZst:
        return Format::TarZst;
    case LibArchiveListing::Kind::SevenZip:
        return Format::SevenZip;
    case LibArchiveListing::Kind::Iso:
        // Iso, and any value outside the enumerators, both end at Format::Iso.
        break;
    }
    return Format::Iso;
}

} // namespace

ScopedUtf8Names::ScopedUtf8Names() : m_locale(::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{}))
{
    // When C.UTF-8 cannot be created, the thread's locale is left as it is and the destructor does
    // nothing. uselocale returns the locale in force, which the destructor restores.
    if (m_locale != locale_t{})
        m_previous = ::uselocale(m_locale);
}

ScopedUtf8Names::~ScopedUtf8Names()
{
    if (m_locale != locale_t{}) {
        ::uselocale(m_previous);
        ::freelocale(m_locale);
    }
}

std::vector<std::string> LibArchiveListing::listLikeZip(Kind kind, const ByteSource& source)
{
    // Constructed first, so the UTF-8 locale covers the open and every header read, and it is
    // restored last.
    const ScopedUtf8Names utf8;
    std::vector<std::string> lines;
    SourceReader reader(source);
    ArchivePtr a = openArchive(formatOf(kind), reader);
    archive_entry* entry = nullptr;
    // A missing archive counts as a fatal first read and gives the failure line. ARCHIVE_EOF here
    // means an empty archive and gives no lines.
    int result = a ? archive_read_next_header(a.get(), &entry) : ARCHIVE_FATAL;
    if (!isHeader(result) && result != ARCHIVE_EOF) {
        lines.emplace_back(EntryLine::Failure);
        return lines;
    }
    for (; isHeader(result); result = archive_read_next_header(a.get(), &entry)) {
        if (archive_entry_filetype(entry) == AE_IFDIR)
            continue;
        lines.push_back(EntryLine::fromPath(withBackslashes(entryPath(entry)), "\\", entrySize(entry)));
    }
    return lines;
}

std::vector<std::string> LibArchiveListing::listRar(const ByteSource& source)
{
    std::vector<std::string> lines;
    SourceReader reader(source);
    ArchivePtr a = openArchive(Format::Rar, reader);
    // Unlike LHA and CAB, a RAR that does not open gives no lines rather than the failure line.
    if (!a)
        return lines;
    archive_entry* entry = nullptr;
    while (isHeader(archive_read_next_header(a.get(), &entry))) {
        lines.push_back(lineFor(Format::Rar, entry));
        // Each entry's data is skipped explicitly after its header; if that fails, the listing
        // stops with the lines read so far.
        if (!isHeader(archive_read_data_skip(a.get())))
            break;
    }
    return lines;
}

std::vector<std::string> LibArchiveListing::listLha(const ByteSource& source)
{
    return listWithFailureLine(Format::Lha, source);
}

std::vector<std::string> LibArchiveListing::listCab(const ByteSource& source)
{
    return listWithFailureLine(Format::Cab, source);
}

} // namespace qb::scan
