#pragma once

#include "features/accounts/AccountSecret.h"

#include <QByteArray>
#include <QString>

namespace qb::app {

// Account texts between the core's wiped strings and the widgets' QString;
// the UTF-8 copy made on the way in is wiped too.
inline QString fromSecret(const features::SecretText& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline features::SecretText toSecret(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    features::SecretText out(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    features::wipeMemory(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return out;
}

} // namespace qb::app
