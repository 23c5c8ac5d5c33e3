/*
 * Collects a reader's cells into SheetRecords while charging every SheetLimits budget. Readers
 * call beginRow, then addCell or addRepeatedCell, then endRow, for each row in order. Until a
 * header is found, cells are buffered with their columns; the first endRow after any text calls
 * takeHeader, which maps each of the four header names to a column or fails. After that, a cell's
 * text goes only into the fields whose mapped column lies within its span, and endRow keeps the
 * row if any text landed. Counters for rows, text, held text and repeated rows fail through
 * failBudget, which appends budgetText.
 */
#include "features/spreadsheets/SpreadsheetGrid.h"

#include "features/spreadsheets/SpreadsheetProgress.h"
#include "model/Text.h"

namespace qb::features {

namespace {

// Marks a header not yet found. No real column can equal it, because addRepeatedCell keeps every
// column below maxColumns.
constexpr std::uint64_t NoColumn = ~std::uint64_t{0};

std::string_view trimmed(std::string_view s)
{
    // A text that is only whitespace gives an empty view.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

std::string* field(SheetRecord& r, std::size_t i)
{
    // Indices 3 and above all map to comments; takeHeader and addRepeatedCell only pass indices 0
    // to 3.
    switch (i) {
    case 0:
        return &r.title;
    case 1:
        return &r.language;
    case 2:
        return &r.genre;
    default:
        return &r.comments;
    }
}

std::string sizeText(std::uint64_t bytes)
{
    // Shows a unit only for exact multiples: 64 << 20 gives "64 MB", 3072 gives "3 KB", and 1536
    // stays "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0)
        return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

} // namespace

std::string SheetLimits::budgetText() const
{
    return "an import reads at most " + std::to_string(maxRows) + " rows, " + sizeText(maxTextBytes) +
           " of text and " + sizeText(maxCellBytes) + " in one cell";
}

SpreadsheetGrid::SpreadsheetGrid(std::string source, const SheetLimits& limits)
    : m_source(std::move(source)), m_limits(limits)
{
    // takeHeader relies on this fill to tell which headers are still unmatched.
    m_columnOf.fill(NoColumn);
}

void SpreadsheetGrid::fail(ErrorCode code, const std::string& detail, const std::string& extraArg) const
{
    // The source is always the first argument; extraArg is added only when it is non-empty.
    std::vector<std::string> args{m_source};
    if (!extraArg.empty())
        args.push_back(extraArg);
    throw Error(code, std::move(args), detail);
}

void SpreadsheetGrid::failBudget(const std::string& what) const
{
    fail(ErrorCode::SheetTooLarge, what + "; " + m_limits.budgetText());
}

void SpreadsheetGrid::beginRow(std::uint64_t row)
{
    // Rows with text count when they are kept (endRow); all rows, and row
    // numbers, are bounded here as well, so that empty rows cost no more.
    if (row >= std::uint64_t{m_limits.maxRows} * 2 || ++m_rowCount > std::uint64_t{m_limits.maxRows} * 2)
        failBudget("more than " + std::to_string(m_limits.maxRows) + " rows");
    m_inRow = true;
}

void SpreadsheetGrid::chargeRepeatedRows(std::uint64_t copies)
{
    m_repeatedRows += copies;
    // copies is also checked on its own, so a count large enough to wrap the running sum still
    // fails.
    if (copies > m_limits.maxRepeatedRows || m_repeatedRows > m_limits.maxRepeatedRows)
        failBudget("more than " + std::to_string(m_limits.maxRepeatedRows) + " rows made by repeating rows");
}

void SpreadsheetGrid::chargeHeldText(std::uint64_t bytes)
{
    m_heldBytes += bytes;
    // As in chargeRepeatedRows, a single huge charge fails even if the running sum would wrap.
    if (bytes > m_limits.maxTextBytes || m_heldBytes > m_limits.maxTextBytes)
        failBudget("more than " + sizeText(m_limits.maxTextBytes) + " of shared text");
}

void SpreadsheetGrid::checkCellSize(std::size_t size) const
{
    if (size > m_limits.maxCellBytes)
        failBudget("a text of more than " + sizeText(m_limits.maxCellBytes));
}

void SpreadsheetGrid::checkText(std::size_t size)
{
    checkCellSize(size);
    m_textBytes += size;
    if (m_textBytes > m_limits.maxTextBytes)
        failBudget("more than " + sizeText(m_limits.maxTextBytes) + " of text");
}

void SpreadsheetGrid::addCell(std::uint64_t column, std::string_view text)
{
    addRepeatedCell(column, 1, text);
}

void SpreadsheetGrid::addRepeatedCell(std::uint64_t column, std::uint64_t count, std::string_view text)
{
    // Empty cells or a zero count are ignored, so they neither use budget nor mark a row as having
    // text.
    if (text.empty() || count == 0)
        return;
    // Written as a subtraction so that column + count cannot overflow. For example, with 16,384
    // columns, column 16,380 and count 5 fails, because 5 > 4.
    if (column >= m_limits.maxColumns || count > m_limits.maxColumns - column)
        failBudget("more than " + std::to_string(m_limits.maxColumns) + " columns");
    if (!m_headerFound) {
        // Before the header, each repeated copy is buffered and charged separately, so a cell
        // repeated n times costs n texts.
        for (std::uint64_t c = column; c < column + count; ++c) {
            checkText(text.size());
            m_headerCells.emplace_back(c, std::string(text));
        }
        return;
    }
    for (std::size_t i = 0; i < m_columnOf.size(); ++i) {
        // Unsigned arithmetic selects the columns in [column, column + count). For example, Title
        // at column 7 and a cell at column 5 with count 4 covers columns 5 to 8, so the title
        // takes the text.
        if (m_columnOf[i] >= column && m_columnOf[i] - column < count) {
            checkText(text.size());
            *field(m_current, i) = text;
            m_currentHasText = true;
        }
    }
}

void SpreadsheetGrid::endRow()
{
    // A second endRow, or one with no beginRow before it, does nothing.
    if (!m_inRow)
        return;
    m_inRow = false;
    reportSheetRow(m_progress, m_rowCount);
    if (!m_headerFound) {
        // A row with no text before the header is skipped, so the header is the first row with any
        // text.
        if (!m_headerCells.empty())
            takeHeader();
        return;
    }
    if (m_currentHasText) {
        // Only rows that keep text count toward maxRows here.
        if (m_records.size() >= m_limits.maxRows)
            failBudget("more than " + std::to_string(m_limits.maxRows) + " rows");
        m_records.push_back(std::move(m_current));
    }
    m_current = SheetRecord{};
    m_currentHasText = false;
}

void SpreadsheetGrid::takeHeader()
{
    for (std::size_t i = 0; i < m_columnOf.size(); ++i) {
        // For each header name, the first buffered cell that matches wins, so a duplicate header
        // later in the row is ignored.
        for (const auto& [column, text] : m_headerCells) {
            if (model::text::equalsNoCase(trimmed(text), SheetHeaders[i])) {
                m_columnOf[i] = column;
                break;
            }
        }
        if (m_columnOf[i] == NoColumn)
            fail(ErrorCode::SheetColumnMissing, std::string("no column ") + SheetHeaders[i], SheetHeaders[i]);
    }
    m_headerCells.clear();
    m_headerFound = true;
}

} // namespace qb::features
