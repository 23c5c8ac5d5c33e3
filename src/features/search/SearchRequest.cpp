/*
 * Trims search keys and checks that a key is long enough by counting UTF-8 characters after
 * converting the stored text.
 */
#include "features/search/SearchRequest.h"

#include "model/Text.h"

namespace qb::features {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

} // namespace

// Only ASCII white space is removed, byte by byte.
std::string trimKey(std::string_view key)
{
    while (!key.empty() && isBlank(key.front()))
        key.remove_prefix(1);
    while (!key.empty() && isBlank(key.back()))
        key.remove_suffix(1);
    return std::string(key);
}

std::size_t characterCount(std::string_view text)
{
    const std::string utf8 = model::text::toUtf8(text);
    std::size_t count = 0;
    // Counts bytes that are not continuation bytes, so each character counts once. Example: "äöü"
    // has six bytes but counts 3.
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string SearchRequest::trimmedKey() const
{
    return trimKey(key);
}

bool SearchRequest::hasValidKey() const
{
    return characterCount(trimmedKey()) >= MinKeyCharacters;
}

} // namespace qb::features
