/*
 * Unpacks named members of a workbook's zip container held in memory, always through one bounded
 * reader. The constructor rejects an oversized file before libzip sees it, then opens the archive
 * read only. unpack finds the member, checks its stated size, then counts the bytes it actually
 * inflates. member() collects a whole small part under maxPartBytes; stream() hands pieces to a
 * sink under maxMemberBytes. Both share the same limits and error reports.
 */
#include "features/spreadsheets/SpreadsheetZip.h"

#include <zip.h>

namespace qb::features {

SpreadsheetZip::SpreadsheetZip(std::span<const std::uint8_t> bytes, const SpreadsheetGrid& grid)
    : m_grid(grid)
{
    if (bytes.size() > grid.limits().maxFileBytes)
        grid.fail(ErrorCode::SheetTooLarge,
                  "the file is larger than " + std::to_string(grid.limits().maxFileBytes) + " bytes");
    zip_error_t error;
    zip_error_init(&error);
    // With freep 0 libzip neither copies nor frees the bytes, so the caller's buffer must outlive
    // this object.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr)
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (m_zip == nullptr) {
        const std::string reason = zip_error_strerror(&error);
        // A source that never became an archive is still ours to free; once the archive is open it
        // owns the source, and zip_discard releases both.
        if (source != nullptr)
            zip_source_free(source);
        zip_error_fini(&error);
        grid.fail(ErrorCode::SheetDamaged, "not a zip container: " + reason);
    }
    zip_error_fini(&error);
}

SpreadsheetZip::~SpreadsheetZip()
{
    if (m_zip != nullptr)
        zip_discard(m_zip);
}

namespace {

// Closes a member however the reading ends.
struct MemberCloser
{
    zip_file_t* file;
    ~MemberCloser() { zip_fclose(file); }
};

} // namespace

bool SpreadsheetZip::unpack(const std::string& name, std::uint64_t cap,
                            const std::function<void(std::string_view)>& sink) const
{
    zip_int64_t index = zip_name_locate(m_zip, name.c_str(), 0);
    // Case is ignored only when there is no exact match, so of two names differing only in case
    // the exact one is read.
    if (index < 0)
        index = zip_name_locate(m_zip, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return false;
    const auto tooLarge = [&] {
        m_grid.fail(ErrorCode::SheetTooLarge,
                    name + " unpacks to more than " + std::to_string(cap) + " bytes");
    };
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        m_grid.fail(ErrorCode::SheetDamaged, "cannot read " + name);
    // A stated size over the cap fails before any byte is inflated; a size the header does not
    // give is left to the count below.
    if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > cap)
        tooLarge();
    zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
        m_grid.fail(ErrorCode::SheetDamaged, "cannot open " + name + ": " + zip_strerror(m_zip));
    // The closer runs zip_fclose however the loop ends: by return, by failure, or by an exception
    // from sink.
    const MemberCloser closer{file};
    // The stored size may lie: count what comes out and stop at the bound
    // whatever the header says.
    std::string buffer(64 * 1024, '\0');
    std::uint64_t total = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer.data(), buffer.size());
        if (n < 0)
            m_grid.fail(ErrorCode::SheetDamaged, "cannot unpack " + name + ": " + zip_file_strerror(file));
        // zip_fread returns 0 at the member's end and a negative count on a read error.
        if (n == 0)
            return true;
        total += static_cast<std::uint64_t>(n);
        // Checked before sink, so the chunk that crosses the cap never reaches it: with a 1 MiB
        // cap and 64 KiB reads, sixteen full chunks pass and a seventeenth non-empty one fails.
        if (total > cap)
            tooLarge();
        sink({buffer.data(), static_cast<std::size_t>(n)});
    }
}

std::optional<std::string> SpreadsheetZip::member(const std::string& name) const
{
    std::string out;
    if (!unpack(name, m_grid.limits().maxPartBytes, [&](std::string_view piece) { out += piece; }))
        return std::nullopt;
    return out;
}

bool SpreadsheetZip::stream(const std::string& name, const std::function<void(std::string_view)>& sink) const
{
    return unpack(name, m_grid.limits().maxMemberBytes, sink);
}

} // namespace qb::features
