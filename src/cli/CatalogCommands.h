#pragma once

#include "cli/CliCommand.h"

namespace qb::cli {

// info FILE.sav: categories, discs, lists and debtors.
void addInfoCommand(CLI::App& app, int& exitCode);
// dump FILE.sav: the whole catalog as JSON.
void addDumpCommand(CLI::App& app, int& exitCode);
// build FILE.json FILE.sav: a catalog file from such JSON ("-" reads
// standard input); holds the catalog's lock while it writes.
void addBuildCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
