/*
 * Reads one sheet of a legacy binary workbook from a file into the grid through libfreexl. read
 * checks the file size, then opens the workbook through Handle, which closes it on every exit. It
 * selects the sheet whose name matches SheetTableName, ignoring case, then walks every cell within
 * the sheet's dimensions. Each value becomes text through cellText, and rows and cells are passed
 * to the grid in order.
 */
#include "features/spreadsheets/XlsReader.h"

#include "model/Text.h"

#include <cstdio>
#include <freexl.h>
#include <system_error>

namespace qb::features {

namespace {

// Owns a libfreexl handle: a failed open is reported through grid.fail, and the destructor closes
// only a handle that was set.
class Handle final
{
public:
    Handle(const std::filesystem::path& path, const SpreadsheetGrid& grid)
    {
        const int rc = freexl_open(path.c_str(), &m_handle);
        if (rc != FREEXL_OK)
            grid.fail(ErrorCode::SheetDamaged,
                      "not a readable .xls workbook (libfreexl error " + std::to_string(rc) + ")");
    }
    ~Handle()
    {
        if (m_handle != nullptr)
            freexl_close(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    const void* get() const { return m_handle; }

private:
    const void* m_handle = nullptr;
};

std::string numberText(double value)
{
    char buffer[64];
    // %.15g keeps at most 15 significant digits and drops trailing zeros, so 0.1 comes out as
    // "0.1" and 1e20 as "1e+20".
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

std::string cellText(const FreeXL_CellValue& cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        // libfreexl hands text, shared strings and date or time cells already as text; a null text
        // becomes empty, which read then skips.
        return cell.value.text_value != nullptr ? cell.value.text_value : "";
    // Empty cells, errors and any other type yield no text.
    default:
        return {};
    }
}

} // namespace

void XlsReader::read(const std::filesystem::path& path, SpreadsheetGrid& grid)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        throw Error(ErrorCode::CannotRead, {path.string()}, ec.message());
    // The size is checked before libfreexl opens the file, so an oversized workbook is never
    // parsed.
    if (size > grid.limits().maxFileBytes)
        grid.fail(ErrorCode::SheetTooLarge,
                  "the file is larger than " + std::to_string(grid.limits().maxFileBytes) + " bytes");
    Handle xls(path, grid);
    unsigned int sheets = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK)
        grid.fail(ErrorCode::SheetDamaged, "the workbook lists no sheets");
    bool found = false;
    // The sheet index passed to libfreexl is an unsigned short, so at most 65536 sheets are tried;
    // the loop stops at the first matching name that can also be selected.
    for (unsigned int i = 0; i < sheets && i <= 0xFFFF && !found; ++i) {
        const char* name = nullptr;
        const auto index = static_cast<unsigned short>(i);
        if (freexl_get_worksheet_name(xls.get(), index, &name) == FREEXL_OK && name != nullptr &&
            model::text::equalsNoCase(name, SheetTableName))
            found = freexl_select_active_worksheet(xls.get(), index) == FREEXL_OK;
    }
    if (!found)
        grid.fail(ErrorCode::SheetTableMissing, std::string("no sheet ") + SheetTableName);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK)
        grid.fail(ErrorCode::SheetDamaged, "the sheet's size cannot be read");
    for (unsigned int r = 0; r < rows; ++r) {
        // A row reaches the grid only with its first non-empty cell, so wholly empty rows are
        // skipped; beginRow gets the zero-based row index r.
        bool begun = false;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            // A cell libfreexl cannot read is skipped rather than failing the sheet.
            if (freexl_get_cell_value(xls.get(), r, c, &cell) != FREEXL_OK)
                continue;
            const std::string text = cellText(cell);
            if (text.empty())
                continue;
            if (!begun) {
                grid.beginRow(r);
                begun = true;
            }
            grid.addCell(c, text);
        }
        if (begun)
            grid.endRow();
    }
}

} // namespace qb::features
