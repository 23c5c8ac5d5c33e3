#pragma once

#include "features/spreadsheets/SpreadsheetRecord.h"
#include "model/Progress.h"

#include <filesystem>
#include <vector>

namespace qb::features {

// An .xlsx workbook with the sheet "data_table": the header row and one row
// per record, every cell a string (a text such as "=1+1" or "007" is never
// taken as a formula or a number). Atomic: an earlier file survives any
// failure. Throws Error(CannotWrite), or Error(SheetTextTooLong) for a text
// beyond the 32,767 characters a cell holds.
class XlsxWriter final
{
public:
    static void write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                      model::Progress* progress = nullptr);
};

} // namespace qb::features
