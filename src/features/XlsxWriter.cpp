/*
 * Writes the sheet records as an xlsx file through libxlsxwriter: a header row from SheetHeaders,
 * then one row per record holding title, language, genre and comments. The file is written at
 * SpreadsheetOutput's temporary path and committed only after the workbook closes without error.
 * An exception from any put or from close skips commit.
 */
#include "features/XlsxWriter.h"

#include "features/SpreadsheetOutput.h"
#include "features/SpreadsheetProgress.h"
#include "model/Error.h"
#include "model/Text.h"

#include <xlsxwriter.h>

namespace qb::features {

namespace {

// The most characters one cell may hold here.
constexpr std::size_t MaxCellCharacters = 32767;

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx).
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
    explicit Workbook(const std::filesystem::path& path) : m_path(path)
    {
        // Rows go out as they are written, with inline strings: a fraction
        // of the time and memory of the shared-string table.
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        m_book = workbook_new_opt(path.c_str(), &options);
        if (m_book != nullptr)
            m_sheet = workbook_add_worksheet(m_book, SheetTableName);
        // m_sheet stays null when the book could not be created, so this one test covers both
        // failures.
        if (m_sheet == nullptr) {
            if (m_book != nullptr)
                workbook_close(m_book);
            m_book = nullptr;
            throw Error(ErrorCode::CannotWrite, {m_path.string()}, "cannot start the workbook");
        }
    }
    ~Workbook()
    {
        if (m_book != nullptr)
            workbook_close(m_book); // after a failure only to free it; the file is thrown away
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    void put(lxw_row_t row, lxw_col_t column, const std::string& stored, const std::string& target)
    {
        const std::string text = model::text::toUtf8(stored);
        // The byte size is tested first as a cheap filter, since a text never has more characters
        // than bytes. The row is reported 1-based.
        if (text.size() > MaxCellCharacters && characterCount(text) > MaxCellCharacters)
            throw Error(ErrorCode::SheetTextTooLong, {target, std::to_string(row + 1)});
        const lxw_error e = worksheet_write_string(m_sheet, row, column, text.c_str(), nullptr);
        if (e != LXW_NO_ERROR)
            throw Error(ErrorCode::CannotWrite, {target}, lxw_strerror(e));
    }

    void close(const std::string& target)
    {
        const lxw_error e = workbook_close(m_book);
        // Cleared before the check so that the destructor does not close the book a second time.
        m_book = nullptr;
        if (e != LXW_NO_ERROR)
            throw Error(ErrorCode::CannotWrite, {target}, lxw_strerror(e));
    }

private:
    std::filesystem::path m_path;
    lxw_workbook* m_book = nullptr;
    lxw_worksheet* m_sheet = nullptr;
};

} // namespace

void XlsxWriter::write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                       model::Progress* progress)
{
    const std::string target = path.string();
    // Rows 0 to LXW_ROW_MAX-1 must hold the header plus every record, so there must be fewer
    // records than LXW_ROW_MAX.
    if (records.size() >= LXW_ROW_MAX)
        throw Error(ErrorCode::SheetTooLarge, {target}, "more rows than a sheet holds");
    SpreadsheetOutput output(path);
    {
        Workbook book(output.tempPath());
        for (lxw_col_t c = 0; c < 4; ++c)
            book.put(0, c, SheetHeaders[c], target);
        lxw_row_t row = 1;
        for (const SheetRecord& r : records) {
            // Progress counts records from 0, not sheet rows.
            reportSheetRow(progress, row - 1);
            book.put(row, 0, r.title, target);
            book.put(row, 1, r.language, target);
            book.put(row, 2, r.genre, target);
            book.put(row, 3, r.comments, target);
            ++row;
        }
        book.close(target);
    }
    output.commit();
}

} // namespace qb::features
