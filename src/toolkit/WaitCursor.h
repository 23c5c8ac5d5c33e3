#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace qb::toolkit {

// Shows the wait cursor for the life of the object, or until release().
class WaitCursor final
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Before a message box, so that the pointer is a pointer again.
    void release()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    bool m_active = true;
};

} // namespace qb::toolkit
