#pragma once

#include <QString>

namespace qb::toolkit {

// A catalog text or path shown as a menu item, tab or button text: "&"
// would mark the next letter as a keyboard shortcut, so it is doubled.
inline QString menuText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace qb::toolkit
