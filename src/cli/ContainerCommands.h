#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qb::cli {

// The companion container of a catalog ("X_ext.zip" beside "X.sav").
// Exit codes: 0 done, 1 wrong usage, 2 the container could not be read,
// 3 (details only) the file has no stored description; the message the
// desktop program shows is printed.

// container FILE.sav: the index and every member with its record count.
int runContainerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// details FILE.sav COLLECTION DISC DEPTH POSITION: the stored record of one
// file, as the text viewer, the archive listing or the MP3 window shows it.
int runDetailsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qb::cli
