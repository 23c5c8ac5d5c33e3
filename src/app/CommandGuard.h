#pragma once

#include <QString>
#include <functional>

namespace qb::app {

// Runs one command of the window to its end. A failure of the core that
// reaches here is handed to show (in the interface language) instead of
// going on into Qt's event loop, which cannot carry an exception and would
// end the program. False when the command failed.
bool runCommand(const std::function<void()>& command, const std::function<void(const QString&)>& show);

} // namespace qb::app
