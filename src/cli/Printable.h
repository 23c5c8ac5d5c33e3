#pragma once

#include <string>
#include <string_view>

namespace qb::cli {

// A stored text (a name, a line) for the terminal: decoded to UTF-8, and
// every control character escaped ("\n", "\t", "\x1b", "\u0085"), so that
// a name cannot move the cursor, colour the screen or forge a line.
std::string printable(std::string_view stored);

} // namespace qb::cli
