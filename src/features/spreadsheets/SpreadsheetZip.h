#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

struct zip;

namespace qb::features {

// A workbook's zip container read from memory. Members are unpacked with
// their size bounded, so a zip bomb ends in Error(SheetTooLarge) instead of
// filling memory; a broken container is Error(SheetDamaged).
class SpreadsheetZip final
{
public:
    SpreadsheetZip(std::span<const std::uint8_t> bytes, const SpreadsheetGrid& grid);
    ~SpreadsheetZip();
    SpreadsheetZip(const SpreadsheetZip&) = delete;
    SpreadsheetZip& operator=(const SpreadsheetZip&) = delete;

    // The unpacked member, or nothing when there is none of that name (the
    // name is looked up exactly first, then without regard to case). For
    // small parts: bounded by SheetLimits::maxPartBytes.
    std::optional<std::string> member(const std::string& name) const;
    // Hands the unpacked member to sink piece by piece, at most
    // SheetLimits::maxMemberBytes in all; false when there is none.
    bool stream(const std::string& name, const std::function<void(std::string_view)>& sink) const;

private:
    bool unpack(const std::string& name, std::uint64_t cap,
                const std::function<void(std::string_view)>& sink) const;

    zip* m_zip = nullptr;
    const SpreadsheetGrid& m_grid;
};

} // namespace qb::features
