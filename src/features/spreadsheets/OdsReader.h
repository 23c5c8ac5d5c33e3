#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <cstdint>
#include <span>

namespace qb::features {

// Reads the table "data_table" of an OpenDocument spreadsheet (.ods).
// Repeated cells and rows are taken as stored, never expanded beyond what
// holds text; a cell's paragraphs are joined with line breaks.
class OdsReader final
{
public:
    static void read(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid);
};

} // namespace qb::features
