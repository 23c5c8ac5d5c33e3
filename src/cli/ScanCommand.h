#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qb::cli {

// scan FILE.sav COLLECTION FOLDER [NAME] [options]: scans FOLDER into a new
// disc at the end of COLLECTION (its name or its number, counted from 0)
// and stores the disc's descriptions in the catalog's container. A missing
// catalog is created with the default categories. The scan options come
// from the settings, changed by --level N, --files N, --max-size N and
// --no-EXT (txt, nfo, diz, !!!, me, lst, zip, rar, arj, cab, lha, lzh, mp3).
// Exit codes: 0 done, 1 wrong usage, 2 a file could not be read or written.
int runScanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// tree FILE.sav COLLECTION DISC: the disc's tree, one item a line with its
// key "[depth,position]".
int runTreeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qb::cli
