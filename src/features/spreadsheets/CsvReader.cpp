/*
 * Parses CSV text into a SpreadsheetGrid in one pass over the characters: each finished field goes
 * to addCell, and each row is opened with beginRow when its first field ends and closed with
 * endRow. The separator is chosen once from the first line, and errors are reported through
 * grid.fail.
 */
#include "features/spreadsheets/CsvReader.h"

#include <string>

namespace qb::features {

namespace {

char separatorOf(std::string_view text)
{
    // Only the first line decides: "Title;Genre" gives ';', while "a,b;c" or a line with neither
    // gives ','; quoted commas in that line count too.
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    if (firstLine.find(',') == std::string_view::npos && firstLine.find(';') != std::string_view::npos)
        return ';';
    return ',';
}

} // namespace

void CsvReader::read(std::string_view text, SpreadsheetGrid& grid)
{
    if (text.size() > grid.limits().maxFileBytes)
        grid.fail(ErrorCode::SheetTooLarge,
                  "the file is larger than " + std::to_string(grid.limits().maxFileBytes) + " bytes");
    // A UTF-8 byte order mark is dropped so it does not become part of the first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const char separator = separatorOf(text);
    std::uint64_t row = 0;
    std::uint64_t column = 0;
    std::string field;
    bool rowOpen = false;
    std::size_t i = 0;
    // Since endRow always ends a field, every row has at least one cell; a blank line gives a row
    // with one empty cell, and a trailing separator gives an empty last cell.
    const auto endField = [&] {
        if (!rowOpen) {
            grid.beginRow(row);
            rowOpen = true;
        }
        grid.addCell(column++, field);
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        grid.endRow();
        rowOpen = false;
        column = 0;
        ++row;
    };
    while (i < text.size()) {
        const char c = text[i];
        // A quote opens a quoted field only at the start of a field; elsewhere it is kept as an
        // ordinary character.
        if (c == '"' && field.empty()) {
            // A quoted field: up to the lone closing quote.
            ++i;
            for (;;) {
                if (i >= text.size())
                    grid.fail(ErrorCode::SheetDamaged,
                              "a quoted text opened in line " + std::to_string(row + 1) + " is not closed");
                const char q = text[i];
                if (q == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        field.push_back('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Inside quotes, CR LF and a lone CR both become one LF; a lone LF is kept by the
                // push below.
                if (q == '\r') {
                    field.push_back('\n');
                    i += (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
                    continue;
                }
                field.push_back(q);
                ++i;
            }
            continue;
        }
        if (c == separator) {
            endField();
            ++i;
        } else if (c == '\r' || c == '\n') {
            endRow();
            // CR LF counts as one row break; a lone CR or LF also ends a row.
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else {
            field.push_back(c);
            ++i;
        }
    }
    // Text that does not end with a line break still closes its last row, and text that does end
    // with one adds no empty row.
    if (rowOpen || !field.empty())
        endRow();
}

} // namespace qb::features
