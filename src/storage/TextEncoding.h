#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

// Stored description texts are the bytes of the file they came from, in
// whatever code page it was written. These turn them into UTF-8 for showing.
namespace encoding {

inline constexpr std::string_view Utf8 = "UTF-8";

// "UTF-8" for valid UTF-8 (plain ASCII included); otherwise the code page
// the detector finds most likely (for example "WINDOWS-1251"), or empty
// when it finds none.
std::string guess(std::string_view bytes);

// The text decoded from the named encoding (iconv names: "CP866",
// "WINDOWS-1252", ...) into UTF-8; bytes that do not decode become U+FFFD.
// nullopt for an encoding this system does not know.
std::optional<std::string> decode(std::string_view bytes, std::string_view encodingName);

// Decoded with the guessed encoding, falling back to fallbackEncoding when
// the guess fails.
std::string decodeGuessed(std::string_view bytes, std::string_view fallbackEncoding = "WINDOWS-1252");

// The encodings a viewer offers, most common first.
const std::vector<std::string>& common();

} // namespace encoding
} // namespace qb::storage
