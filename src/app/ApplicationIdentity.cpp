/*
 * Gives the application and its desktop entry one fixed name, with no display name.
 */
#include "app/ApplicationIdentity.h"

#include <QGuiApplication>

namespace qb::app {

void setApplicationIdentity()
{
    QGuiApplication::setApplicationName(QStringLiteral("quillerbrooke"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillerbrooke"));
}

} // namespace qb::app
