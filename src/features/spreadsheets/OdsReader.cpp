/*
 * Reads the "data_table" sheet of an .ods file into a SpreadsheetGrid: read opens the bytes as a
 * zip, streams content.xml through the Content handler, and fails when that member or the table is
 * absent. Content counts the element depth and records the depth at which the table, the current
 * row, cell and paragraph, or a skipped subtree began; end compares each closing depth with these
 * to leave that level. A row's cells are gathered with their repeat counts and given to the grid
 * when the row closes, once for each repetition of the row.
 */
#include "features/spreadsheets/OdsReader.h"

#include "features/spreadsheets/SpreadsheetXml.h"
#include "features/spreadsheets/SpreadsheetXmlStream.h"
#include "features/spreadsheets/SpreadsheetZip.h"
#include "model/Text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace qb::features {

namespace {

// Deeper nesting than this is no spreadsheet a person made.
constexpr int MaxDepth = 256;
// Repeat counts and positions are capped at 2^40, so adding or multiplying such values stays well
// inside 64 bits.
constexpr std::uint64_t MaxCount = std::uint64_t{1} << 40;

bool is(const char* local, const char* name)
{
    return std::strcmp(local, name) == 0;
}

// A missing, empty, zero or non-numeric attribute counts as 1, and digits saturate at MaxCount:
// "3" gives 3, "0" gives 1, "12x" gives 1.
std::uint64_t count(const char** attributes, const char* local)
{
    const char* text = attributeOf(attributes, local);
    if (text == nullptr || *text == '\0')
        return 1;
    std::uint64_t n = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9')
            return 1;
        n = std::min<std::uint64_t>(n * 10 + static_cast<std::uint64_t>(*text - '0'), MaxCount);
    }
    return n == 0 ? 1 : n;
}

// "2001-01-01T10:30:00.5" -> "2001-01-01 10:30:00", the way the .xls and
// .xlsx readers give dates.
std::string isoDate(std::string value)
{
    std::replace(value.begin(), value.end(), 'T', ' ');
    // Everything from the first '.' on is dropped, along with the fraction of a second.
    if (const auto dot = value.find('.'); dot != std::string::npos)
        value.erase(dot);
    return value;
}

// A cell that holds text, with its first column and the number of columns it repeats across.
struct Cell
{
    std::uint64_t column;
    std::uint64_t count;
    std::string text;
};

// The table "data_table" of content.xml, row by row into the grid. Text
// follows the white space rules of the format: runs of white space are one
// space, <text:s/> stands for spaces kept as typed, paragraphs are lines.
class Content final : public SheetXmlHandler
{
public:
    explicit Content(SpreadsheetGrid& grid) : m_grid(grid) {}

    bool tableFound() const { return m_tableFound; }

    void start(const char* name, const char** attributes) override
    {
        const char* local = localName(name);
        // Every element counts toward the depth, skipped ones too, so the limit applies in any
        // subtree.
        if (++m_depth > MaxDepth)
            m_grid.fail(ErrorCode::SheetDamaged, "content.xml is nested too deeply");
        // Within a skipped subtree nothing is tracked until end sees the depth at which skipping
        // began close.
        if (m_skipDepth != 0)
            return;
        if (m_cellDepth != 0)
            startInCell(local, attributes);
        else if (m_rowDepth != 0)
            startInRow(local, attributes);
        else if (m_tableDepth != 0)
            startInTable(local, attributes);
        else
            startOutside(local, attributes);
    }

    void end(const char*) override
    {
        // depth is the closing element's own depth, the value before the decrement, which is what
        // the start handlers recorded.
        const int depth = m_depth--;
        if (m_skipDepth != 0) {
            if (m_skipDepth == depth)
                m_skipDepth = 0;
            return;
        }
        if (m_paragraphDepth == depth)
            m_paragraphDepth = 0;
        else if (m_cellDepth == depth)
            endCell();
        else if (m_rowDepth == depth)
            endRow();
        else if (m_tableDepth == depth)
            m_tableDepth = 0;
        else if (m_outerDepth == depth)
            --m_outerDepth;
    }

    void text(std::string_view piece) override
    {
        // Only text inside a paragraph counts; text lying directly in a cell, row or table is
        // ignored.
        if (m_paragraphDepth == 0 || m_skipDepth != 0)
            return;
        for (const char ch : piece) {
            // Each run of white space becomes one space: "a  \n b" gives "a b".
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
                if (!m_lastWasSpace)
                    m_text.push_back(' ');
                m_lastWasSpace = true;
            } else {
                m_text.push_back(ch);
                m_lastWasSpace = false;
            }
        }
        m_grid.checkCellSize(m_text.size());
    }

