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

// Bounds that keep a hostile workbook from taking unbounded memory or time.
struct SheetLimits
{
    std::uint64_t maxFileBytes = 512ull << 20;   // whole .csv or .xls file, whole zip file
    std::uint64_t maxMemberBytes = 128ull << 20; // one unpacked zip member
    std::uint64_t maxXmlItems = 8'000'000;       // elements and attributes of one XML member
    std::uint64_t maxTextBytes = 256ull << 20;   // texts kept from the table
    std::uint32_t maxRows = 1'048'576;
    std::uint32_t maxColumns = 16'384;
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
