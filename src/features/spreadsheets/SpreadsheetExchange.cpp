/*
 * Turns a spreadsheet file or in-memory bytes into records sorted by title, and writes records
 * back out, choosing the format from the file extension. Every import goes through collect, which
 * builds a SpreadsheetGrid with the limits and progress, runs one format reader on it, and turns
 * any Error into the result's error, dropping rows read so far. An export first refuses, through
 * checkReadableBack, any list that an import with the same limits would reject, and only then
 * hands the records to the writer for the format. recordsOfList and appendToList move records
 * between an EntryList and this record form.
 */
#include "features/spreadsheets/SpreadsheetExchange.h"

#include "features/spreadsheets/CsvReader.h"
#include "features/spreadsheets/CsvWriter.h"
#include "features/spreadsheets/OdsReader.h"
#include "features/spreadsheets/OdsWriter.h"
#include "features/spreadsheets/SpreadsheetGrid.h"
#include "features/spreadsheets/XlsReader.h"
#include "features/spreadsheets/XlsxReader.h"
#include "features/spreadsheets/XlsxWriter.h"
#include "model/Text.h"
#include "storage/TextEncoding.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <numeric>

namespace qb::features {

namespace fs = std::filesystem;

namespace {

std::string lowerExtension(const fs::path& path)
{
    std::string ext = path.extension().string();
    // The cast to unsigned char keeps std::tolower defined for bytes above 127. The lowered
    // extension still includes its dot, so ".XLSX" becomes ".xlsx" and matches the comparisons in
    // sheetFormatFor.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::vector<std::uint8_t> readBounded(const fs::path& path, const SheetLimits& limits)
{
    std::error_code ec;
    // The size is checked before anything is allocated, so an oversized file is refused without
    // being read. For example, a 600 MB file against the default 512 MB maxFileBytes throws
    // SheetTooLarge here.
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw Error(ErrorCode::CannotRead, {path.string()}, ec.message());
    if (size > limits.maxFileBytes)
        throw Error(ErrorCode::SheetTooLarge, {path.string()},
                    "the file is larger than " + std::to_string(limits.maxFileBytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Error(ErrorCode::CannotRead, {path.string()}, std::strerror(errno));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after file_size was taken gives a short read; that is reported as
    // CannotRead instead of returning a buffer whose tail was never filled.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        throw Error(ErrorCode::CannotRead, {path.string()}, "the file changed while it was read");
    return bytes;
}

template <typename Read>
SheetImport collect(const std::string& source, const SheetLimits& limits, model::Progress* progress,
                    Read read)
{
    // The reader fills the grid and may throw Error through grid.fail or failBudget at any point;
    // the catch below turns that into the result.
    SpreadsheetGrid grid(source, limits);
    grid.setProgress(progress);
    SheetImport result;
    try {
        read(grid);
        // A sheet with no text at all never produces a header row, and it is reported as missing
        // the first header, "Title".
        if (!grid.headerFound())
            grid.fail(ErrorCode::SheetColumnMissing, "no header row", SheetHeaders[0]);
    } catch (const Error& e) {
        result.error = e;
        return result; // all or nothing: the rows read before the error are dropped
    }
    result.records = std::move(grid.records());
    sortByTitle(result.records);
    return result;
}

// A CSV is whatever a spreadsheet program or editor wrote: UTF-8 is taken as
// it is, anything else is decoded as the description texts are (the code
// page the detector finds, else the legacy code page setting) and kept as
// UTF-8 like every new text.
std::string_view csvText(std::span<const std::uint8_t> bytes, std::string& decoded)
{
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Valid UTF-8 is returned as a view over the caller's bytes without copying. Otherwise the
    // view points into decoded, so the caller must keep decoded alive for as long as the view is
    // read.
    if (model::text::isValidUtf8(raw))
        return raw;
    decoded = storage::encoding::decodeGuessed(raw, model::text::legacyCodePage());
    return decoded;
}

std::uint64_t utf8Size(const std::string& stored)
{
    // A stored text that is not valid UTF-8 is measured after conversion with toUtf8, so the
    // limits apply to its UTF-8 length.
    return model::text::isValidUtf8(stored) ? stored.size() : model::text::toUtf8(stored).size();
}

} // namespace

SheetFormat sheetFormatFor(const fs::path& path)
{
    const std::string ext = lowerExtension(path);
    if (ext == ".xlsx")
        return SheetFormat::Xlsx;
    if (ext == ".ods")
        return SheetFormat::Ods;
    if (ext == ".xls")
        return SheetFormat::Xls;
    if (ext == ".csv")
        return SheetFormat::Csv;
    throw Error(ErrorCode::SheetFormatUnknown, {path.string()});
}

SheetImport importSpreadsheet(SheetFormat format, std::span<const std::uint8_t> bytes,
                              const std::string& source, const SheetLimits& limits, model::Progress* progress)
{
    // The switch runs inside the lambda so that the .xls grid.fail below is caught by collect and
    // returned as the import's error rather than thrown to the caller.
    return collect(source, limits, progress, [&](SpreadsheetGrid& grid) {
        switch (format) {
        case SheetFormat::Xlsx:
            XlsxReader::read(bytes, grid);
            break;
        case SheetFormat::Ods:
            OdsReader::read(bytes, grid);
            break;
        case SheetFormat::Csv: {
            // decoded is declared in this scope so that the view returned by csvText stays valid
            // while CsvReader::read uses it.
            std::string decoded;
            CsvReader::read(csvText(bytes, decoded), grid);
            break;
        }
        case SheetFormat::Xls:
            grid.fail(ErrorCode::SheetFormatUnknown, ".xls is read from a file only");
        }
    });
}

// Any Error thrown here, from sheetFormatFor or readBounded, is caught and returned in failed. The
// path overload therefore reports those errors through SheetImport instead of throwing them.
SheetImport importSpreadsheet(const fs::path& path, const SheetLimits& limits, model::Progress* progress)
{
    SheetImport failed;
    try {
        const SheetFormat format = sheetFormatFor(path);
        // XlsReader is given the path itself; no bytes are loaded through readBounded on this
        // branch.
        if (format == SheetFormat::Xls)
            return collect(path.string(), limits, progress,
                           [&](SpreadsheetGrid& grid) { XlsReader::read(path, grid); });
        const std::vector<std::uint8_t> bytes = readBounded(path, limits);
        return importSpreadsheet(format, bytes, path.string(), limits, progress);
    } catch (const Error& e) {
        failed.error = e;
    }
    return failed;
}

void exportSpreadsheet(const fs::path& path, const std::vector<SheetRecord>& records,
                       model::Progress* progress)
{
    const SheetFormat format = sheetFormatFor(path);
    // The second error argument is the same name with .xlsx, which is offered in place of the .xls
    // name.
    if (format == SheetFormat::Xls)
        throw Error(ErrorCode::SheetXlsNotWritten, {path.string(), xlsxInstead(path).string()});
    // The check runs before any writer is called, so a refused list leaves the target file
    // untouched.
    checkReadableBack(path, records);
    if (progress != nullptr)
        progress->setRange(static_cast<std::int64_t>(records.size()));
    switch (format) {
    case SheetFormat::Xlsx:
        XlsxWriter::write(path, records, progress);
        return;
    case SheetFormat::Ods:
        OdsWriter::write(path, records, progress);
        return;
    case SheetFormat::Csv:
        CsvWriter::write(path, records, progress);
        return;
    case SheetFormat::Xls:
        break;
    }
}

fs::path xlsxInstead(const fs::path& path)
{
    fs::path out = path;
    out.replace_extension(".xlsx");
    return out;
}

void checkReadableBack(const fs::path& path, const std::vector<SheetRecord>& records,
                       const SheetLimits& limits)
{
    // refuse always throws, so none of the calls below returns to the checks that follow it.
    const auto refuse = [&](const std::string& what) {
        throw Error(ErrorCode::SheetTooLarge, {path.string()},
                    "the list holds " + what + "; " + limits.budgetText());
    };
    if (records.size() > limits.maxRows)
        refuse("more than " + std::to_string(limits.maxRows) + " rows");
    std::uint64_t total = 0;
    // The header texts count toward the total as well: 5 + 8 + 5 + 8 = 26 bytes for Title,
    // Language, Genre and Comments.
    for (const char* header : SheetHeaders)
        total += std::char_traits<char>::length(header);
    for (const SheetRecord& r : records) {
        // Each of the four texts is checked against the per-cell bound and then added to the
        // total. This mirrors how the grid charges the cells that an import keeps.
        for (const std::string* text : {&r.title, &r.language, &r.genre, &r.comments}) {
            const std::uint64_t size = utf8Size(*text);
            if (size > limits.maxCellBytes)
                refuse("a text longer than an import reads");
            total += size;
        }
    }
    if (total > limits.maxTextBytes)
        refuse("more text than an import reads");
}

void sortByTitle(std::vector<SheetRecord>& records)
{
    // Each title is folded once up front, rather than inside the comparator. The sort then orders
    // indices, and the records are moved into their new places afterwards.
    std::vector<std::string> keys;
    keys.reserve(records.size());
    for (const SheetRecord& r : records)
        keys.push_back(model::text::fold(r.title));
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Titles whose folded keys compare equal fall back to raw byte order. Titles that are
    // identical keep their input order, because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (const int c = keys[a].compare(keys[b]); c != 0)
            return c < 0;
        return records[a].title < records[b].title; // UTF-8 byte order is code point order
    });
    std::vector<SheetRecord> sorted;
    sorted.reserve(records.size());
    // Each index occurs exactly once in order, so every record is moved out only once.
    for (const std::size_t i : order)
        sorted.push_back(std::move(records[i]));
    records = std::move(sorted);
}

std::vector<SheetRecord> recordsOfList(const model::EntryList& list)
{
    std::vector<SheetRecord> out;
    out.reserve(list.rows().size());
    const std::size_t columns = list.columns().size();
    for (const model::EntryRow& row : list.rows()) {
        // Gives an empty text for any index beyond the list's columns or the row's texts. For
        // example, a three-column list gives empty comments.
        const auto text = [&](std::size_t i) {
            return i < columns && i < row.texts.size() ? row.texts[i] : std::string();
        };
        out.push_back({text(0), text(1), text(2), text(3)});
    }
    return out;
}

void appendToList(model::EntryList& list, const std::vector<SheetRecord>& records,
                  const ListColumnHeaders& headers)
{
    list.rows().reserve(list.rows().size() + records.size());
    for (const SheetRecord& r : records) {
        // The column count is read again for every record because an earlier record may have added
        // columns. A three-column list gains Comments and Status at the first record with a
        // comment; after that it has five columns, and neither branch fires again.
        const std::size_t columns = list.columns().size();
        if (columns == 3 && !r.comments.empty()) {
            list.insertColumn(3, {0, 80, headers.comments});
            list.insertColumn(4, {0, 50, headers.status});
        } else if (columns == 4) {
            list.insertColumn(4, {0, 50, headers.status});
        }
        model::EntryRow& row = list.appendRow();
        const std::string* texts[4] = {&r.title, &r.language, &r.genre, &r.comments};
        // Only as many texts are copied as the new row holds, so a comment is dropped while the
        // list still has three columns.
        for (std::size_t i = 0; i < 4 && i < row.texts.size(); ++i)
            row.texts[i] = *texts[i];
        row.value = 0;
    }
}

} // namespace qb::features
