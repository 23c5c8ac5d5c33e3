#pragma once

#include "features/spreadsheets/SpreadsheetRecord.h"
#include "model/EntryList.h"
#include "model/Error.h"
#include "model/Progress.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qb::features {

// What an import read: the records, sorted by title, or the error that
// ended it. An import is all or nothing: with an error there are no records.
struct SheetImport
{
    std::vector<SheetRecord> records;
    std::optional<Error> error;
};

// Reads the table "data_table" of an .xlsx, .ods, .xls or .csv file. A
// Progress hears of every 1024th row; its cancel ends the import with
// Error(Cancelled), and an export without touching the target.
SheetImport importSpreadsheet(const std::filesystem::path& path, const SheetLimits& limits = {},
                              model::Progress* progress = nullptr);
// The same from bytes in memory (not for .xls); source names them in errors.
SheetImport importSpreadsheet(SheetFormat format, std::span<const std::uint8_t> bytes,
                              const std::string& source, const SheetLimits& limits = {},
                              model::Progress* progress = nullptr);

// Writes the records as an .xlsx, .ods or .csv file, atomically: the file
// is replaced only when complete (a symbolic link is written through, the
// mode of the replaced file kept) and no temporary file outlives a failure.
// A list larger than an import reads back is refused. Throws Error
// (SheetXlsNotWritten, SheetFormatUnknown, SheetTooLarge, CannotWrite,
// FileTooLarge past the file size limit, ...).
void exportSpreadsheet(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                       model::Progress* progress = nullptr);

// The same name ending in .xlsx, offered when an .xls name was given.
std::filesystem::path xlsxInstead(const std::filesystem::path& path);

// Throws Error(SheetTooLarge) when an import with these limits would refuse
// the records (too many rows, too much text, a text too long).
void checkReadableBack(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                       const SheetLimits& limits = {});

// Title order: case-folded first, then code point order; stable.
void sortByTitle(std::vector<SheetRecord>& records);

// The texts of columns 0 to 3 of every row, in list order; a list without a
// Comments column gives empty comments.
std::vector<SheetRecord> recordsOfList(const model::EntryList& list);

// Header texts for the columns an append adds to a short list.
struct ListColumnHeaders
{
    std::string comments = "Comments";
    std::string status = "Status";
};

// Appends the records at the end of the list as new, not lent rows, the
// way the entry editor adds one: a three-column list gets "Comments" and
// "Status" with the first comment, a four-column list gets "Status".
void appendToList(model::EntryList& list, const std::vector<SheetRecord>& records,
                  const ListColumnHeaders& headers = {});

} // namespace qb::features
