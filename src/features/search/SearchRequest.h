#pragma once

#include "features/search/SearchPattern.h"

#include <optional>
#include <string>
#include <string_view>

namespace qb::features {

// What the user asked for: a key, where to look and what else to compare.
struct SearchRequest
{
    static constexpr std::size_t MinKeyCharacters = 3;

    std::string key;                          // as typed; see trimmedKey()
    std::optional<int> category;              // position in the category bar; none for all categories
    bool mp3 = false;                         // also the fields of the MP3 records of ".mp3" files
    bool comments = false;                    // also file, disc and entry comments
    PatternKind pattern = PatternKind::Plain; // how the key is matched
    bool inText = false;                      // also description texts and archive listings

    // The key without leading and trailing white space.
    std::string trimmedKey() const;
    // Whether the trimmed key has at least MinKeyCharacters characters
    // (characters, not bytes: "äöü" is enough).
    bool hasValidKey() const;
};

std::string trimKey(std::string_view key);
// Characters of a stored text as the views show it.
std::size_t characterCount(std::string_view text);

} // namespace qb::features
