// Shared by the spreadsheet fuzz targets: small bounds so that each input is
// quick, a check that the bounds held, and a stored zip made from parts of
// the input so that mutations reach the XML instead of failing the CRC.
#pragma once

#include "features/spreadsheets/SpreadsheetExchange.h"
#include "scan/Crc32.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::fuzz {

inline features::SheetLimits fuzzLimits()
{
    features::SheetLimits limits;
    limits.maxFileBytes = 1 << 20;
    limits.maxMemberBytes = 4 << 20;
    limits.maxPartBytes = 1 << 20;
    limits.maxXmlItems = 200'000;
    limits.maxTextBytes = 1 << 20;
    limits.maxCellBytes = 64 << 10;
    limits.maxRepeatedRows = 1'000;
    limits.maxRows = 10'000;
    limits.maxColumns = 1'000;
    return limits;
}

inline void checkImport(features::SheetFormat format, std::span<const std::uint8_t> bytes)
{
    const features::SheetLimits limits = fuzzLimits();
    const features::SheetImport got = features::importSpreadsheet(format, bytes, "fuzz", limits);
    std::uint64_t text = 0;
    for (const auto& r : got.records)
        text += r.title.size() + r.language.size() + r.genre.size() + r.comments.size();
    // All or nothing: an error leaves no records.
    if (got.records.size() > limits.maxRows || text > limits.maxTextBytes ||
        (got.error && !got.records.empty()))
        __builtin_trap();
}

inline void put16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

inline void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A zip container with every member stored (not packed).
inline std::vector<std::uint8_t>
storedZip(const std::vector<std::pair<std::string, std::string_view>>& members)
{
    std::string out;
    std::string central;
    for (const auto& [name, data] : members) {
        const auto crc = scan::crc32({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
        const auto offset = static_cast<std::uint32_t>(out.size());
        const auto size = static_cast<std::uint32_t>(data.size());
        put32(out, 0x04034b50);
        put16(out, 20), put16(out, 0), put16(out, 0), put16(out, 0), put16(out, 0);
        put32(out, crc), put32(out, size), put32(out, size);
        put16(out, static_cast<std::uint32_t>(name.size())), put16(out, 0);
        out += name;
        out += data;
        put32(central, 0x02014b50);
        put16(central, 20), put16(central, 20), put16(central, 0), put16(central, 0), put16(central, 0),
            put16(central, 0);
        put32(central, crc), put32(central, size), put32(central, size);
        put16(central, static_cast<std::uint32_t>(name.size())), put16(central, 0), put16(central, 0);
        put16(central, 0), put16(central, 0), put32(central, 0), put32(central, offset);
        central += name;
    }
    const auto centralOffset = static_cast<std::uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0), put16(out, 0);
    put16(out, static_cast<std::uint32_t>(members.size())),
        put16(out, static_cast<std::uint32_t>(members.size()));
    put32(out, static_cast<std::uint32_t>(central.size())), put32(out, centralOffset);
    put16(out, 0);
    return {out.begin(), out.end()};
}

// The input split at the first byte 0x01 into two parts.
inline std::pair<std::string_view, std::string_view> splitInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const auto cut = all.find('\x01');
    if (cut == std::string_view::npos)
        return {all, {}};
    return {all.substr(0, cut), all.substr(cut + 1)};
}

} // namespace qb::fuzz
