#pragma once

#include <string>
#include <string_view>

namespace qb::model::text {

// Stored texts are bytes; these helpers turn them into UTF-8 for display and
// compare them without regard to letter case.

bool isValidUtf8(std::string_view bytes);

// The legacy code page used for texts that are not valid UTF-8
// (a name iconv knows, such as "CP1252" or "CP1251").
void setLegacyCodePage(const std::string& name);
std::string legacyCodePage();

// UTF-8 as is; anything else decoded from the legacy code page.
std::string toUtf8(std::string_view stored);

// Unicode case folding of a stored text (decoded first).
std::string fold(std::string_view stored);

// Case-insensitive three-way comparison of two stored texts.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

// Whether needle occurs in haystack, ignoring case. Pass an already folded
// needle to containsFolded when searching many texts.
bool containsNoCase(std::string_view haystack, std::string_view needle);
bool containsFolded(std::string_view haystack, const std::string& foldedNeedle);

// The value of one hexadecimal digit (either case), or -1.
constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace qb::model::text
