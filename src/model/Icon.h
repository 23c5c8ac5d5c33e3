#pragma once

#include <array>
#include <cstdint>

namespace qb::model {

// A 32x32 category icon as stored: RGB pixels, rows from the top, plus a
// mask where true marks a transparent pixel.
struct Icon
{
    static constexpr int Size = 32;
    static constexpr int PixelCount = Size * Size;

    std::array<std::uint8_t, PixelCount * 3> rgb{};
    std::array<bool, PixelCount> transparent{};

    // A fully transparent icon, the stand-in for a category without artwork.
    static Icon blank()
    {
        Icon icon;
        icon.transparent.fill(true);
        return icon;
    }

    bool operator==(const Icon&) const = default;
};

} // namespace qb::model
