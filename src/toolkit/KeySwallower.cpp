/*
 * Filters the key events of watched widgets so that Return, Enter and Escape go no further than
 * those widgets. All other events pass on untouched.
 */
#include "toolkit/KeySwallower.h"

#include <QKeyEvent>

namespace qb::toolkit {
namespace {

bool isClosingKey(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
}

} // namespace

void KeySwallower::watch(QObject* widget)
{
    widget->installEventFilter(this);
}

bool KeySwallower::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepting the override sends the key to the widget instead of a shortcut.
        if (isClosingKey(event))
            event->accept();
        // Returning false lets the widget still receive the override it asked for.
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The press and the release themselves are eaten, so neither the widget nor any parent
        // acts on them.
        if (isClosingKey(event)) {
            event->accept();
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace qb::toolkit
