#pragma once

#include "cli/CliCommand.h"

namespace qb::cli {

// scan FILE.sav FOLDER [NAME] [--collection C] [--name DISC] [options], or
// scan FILE.sav COLLECTION FOLDER [NAME] [options]: scans FOLDER into a new
// disc at the end of a disc collection (its name or its number from 0; the
// first by default) and stores the disc's descriptions in the catalog's
// container. A missing catalog is created with the default categories. The
// scan options come from the settings, changed by --level N, --files N,
// --max-size N and --no-EXT. Holds the catalog's lock from reading to
// writing: a catalog open in the window is refused with exit status 2. Of
// two words, an existing folder first is FOLDER NAME; a word that is both a
// collection and a folder, before another folder, is refused as ambiguous.
void addScanCommand(CLI::App& app, int& exitCode);

// tree FILE.sav COLLECTION DISC: the disc's tree, one item a line with its
// key "[depth,position]"; collection and disc by number or name.
void addTreeCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
