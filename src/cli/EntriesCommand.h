#pragma once

#include <CLI/CLI.hpp>

namespace qb::cli {

// entries FILE.sav [LIST]: the entry lists as the window shows them after
// loading. Each list is its name on a line of its own, then one line per
// row: Title, Language, Genre, Comments and the lent flag (1 or 0), joined
// by tabs. LIST (a name, letter case ignored, or a number from 0) prints one
// list; an unknown one is a usage error.
void addEntriesCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
