#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb::features {

// A 24-bit colour, each component 0 to 255.
struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;

    bool operator==(const Rgb&) const = default;
};

// Hue (a fraction of a full turn, red at 0, green at 1/3, blue at 2/3),
// saturation and lightness, each 0 to 1.
struct Hsl
{
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

// The double-cone model. A grey has hue and saturation 0.
Hsl toHsl(Rgb colour);
// Saturation 0 gives the grey of the lightness, whatever the hue.
Rgb toRgb(Hsl colour);

// The integer 0..255 shown in a field for a fraction, and back.
int fractionToField(double fraction);
double fieldToFraction(int field);

// Whether a typed field value is one the fields accept.
inline bool isFieldValue(int value)
{
    return value >= 0 && value <= 255;
}

// The stored form: red in the low byte, then green, then blue.
std::uint32_t packColour(Rgb colour);
Rgb unpackColour(std::uint32_t value);

// "#RRGGBB" with upper-case digits, and its reading (either case; the "#"
// is required).
std::string colourText(Rgb colour);
std::optional<Rgb> parseColourText(std::string_view text);

} // namespace qb::features
