/*
 * Writes the records as a single .xlsx sheet through libxlsxwriter. A private Workbook holds the
 * library's workbook and sheet, turns each stored text into UTF-8 and checks its length before
 * writing the cell. write() puts the four headers in row 0 and one record in each following row.
 * It then closes the workbook inside its own scope, so commit() on the SpreadsheetOutput runs only
 * after close() has returned and nothing before it has thrown.
 */
#include "features/spreadsheets/XlsxWriter.h"

#include "features/spreadsheets/SpreadsheetOutput.h"
#include "features/spreadsheets/SpreadsheetProgress.h"
#include "model/Error.h"
#include "model/Text.h"

#include <xlsxwriter.h>

namespace qb::features {

namespace {

constexpr std::size_t MaxCellCharacters = 32767;

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx). For example, "é" stored as
// 0xC3 0xA9 counts as 1.
std::size_t characterCount(const std::string& utf8)
{
    std::size_t n = 0;
    for (unsigned char c : utf8)
        n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

class Workbook final
{
public:
    Workbook(SpreadsheetOutput& output, std::string target) : m_output(output), m_target(std::move(target))
    {
        // Rows go out as they are written, with inline strings: a fraction
        // of the time and memory of the shared-string table.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        m_book = workbook_new_opt(output.writePath().c_str(), &options);
        if (m_book != nullptr)
            m_sheet = workbook_add_worksheet(m_book, SheetTableName);
        if (m_sheet == nullptr) {
            if (m_book != nullptr)
                workbook_close(m_book);
            m_book = nullptr;
            throw Error(ErrorCode::CannotWrite, {m_target}, "cannot start the workbook");
        }
    }
    ~Workbook()
    {
        if (m_book != nullptr)
            workbook_close(m_book); // after a failure only to free it; the file is thrown away
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void put(lxw_row_t row, lxw_col_t column, const std::string& stored)
    {
        const std::string text = model::text::toUtf8(stored);
        // A text never has more characters than bytes, so the byte size test lets most texts skip
        // the count. Only texts over 32,767 bytes are counted. The row reported in the error is
        // 1-based.
        if (text.size() > MaxCellCharacters && characterCount(text) > MaxCellCharacters)
            throw Error(ErrorCode::SheetTextTooLong, {m_target, std::to_string(row + 1)});
        const lxw_error e = worksheet_write_string(m_sheet, row, column, text.c_str(), nullptr);
        if (e != LXW_NO_ERROR)
            m_output.failWrite(lxw_strerror(e));
    }

    void close()
    {
        // m_book is cleared so that the destructor does not close the workbook a second time.
        const lxw_error e = workbook_close(m_book);
        m_book = nullptr;
        if (e != LXW_NO_ERROR)
            m_output.failWrite(lxw_strerror(e));
    }

private:
    SpreadsheetOutput& m_output;
    std::string m_target;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
};

} // namespace

void XlsxWriter::write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                       model::Progress* progress)
{
    const std::string target = path.string();
    // Row 0 holds the headers, so n records fill rows 0 to n. A count of LXW_ROW_MAX or more would
    // put the last record past the sheet's last row.
    if (records.size() >= LXW_ROW_MAX)
        throw Error(ErrorCode::SheetTooLarge, {target}, "more rows than a sheet holds");
    SpreadsheetOutput output(path);
    {
        Workbook book(output, target);
        for (lxw_col_t c = 0; c < 4; ++c)
            book.put(0, c, SheetHeaders[c]);
        lxw_row_t row = 1;
        for (const SheetRecord& r : records) {
            // The progress is the 0-based index of the record about to be written.
            reportSheetRow(progress, row - 1);
            book.put(row, 0, r.title);
            book.put(row, 1, r.language);
            book.put(row, 2, r.genre);
            book.put(row, 3, r.comments);
            ++row;
        }
        book.close();
    }
    output.commit();
}

} // namespace qb::features
