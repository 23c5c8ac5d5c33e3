#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace qb::features {

// One row of the exchanged table "data_table".
struct SheetRecord
{
    std::string title;
    std::string language;
    std::string genre;
    std::string comments;

    bool operator==(const SheetRecord&) const = default;
};

// The budget of one import. Rows made by repeat counts and texts used
// again (shared strings, repeated cells) are charged as often as they are
// used, so that a small file cannot stand for a huge table; every export is
// checked against the same budget, so that what is written reads back.
struct SheetLimits
{
    std::uint64_t maxFileBytes = 512ull << 20;   // whole .csv or .xls file, whole zip file
    std::uint64_t maxMemberBytes = 512ull << 20; // one unpacked zip member, read as a stream
    std::uint64_t maxPartBytes = 16ull << 20;    // a small part read whole (workbook, relations, styles)
    std::uint64_t maxXmlItems = 1'000'000;       // elements and attributes of such a small part
    std::uint64_t maxTextBytes = 64ull << 20;    // texts kept from the table (and shared strings held)
    std::uint64_t maxCellBytes = 1ull << 20;     // one text
    std::uint64_t maxRepeatedRows = 100'000;     // rows that only a repeat count makes
    std::uint32_t maxRows = 1'000'000;
    std::uint32_t maxColumns = 16'384;

    // "an import reads at most 1000000 rows, 64 MB of text and 1 MB in one cell"
    std::string budgetText() const;
};

enum class SheetFormat
{
    Xlsx,
    Ods,
    Xls,
    Csv
};

// The format named by the file's extension (any letter case); throws
// Error(SheetFormatUnknown) for any other.
SheetFormat sheetFormatFor(const std::filesystem::path& path);

// The header texts of the table, in column order.
inline constexpr const char* SheetTableName = "data_table";
inline constexpr const char* SheetHeaders[4] = {"Title", "Language", "Genre", "Comments"};

} // namespace qb::features
