#pragma once

#include <cstdint>
#include <string_view>

namespace qb::document {

// The program's category pictures as the window stores them: 32 x 32 RGB
// bytes, rows from the top, and one mask byte per pixel (1: transparent).
// Generated from resources/categories by scripts/render-default-icons.
struct DefaultIconPixels
{
    const char* name;
    const std::uint8_t* rgb;
    const std::uint8_t* mask;
};

const DefaultIconPixels* findDefaultIcon(std::string_view name);

} // namespace qb::document
