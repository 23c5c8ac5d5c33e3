#pragma once

#include <QCoreApplication>
#include <QString>

namespace qb::app {

// The help window's own texts. They live in a header the desktop program's
// target lists, so that lupdate, which reads that target's sources, finds
// them; the help window itself is built in a library of its own.
struct HelpWindowTexts
{
    static QString title()
    {
        return shown(QT_TRANSLATE_NOOP("qb::app::CHelpWindow", "Quillerbrooke Help"));
    }
    static QString contents() { return shown(QT_TRANSLATE_NOOP("qb::app::CHelpWindow", "Contents")); }
    static QString index() { return shown(QT_TRANSLATE_NOOP("qb::app::CHelpWindow", "Index")); }
    static QString search() { return shown(QT_TRANSLATE_NOOP("qb::app::CHelpWindow", "Search")); }

private:
    static QString shown(const char* text)
    {
        return QCoreApplication::translate("qb::app::CHelpWindow", text);
    }
};

} // namespace qb::app
