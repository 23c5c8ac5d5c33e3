#pragma once

#include "features/spreadsheets/SpreadsheetRecord.h"
#include "model/Progress.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qb::features {

// An OpenDocument spreadsheet (.ods) with the table "data_table": the header
// row and one row per record, every cell a string. Line breaks become
// paragraphs and runs of spaces are kept, as the format asks. Atomic; throws
// Error(CannotWrite).
class OdsWriter final
{
public:
    static std::string contentXml(const std::vector<SheetRecord>& records,
                                  model::Progress* progress = nullptr);
    static void write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                      model::Progress* progress = nullptr);
};

} // namespace qb::features
