#pragma once

#include <CLI/CLI.hpp>

namespace qb::cli {

// compare A.sav B.sav [--report FILE]: the entry titles of the "Other"
// categories of two catalog files, and which of them each file lacks, as
// the report text (into FILE when given, else to standard output).
// Exit 0 when nothing is absent on either side, 1 when something is, 2
// when the files cannot be compared or a file could not be read whole.
void addCompareCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
