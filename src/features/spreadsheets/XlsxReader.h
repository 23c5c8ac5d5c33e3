#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <cstdint>
#include <span>

namespace qb::features {

// Reads the sheet "data_table" of an .xlsx workbook: the sheet is found by
// name through the workbook's relations; shared strings, inline strings,
// numbers (as their stored text) and empty cells are read into the grid.
class XlsxReader final
{
public:
    static void read(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid);
};

} // namespace qb::features
