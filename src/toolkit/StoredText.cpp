/*
 * Converts catalog text bytes to and from QString, decoding through model::text::toUtf8 and always
 * writing UTF-8.
 */
#include "toolkit/StoredText.h"

#include "model/Text.h"

namespace qb::toolkit {

QString fromStored(std::string_view stored)
{
    return QString::fromStdString(model::text::toUtf8(stored));
}

std::string toStored(const QString& text)
{
    return text.toStdString();
}

QString fromStoredLines(std::string_view stored)
{
    QString text = fromStored(stored);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string toStoredLines(const QString& text)
{
    QString lines = text;
    // Existing CR LF pairs are folded first so they do not become CR CR LF: "a\r\nb\nc" gives
    // "a\r\nb\r\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toStored(lines);
}

} // namespace qb::toolkit
