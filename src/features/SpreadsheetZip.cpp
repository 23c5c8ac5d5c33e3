/*
 * Opens a workbook held in memory as a zip archive with libzip and reads single members into
 * strings within the grid's limits. Each failure goes through grid.fail with SheetDamaged or
 * SheetTooLarge.
 */
#include "features/SpreadsheetZip.h"

#include <zip.h>

namespace qb::features {

SpreadsheetZip::SpreadsheetZip(std::span<const std::uint8_t> bytes, const SpreadsheetGrid& grid)
    : m_grid(grid)
{
    // The whole file is bounded before libzip sees it.
    if (bytes.size() > grid.limits().maxFileBytes)
        grid.fail(ErrorCode::SheetTooLarge,
                  "the file is larger than " + std::to_string(grid.limits().maxFileBytes) + " bytes");
    zip_error_t error;
    zip_error_init(&error);
    // With 0 the source does not free the buffer, so bytes must stay valid while the archive is
    // open.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source != nullptr)
        m_zip = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (m_zip == nullptr) {
        const std::string reason = zip_error_strerror(&error);
        // After a failed open the source is still ours to free; once opened, the archive owns it.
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

std::optional<std::string> SpreadsheetZip::member(const std::string& name) const
{
    // An exact-case match is preferred; otherwise any letter case is accepted.
    zip_int64_t index = zip_name_locate(m_zip, name.c_str(), 0);
    if (index < 0)
        index = zip_name_locate(m_zip, name.c_str(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    const std::uint64_t cap = m_grid.limits().maxMemberBytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0)
        m_grid.fail(ErrorCode::SheetDamaged, "cannot read " + name);
    if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > cap)
        m_grid.fail(ErrorCode::SheetTooLarge,
                    name + " unpacks to more than " + std::to_string(cap) + " bytes");
    zip_file_t* file = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
        m_grid.fail(ErrorCode::SheetDamaged, "cannot open " + name + ": " + zip_strerror(m_zip));
    // The stored size may lie: read in steps and stop at the bound whatever
    // the header says.
    std::string out;
    // One byte beyond the expected size lets the loop tell a member that ends as stated from one
    // that runs on.
    out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(st.size, cap)) + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) {
            // The buffer is full at cap+1 bytes or more, proof the member exceeds cap.
            if (out.size() > cap) {
                zip_fclose(file);
                m_grid.fail(ErrorCode::SheetTooLarge,
                            name + " unpacks to more than " + std::to_string(cap) + " bytes");
            }
            // Doubles but never beyond cap+1; e.g. cap 100 and stated size 10 grow 11, 22, 44, 88,
            // 101.
            out.resize(static_cast<std::size_t>(std::min<std::uint64_t>(cap + 1, out.size() * 2)));
        }
        const zip_int64_t n = zip_fread(file, out.data() + used, out.size() - used);
        if (n < 0) {
            const std::string reason = zip_file_strerror(file);
            zip_fclose(file);
            m_grid.fail(ErrorCode::SheetDamaged, "cannot unpack " + name + ": " + reason);
        }
        if (n == 0)
            break;
        used += static_cast<std::size_t>(n);
    }
    zip_fclose(file);
    out.resize(used);
    return out;
}

} // namespace qb::features
