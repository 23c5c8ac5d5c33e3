#pragma once

#include <CLI/CLI.hpp>

namespace qb::cli {

// export-html FILE.sav DIR [--background #RRGGBB] [--text #RRGGBB] [--root-only]:
// the catalog as a static web site in DIR, the same pages the window
// writes. Exit 0 when every page was written, 2 otherwise.
void addExportHtmlCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
