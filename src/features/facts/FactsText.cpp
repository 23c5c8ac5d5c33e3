/*
 * Turns disc facts into display text and parses the user's size and date bounds. All times are UTC
 * seconds since 1970. Unknown sizes and times print as kUnknown. The parsers return nullopt for
 * any text that does not match their format exactly.
 */
#include "features/facts/FactsText.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace qb::features {
namespace {

constexpr const char* kUnknown = "\u2014";

// Reads exactly count decimal digits starting at position at; for example, digits("2026-12", 0, 4)
// gives 2026. It returns nullopt if the text is too short or any character is not a digit.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counts years from March, so the leap day falls at the end of a year; an era is a 400-year
    // cycle of 146097 days. Trace of 1970-01-01: y = 1969, era = 4, yoe = 369, doy = 306, doe =
    // 135080, and 4 * 146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the year counted from March 1; the (153 * m + 2) / 5 term adds up the lengths of the
    // months before m.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

} // namespace

std::string isoTime(std::int64_t seconds)
{
    if (seconds == model::DiscFacts::UnknownTime)
        return kUnknown;
    const auto t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    // gmtime_r fails for seconds that time_t or tm cannot hold.
    if (::gmtime_r(&t, &tm) == nullptr)
        return kUnknown;
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return text;
}

std::string sizeText(std::uint64_t bytes)
{
    return bytes == model::DiscFacts::UnknownSize ? kUnknown : std::to_string(bytes);
}

std::string checksumText(const model::DiscFacts::Checksum& sum)
{
    std::string text;
    text.reserve(32);
    constexpr const char* hex = "0123456789abcdef";
    for (const std::uint8_t b : sum) {
        // Two hex digits per byte, high nibble first.
        text.push_back(hex[b >> 4]);
        text.push_back(hex[b & 15]);
    }
    return text;
}

std::optional<std::uint64_t> parseSize(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::uint64_t factor = 1;
    // A final K, M or G in either case multiplies by a power of 1024, so "10K" gives 10 * 1024 =
    // 10240.
    switch (text.back()) {
    case 'K':
    case 'k':
        factor = 1ull << 10;
        break;
    case 'M':
    case 'm':
        factor = 1ull << 20;
        break;
    case 'G':
    case 'g':
        factor = 1ull << 30;
        break;
    default:
        break;
    }
    if (factor != 1)
        text.remove_suffix(1);
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects a lone suffix such as "K", signs, spaces and trailing characters such as the "B" of
    // "10KB".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    // Guards the multiplication so that value * factor never exceeds UnknownSize.
    if (value > model::DiscFacts::UnknownSize / factor)
        return std::nullopt;
    return value * factor;
}

std::optional<std::int64_t> parseIsoTime(std::string_view text)
{
    // The trailing Z is optional because every time is read as UTC anyway.
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z'))
        text.remove_suffix(1);
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    // The digit checks come first, so text[4] and text[7] are read only after text is known to
    // have at least 10 characters.
    if (!year || !month || !day || text[4] != '-' || text[7] != '-' || *month < 1 || *month > 12 ||
        *day < 1 || *day > 31)
        return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    // A time part follows a 'T' or a space and has a total length of 16 (no seconds) or 19.
    if (text.size() > 10) {
        if ((text[10] != 'T' && text[10] != ' ') || (text.size() != 16 && text.size() != 19))
            return std::nullopt;
        const auto h = digits(text, 11, 2);
        const auto m = digits(text, 14, 2);
        const auto s = text.size() == 19 ? digits(text, 17, 2) : std::optional<int>(0);
        // Seconds up to 60 admit a leap second.
        if (!h || !m || !s || text[13] != ':' || (text.size() == 19 && text[16] != ':') || *h > 23 ||
            *m > 59 || *s > 60)
            return std::nullopt;
        hour = *h;
        minute = *m;
        second = *s;
    } else if (text.size() != 10) {
        return std::nullopt;
    }
    // For example, "1970-01-02T00:00:01" gives 1 * 86400 + 1 = 86401.
    return daysFromCivil(*year, static_cast<unsigned>(*month), static_cast<unsigned>(*day)) * 86400 +
           hour * 3600 + minute * 60 + second;
}

} // namespace qb::features
