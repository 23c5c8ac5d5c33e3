#pragma once

#include "cli/CliCommand.h"

namespace qb::cli {

// container FILE.sav: the companion container's index and every member
// with its record count.
void addContainerCommand(CLI::App& app, int& exitCode);

// details FILE.sav COLLECTION DISC DEPTH POSITION: the stored record of one
// file, as the text viewer, the archive listing or the MP3 window shows it.
// Collection and disc by number (from 0) or by name (names need the
// catalog file). Exit status 3 when the file has no stored description.
void addDetailsCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
