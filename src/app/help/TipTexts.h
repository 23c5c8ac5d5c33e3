#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace qb::app {

// The tips of the day in the interface language, in the order the tips file
// holds them.
class TipTexts final
{
    Q_DECLARE_TR_FUNCTIONS(TipTexts)

public:
    static QStringList all();
};

} // namespace qb::app
