#pragma once

#include "features/SpreadsheetGrid.h"

#include <cstdint>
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
    // name is looked up exactly first, then without regard to case).
    std::optional<std::string> member(const std::string& name) const;

private:
    zip* m_zip = nullptr;
    const SpreadsheetGrid& m_grid;
};

} // namespace qb::features
