#pragma once

#include "cli/CliCommand.h"

namespace qb::cli {

// search FILE.sav KEY [--category NAME] [--mp3] [--comments] [--in-text]: one
// tab-separated line per hit; exit status 0 with hits, 1 without, 2 on a
// usage error or a damaged file, as grep does.
void addSearchCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
