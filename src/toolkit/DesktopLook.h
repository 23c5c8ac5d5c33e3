#pragma once

#include <QPalette>
#include <QString>

namespace qb::toolkit {

// Whether a palette is dark: its window is darker than its text.
bool isDarkPalette(const QPalette& palette);

// What the desktop says about its colours, gathered where Qt does not
// tell (Qt before 6.5 has no colour scheme hint).
struct DesktopColours
{
    QPalette platform;      // the palette the platform theme gave the program
    int qtColourScheme = 0; // Qt's hint: 0 unknown, 1 light, 2 dark
    QString gtkTheme;       // $GTK_THEME, e.g. "Adwaita:dark"
    QString gtkSettings;    // the text of gtk-3.0/settings.ini
};

// Whether the desktop uses dark colours.
bool desktopPrefersDark(const DesktopColours& desktop);
// The program's own dark palette (for the Fusion style).
QPalette darkPalette();
// The desktop's colours as this session finds them.
DesktopColours currentDesktopColours();
// A dark desktop gets a dark window: the platform's palette when it is dark
// already, else the Fusion style with our dark palette, so that every
// widget draws dark alike. A light desktop is left as it is. Returns
// whether the window is dark.
bool followDesktopLook(const DesktopColours& desktop);

} // namespace qb::toolkit
