#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <climits>
#include <string>

namespace qb::cli {

// Accepts a whole number from 0 up to INT_MAX and says plainly what is
// wrong with anything else.
inline CLI::Validator WholeNumber()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            long long value = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (text.empty() || end != text.data() + text.size() ||
                (ec != std::errc() && ec != std::errc::result_out_of_range))
                return "\"" + text + "\" is not a number (a whole number from 0 is expected)";
            if (ec == std::errc::result_out_of_range || value < 0 || value > INT_MAX)
                return "\"" + text + "\" is out of range (0 to " + std::to_string(INT_MAX) + ")";
            return {};
        },
        "NUMBER");
}

} // namespace qb::cli
