#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <filesystem>

namespace qb::features {

// Reads the sheet "data_table" of a legacy Excel workbook (.xls, BIFF)
// through libfreexl; numbers and dates come as their text.
class XlsReader final
{
public:
    static void read(const std::filesystem::path& path, SpreadsheetGrid& grid);
};

} // namespace qb::features
