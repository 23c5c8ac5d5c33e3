#pragma once

#include "model/DiscFacts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qb::features {

// "2026-12-13T07:17:47Z" for seconds since 1970; "—" when unknown.
std::string isoTime(std::int64_t seconds);
// The size in bytes as digits; "—" when unknown.
std::string sizeText(std::uint64_t bytes);
// 32 lower-case hex digits.
std::string checksumText(const model::DiscFacts::Checksum& sum);

// "1500", "10K", "2M", "1G" (powers of 1024); nullopt for anything else.
std::optional<std::uint64_t> parseSize(std::string_view text);
// "2026-12-13", "2026-12-13T07:17", "2026-12-13T07:17:47" with an optional
// "Z" (all UTC) to seconds since 1970; nullopt for anything else.
std::optional<std::int64_t> parseIsoTime(std::string_view text);

} // namespace qb::features
