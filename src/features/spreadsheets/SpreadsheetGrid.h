#pragma once

#include "features/spreadsheets/SpreadsheetRecord.h"
#include "model/Error.h"
#include "model/Progress.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// Collects the cells a reader finds into records. The first row with any
// text is the header; the four columns are found there by name, in any order
// and letter case. After that only the cells of those columns are kept, so
// wide or long sheets cost no more than the texts that matter. Every bound of
// SheetLimits is checked here; passing one throws Error(SheetTooLarge) whose
// detail names the bound and states the whole budget.
class SpreadsheetGrid final
{
public:
    SpreadsheetGrid(std::string source, const SheetLimits& limits);

    const std::string& source() const { return m_source; }
    const SheetLimits& limits() const { return m_limits; }
    // Told of every 1024th row; a cancel ends the read with Error(Cancelled).
    void setProgress(model::Progress* progress) { m_progress = progress; }

    // Rows and columns count from 0. Rows must come in ascending order.
    void beginRow(std::uint64_t row);
    void addCell(std::uint64_t column, std::string_view text);
    // The same text in count neighbouring cells (as .ods stores them).
    void addRepeatedCell(std::uint64_t column, std::uint64_t count, std::string_view text);
    void endRow();
    // Charges the copies a repeat count makes of a row (count - 1 of them).
    void chargeRepeatedRows(std::uint64_t copies);
    // Charges text held outside the table, such as a shared string table.
    void chargeHeldText(std::uint64_t bytes);
    // Fails when one text being collected has grown past the cell bound.
    void checkCellSize(std::size_t size) const;

    bool headerFound() const { return m_headerFound; }
    // The records read so far (in sheet order).
    std::vector<SheetRecord>& records() { return m_records; }

    [[noreturn]] void fail(ErrorCode code, const std::string& detail, const std::string& extraArg = {}) const;
    // Error(SheetTooLarge): what was passed, and the budget of an import.
    [[noreturn]] void failBudget(const std::string& what) const;

private:
    void takeHeader();
    void checkText(std::size_t size);

    std::string m_source;
    SheetLimits m_limits;
    model::Progress* m_progress = nullptr;
    bool m_headerFound = false;
    bool m_inRow = false;
    std::uint64_t m_rowCount = 0;
    std::uint64_t m_textBytes = 0;
    std::uint64_t m_heldBytes = 0;
    std::uint64_t m_repeatedRows = 0;
    std::vector<std::pair<std::uint64_t, std::string>> m_headerCells;
    std::array<std::uint64_t, 4> m_columnOf{};
    SheetRecord m_current;
    bool m_currentHasText = false;
    std::vector<SheetRecord> m_records;
};

} // namespace qb::features