private:
    // office:document-content > office:body > office:spreadsheet > table:table
    void startOutside(const char* local, const char** attributes)
    {
        static const char* const path[] = {"document-content", "body", "spreadsheet"};
        // Only a direct child of the last matched path element can advance the path, and once a
        // table is found no later table is considered.
        if (m_tableFound || m_depth != m_outerDepth + 1)
            return;
        // Depth 1 document-content, 2 body and 3 spreadsheet raise m_outerDepth to 3, and a table
        // at depth 4 whose name matches, letter case ignored, becomes the table.
        if (m_outerDepth < 3 && is(local, path[m_outerDepth])) {
            ++m_outerDepth;
        } else if (m_outerDepth == 3 && is(local, "table")) {
            const char* tableName = attributeOf(attributes, "name");
            if (tableName != nullptr && model::text::equalsNoCase(tableName, SheetTableName)) {
                m_tableDepth = m_depth;
                m_tableFound = true;
            }
        }
    }

    void startInTable(const char* local, const char** attributes)
    {
        if (is(local, "table-row")) {
            m_rowDepth = m_depth;
            // Each row starts with no cells at column 0 and takes its repeat count from its own
            // attribute.
            m_rowRepeat = count(attributes, "number-rows-repeated");
            m_cells.clear();
            m_column = 0;
        } else if (!is(local, "table-row-group") && !is(local, "table-header-rows") &&
                   !is(local, "table-rows")) {
            m_skipDepth = m_depth; // columns, shapes, forms: nothing of the table's text
        }
    }

    void startInRow(const char* local, const char** attributes)
    {
        // Anything in a row other than a cell is skipped with all it contains.
        if (!is(local, "table-cell") && !is(local, "covered-table-cell")) {
            m_skipDepth = m_depth;
            return;
        }
        m_cellDepth = m_depth;
        m_cellRepeat = count(attributes, "number-columns-repeated");
        m_text.clear();
        m_paragraphs = 0;
        const char* type = attributeOf(attributes, "value-type");
        const char* date = attributeOf(attributes, "date-value");
        const char* value = attributeOf(attributes, "string-value");
        if (value == nullptr)
            value = attributeOf(attributes, "value");
        m_dateValue = type != nullptr && is(type, "date") && date != nullptr ? isoDate(date) : std::string();
        m_plainValue = value != nullptr ? value : "";
        // The attribute value is checked now, since it may become the cell's text even when no
        // paragraph follows.
        m_grid.checkCellSize(m_plainValue.size());
    }

    void startInCell(const char* local, const char** attributes)
    {
        if (is(local, "annotation") || is(local, "note")) {
            m_skipDepth = m_depth;
        } else if (m_paragraphDepth == 0) {
            if (is(local, "p") || is(local, "h")) {
                // Paragraphs after the first start on a new line.
                if (m_paragraphs++ > 0)
                    m_text.push_back('\n');
                m_paragraphDepth = m_depth;
                // Treating the start as after a space drops the paragraph's leading white space.
                m_lastWasSpace = true; // white space at the start is dropped
            }
        } else if (is(local, "s")) {
            // The size check comes before the spaces are added, with the count capped at one byte
            // over the cell limit, so the sum cannot overflow yet still exceeds the limit for a
            // huge count.
            const std::uint64_t n = count(attributes, "c");
            m_grid.checkCellSize(m_text.size() +
                                 std::min<std::uint64_t>(n, m_grid.limits().maxCellBytes + 1));
            m_text.append(static_cast<std::size_t>(n), ' ');
            m_lastWasSpace = false;
        } else if (is(local, "tab") || is(local, "line-break")) {
            m_text.push_back(is(local, "tab") ? '\t' : '\n');
            m_lastWasSpace = false;
        }
    }

    void endCell()
    {
        m_cellDepth = 0;
        m_paragraphDepth = 0;
        // The cell's text is its date for date cells, else its paragraphs, else the string-value
        // or value attribute; a number cell without paragraphs thus gives its value.
        std::string text = !m_dateValue.empty() ? std::move(m_dateValue)
                           : m_paragraphs > 0   ? std::move(m_text)
                                                : std::move(m_plainValue);
        // Empty cells are not stored but still advance the column: "a", then an empty cell
        // repeated 5 times, then "b" put "a" at column 0 and "b" at column 6.
        if (!text.empty())
            m_cells.push_back({m_column, m_cellRepeat, std::move(text)});
        m_column = std::min(m_column + m_cellRepeat, MaxCount);
    }

    void endRow()
    {
        m_rowDepth = 0;
        // An empty row still advances the row number by its repeat count.
        if (m_cells.empty()) { // empty rows are skipped, however many they stand for
            m_row = std::min(m_row + m_rowRepeat, MaxCount);
            return;
        }
        // The copies beyond the first are charged to the grid before any of them is added.
        if (m_rowRepeat > 1)
            m_grid.chargeRepeatedRows(m_rowRepeat - 1);
        // Each copy of a repeated row gets the same cells at the same columns.
        for (std::uint64_t i = 0; i < m_rowRepeat; ++i) {
            m_grid.beginRow(m_row++);
            for (const Cell& c : m_cells)
                m_grid.addRepeatedCell(c.column, c.count, c.text);
            m_grid.endRow();
        }
    }

    SpreadsheetGrid& m_grid;
    int m_depth = 0;
    int m_outerDepth = 0;
    int m_tableDepth = 0;
    int m_rowDepth = 0;
    int m_cellDepth = 0;
    int m_paragraphDepth = 0;
    int m_skipDepth = 0;
    bool m_tableFound = false;
    bool m_lastWasSpace = true;
    std::uint64_t m_row = 0;
    std::uint64_t m_rowRepeat = 1;
    std::uint64_t m_column = 0;
    std::uint64_t m_cellRepeat = 1;
    std::size_t m_paragraphs = 0;
    std::vector<Cell> m_cells;
    std::string m_text;
    std::string m_dateValue;
    std::string m_plainValue;
};

} // namespace

void OdsReader::read(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid)
{
    SpreadsheetZip zip(bytes, grid);
    Content content(grid);
    if (!SheetXmlStream::parseMember(zip, "content.xml", content, grid))
        grid.fail(ErrorCode::SheetDamaged, "no member content.xml");
    if (!content.tableFound())
        grid.fail(ErrorCode::SheetTableMissing, std::string("no sheet ") + SheetTableName);
}

} // namespace qb::features
