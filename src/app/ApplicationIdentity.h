#pragma once

namespace qb::app {

// The program's name for the desktop (settings folders, the .desktop file).
// No display name is set: the platform would append it to every window
// title, and the main window's title already starts with the product name.
void setApplicationIdentity();

} // namespace qb::app
