#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <string_view>

namespace qb::features {

// Reads comma-separated values (RFC 4180): UTF-8 with or without a byte
// order mark, quoted fields with doubled quotes, line breaks inside quotes
// kept as LF. A header line without a comma but with semicolons (what
// spreadsheet programs write in many European settings) switches to ';'.
class CsvReader final
{
public:
    static void read(std::string_view text, SpreadsheetGrid& grid);
};

} // namespace qb::features
