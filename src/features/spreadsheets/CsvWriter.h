#pragma once

#include "features/spreadsheets/SpreadsheetRecord.h"
#include "model/Progress.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qb::features {

// Comma-separated values in UTF-8 with a byte order mark (so spreadsheet
// programs take it as UTF-8), a header line, CR LF between rows, and fields
// quoted when they hold a comma, a quote, a line break or edge spaces.
class CsvWriter final
{
public:
    static std::string serialize(const std::vector<SheetRecord>& records,
                                 model::Progress* progress = nullptr);
    // Atomic: throws Error(CannotWrite) and leaves an earlier file in place.
    static void write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                      model::Progress* progress = nullptr);
};

} // namespace qb::features
