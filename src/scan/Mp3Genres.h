#pragma once

#include <cstddef>
#include <string_view>

namespace qb::scan {

// The genre names of ID3 version 1 tags, by the tag's genre byte.
constexpr std::size_t GenreCount = 148;

// Empty for an index outside the table.
std::string_view genreName(int index);

} // namespace qb::scan
