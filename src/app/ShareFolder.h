#pragma once

#include <QString>

namespace qb::app {

// A folder of the program's read-only files (help, translations, icons):
// <datadir>/quillerbrooke/<name> of an installed program, else the
// build folder or source tree when the program runs where it was built.
// The first candidate that exists; the installed place when none does.
QString shareFolder(const QString& name);

} // namespace qb::app
