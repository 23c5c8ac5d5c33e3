/*
 * Converts colours between 0–255 RGB components and HSL fractions, between fractions and 0–255
 * fields, and to packed integers and #RRGGBB text. Components, lightness and saturation are
 * clamped to their ranges before use, and hue is wrapped, so out-of-range inputs are pulled to the
 * nearest valid value.
 */
#include "features/reports/ColourModel.h"

#include "model/Text.h"

#include <algorithm>
#include <cmath>

namespace qb::features {
namespace {

double component(int value)
{
    return static_cast<double>(std::clamp(value, 0, 255)) / 255.0;
}

// One component from the two cone values and a hue shifted for it.
double hueValue(double m1, double m2, double hue)
{
    // Keeps only the fractional part, so the plus and minus one-third shifts of toRgb wrap into 0
    // to 1.
    hue -= std::floor(hue);
    if (hue < 1.0 / 6.0)
        return m1 + (m2 - m1) * hue * 6.0;
    if (hue < 0.5)
        return m2;
    if (hue < 2.0 / 3.0)
        return m1 + (m2 - m1) * (2.0 / 3.0 - hue) * 6.0;
    return m1;
}

int modelToComponent(double value)
{
    // Truncates rather than rounds: 0.5 gives 127.
    return std::clamp(static_cast<int>(value * 255.0), 0, 255);
}

} // namespace

Hsl toHsl(Rgb colour)
{
    const double r = component(colour.red), g = component(colour.green), b = component(colour.blue);
    const double max = std::max({r, g, b}), min = std::min({r, g, b});
    Hsl out;
    out.lightness = (max + min) / 2.0;
    const double delta = max - min;
    // Equal components are grey: hue and saturation stay as a default-made Hsl has them.
    if (delta <= 0.0)
        return out;
    out.saturation = out.lightness <= 0.5 ? delta / (max + min) : delta / (2.0 - max - min);
    double hue = 0;
    if (r == max)
        hue = (g - b) / delta;
    else if (g == max)
        hue = 2.0 + (b - r) / delta;
    else
        hue = 4.0 + (r - g) / delta;
    // Example: pure green (0, 255, 0) has g as the largest, so hue is 2.0, divided by 6 to one
    // third.
    hue /= 6.0;
    out.hue = hue < 0 ? hue + 1.0 : hue;
    return out;
}

Rgb toRgb(Hsl colour)
{
    const double l = std::clamp(colour.lightness, 0.0, 1.0);
    const double s = std::clamp(colour.saturation, 0.0, 1.0);
    if (s <= 0.0) {
        const int grey = modelToComponent(l);
        return {grey, grey, grey};
    }
    const double m2 = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    const double m1 = 2.0 * l - m2;
    return {modelToComponent(hueValue(m1, m2, colour.hue + 1.0 / 3.0)),
            modelToComponent(hueValue(m1, m2, colour.hue)),
            modelToComponent(hueValue(m1, m2, colour.hue - 1.0 / 3.0))};
}

int fractionToField(double fraction)
{
    // Rounds to the nearest field: 0.5 gives 128, a negative fraction gives 0 and anything above 1
    // gives 255.
    const double scaled = std::max(0.0, fraction) * 255.0 + 0.5;
    return std::min(255, static_cast<int>(scaled));
}

double fieldToFraction(int field)
{
    // Maps a field to the middle of its step: 0 gives about 0.002 and 255 is capped at 1.
    return std::min(1.0, (static_cast<double>(std::max(0, field)) + 0.5) / 255.0);
}

std::uint32_t packColour(Rgb colour)
{
    const auto c = [](int v) { return static_cast<std::uint32_t>(std::clamp(v, 0, 255)); };
    // Red goes in the lowest byte: (1, 2, 3) packs to 0x030201.
    return c(colour.red) | c(colour.green) << 8 | c(colour.blue) << 16;
}

Rgb unpackColour(std::uint32_t value)
{
    return {static_cast<int>(value & 0xFF), static_cast<int>(value >> 8 & 0xFF),
            static_cast<int>(value >> 16 & 0xFF)};
}

std::string colourText(Rgb colour)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text = "#";
    for (const int v : {colour.red, colour.green, colour.blue}) {
        const int c = std::clamp(v, 0, 255);
        text += Digits[c >> 4];
        text += Digits[c & 15];
    }
    return text;
}

std::optional<Rgb> parseColourText(std::string_view text)
{
    // Accepts only the exact form #RRGGBB; a negative hexDigit result rejects the text.
    if (text.size() != 7 || text[0] != '#')
        return std::nullopt;
    int values[3] = {};
    for (int i = 0; i < 3; ++i) {
        const int high = model::text::hexDigit(text[static_cast<std::size_t>(1 + 2 * i)]);
        const int low = model::text::hexDigit(text[static_cast<std::size_t>(2 + 2 * i)]);
        if (high < 0 || low < 0)
            return std::nullopt;
        values[i] = high * 16 + low;
    }
    return Rgb{values[0], values[1], values[2]};
}

} // namespace qb::features
