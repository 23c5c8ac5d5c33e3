/*
 * Checks the colour model against fixed cases. Eight-bit red, green and blue go to hue, saturation
 * and lightness fractions and back. fractionToField and fieldToFraction carry those fractions to
 * and from the 0 to 255 fields. Colours are also written as "#RRGGBB" text and packed into one
 * integer. The round-trip test sweeps a grid of colours to bound the drift that rounding causes.
 */
#include "features/reports/ColourModel.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace qb::features;

namespace {

struct ColourCase
{
    Rgb rgb;
    int hue, saturation, lightness; // as the fields show them
};

} // namespace

TEST(ColourModel, FieldsOfKnownColours)
{
    // Each field is the fraction times 255 plus 0.5, cut. Green's hue 1/3 gives 85 + 0.5, cut to
    // 85; yellow's 1/6 gives 42.5 + 0.5 = 43; navy's lightness 0.25 gives 63.75 + 0.5, cut to 64.
    const ColourCase cases[] = {
        {{0, 0, 0}, 0, 0, 0},          {{255, 255, 255}, 0, 0, 255},    {{128, 128, 128}, 0, 0, 128},
        {{255, 0, 0}, 0, 255, 128},    {{0, 255, 0}, 85, 255, 128},     {{0, 0, 255}, 170, 255, 128},
        {{255, 255, 0}, 43, 255, 128}, {{205, 138, 109}, 13, 125, 157}, {{0, 0, 128}, 170, 255, 64},
    };
    for (const auto& c : cases) {
        const Hsl hsl = toHsl(c.rgb);
        SCOPED_TRACE(colourText(c.rgb));
        EXPECT_EQ(fractionToField(hsl.hue), c.hue);
        EXPECT_EQ(fractionToField(hsl.saturation), c.saturation);
        EXPECT_EQ(fractionToField(hsl.lightness), c.lightness);
    }
}

TEST(ColourModel, FieldRoundingIsCappedAtBothEnds)
{
    EXPECT_EQ(fractionToField(0.0), 0);
    EXPECT_EQ(fractionToField(1.0), 255);
    EXPECT_EQ(fractionToField(1.5), 255);
    EXPECT_EQ(fractionToField(-0.2), 0);
    EXPECT_EQ(fractionToField(0.5), 128); // 127.5 + 0.5, cut
    EXPECT_DOUBLE_EQ(fieldToFraction(0), 0.5 / 255);
    EXPECT_DOUBLE_EQ(fieldToFraction(255), 1.0); // 255.5 / 255 capped
    EXPECT_DOUBLE_EQ(fieldToFraction(127), 127.5 / 255);
    EXPECT_TRUE(isFieldValue(0));
    EXPECT_TRUE(isFieldValue(255));
    EXPECT_FALSE(isFieldValue(256));
    EXPECT_FALSE(isFieldValue(-1));
}

TEST(ColourModel, ZeroSaturationIsAGreyForAnyHue)
{
    for (int hue = 0; hue <= 255; hue += 17) {
        for (const int lightness : {0, 40, 128, 200, 255}) {
            const Rgb c = toRgb({fieldToFraction(hue), 0.0, fieldToFraction(lightness)});
            EXPECT_EQ(c.red, c.green);
            EXPECT_EQ(c.green, c.blue);
        }
    }
    // With saturation zero the hue is ignored, so lightness alone decides: 1.0 gives white and 0.0
    // gives black.
    EXPECT_EQ(toRgb({0.3, 0.0, 1.0}), (Rgb{255, 255, 255}));
    EXPECT_EQ(toRgb({0.3, 0.0, 0.0}), (Rgb{0, 0, 0}));
}

TEST(ColourModel, PrimariesFromHue)
{
    EXPECT_EQ(toRgb({0.0, 1.0, 0.5}), (Rgb{255, 0, 0}));
    EXPECT_EQ(toRgb({1.0 / 3.0, 1.0, 0.5}), (Rgb{0, 255, 0}));
    EXPECT_EQ(toRgb({2.0 / 3.0, 1.0, 0.5}), (Rgb{0, 0, 255}));
    EXPECT_EQ(toRgb({1.0, 1.0, 0.5}), (Rgb{255, 0, 0})); // a full turn is red again
}

// A colour taken to the model and back, and a field value taken to a
// fraction and back, each move by at most one step.
TEST(ColourModel, RoundTripsStayWithinOneStep)
{
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Rgb back = toRgb(toHsl({r, g, b}));
                ASSERT_LE(
                    std::max({std::abs(back.red - r), std::abs(back.green - g), std::abs(back.blue - b)}), 1)
                    << r << "," << g << "," << b;
            }
    // A field value v becomes (v + 0.5) / 255, and going back adds 0.5 again, so the result can
    // land one step above v, which the cap holds at 255.
    for (int v = 0; v < 256; ++v) {
        const int back = fractionToField(fieldToFraction(v));
        EXPECT_TRUE(back == v || back == std::min(v + 1, 255)) << v;
    }
}

TEST(ColourModel, ColourTexts)
{
    EXPECT_EQ(colourText({255, 255, 255}), "#FFFFFF");
    EXPECT_EQ(colourText({0x12, 0xAB, 0x0F}), "#12AB0F");
    EXPECT_EQ(parseColourText("#12ab0F"), (Rgb{0x12, 0xAB, 0x0F}));
    // The rejected texts cover a missing "#", too few or too many digits, a letter that is not hex
    // and a sign.
    for (const char* bad : {"", "#", "12AB0F", "#12AB0", "#12AB0FF", "#12AG0F", "#-1AB0F"})
        EXPECT_FALSE(parseColourText(bad).has_value()) << bad;
    // Red goes into the low byte: 205, 138 and 109 are CD, 8A and 6D in hex, so the packed value
    // reads 0x6D8ACD. Likewise 0x800000 holds only blue 128.
    EXPECT_EQ(packColour({205, 138, 109}), 0x6D8ACDu);
    EXPECT_EQ(unpackColour(0x800000), (Rgb{0, 0, 128}));
}
