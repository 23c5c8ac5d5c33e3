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

} // namespace qb::toolkit
