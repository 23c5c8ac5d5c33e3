#pragma once

namespace qb::app {

// Whether the read-only files the program looks for are in place: the help
// of each language opens in the help window, each translation loads, and the
// HTML export finds its pictures. Prints one line per file, with the place
// it was found, to standard output (for packagers and install tests, so not
// translated); 0 when everything is there, else 1.
int checkInstallation();

} // namespace qb::app
