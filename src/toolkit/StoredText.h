#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace qb::toolkit {

// Stored texts are bytes in UTF-8 or a legacy code page; the widgets show
// them decoded. Texts the user types are stored as UTF-8.
QString fromStored(std::string_view stored);
std::string toStored(const QString& text);

// Texts of several lines (comments) are stored with CR LF line ends, as the
// catalogs of other writers hold them; the widgets use LF.
QString fromStoredLines(std::string_view stored);
std::string toStoredLines(const QString& text);

} // namespace qb::toolkit
