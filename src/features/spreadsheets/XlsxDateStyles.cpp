/*
 * Turns an .xlsx styles part into a table of date kinds, indexed like the cell's style attribute,
 * and turns the serial numbers of such cells into ISO text. parse reads the custom numFmts into a
 * map. It then gives each cellXfs entry, in order, the kind of its custom or built-in format.
 * kindOf looks a style index up in that table. text formats a serial by the 1900 or 1904 day count
 * set through setBase1904.
 */
#include "features/spreadsheets/XlsxDateStyles.h"

#include "features/spreadsheets/SpreadsheetXml.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <pugixml.hpp>

namespace qb::features {

namespace {

// The whole text must be digits that fit an unsigned; empty text, a sign, trailing characters or
// overflow give nothing.
std::optional<unsigned> unsignedOf(std::string_view text)
{
    unsigned n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return n;
}

} // namespace

XlsxDateStyles::Kind XlsxDateStyles::kindOfBuiltIn(unsigned id)
{
    // Built-in format ids are never listed in numFmts; only these ranges count as dates or times,
    // and any other id counts as a plain number.
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        return Kind::Date;
    if (id == 22)
        return Kind::DateTime;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return Kind::Time;
    return Kind::None;
}

XlsxDateStyles::Kind XlsxDateStyles::kindOfFormat(std::string_view code)
{
    bool date = false;
    bool time = false;
    // Only the first section is read, and 'm' alone decides nothing since it may be month or
    // minute: "yyyy-mm-dd" is Date, "mm:ss" is Time through the s, "[h]:mm" is Time through the
    // bracket, and "0.00" and "mm" are None.
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == ';')
            break; // the first section decides
        if (c == '"') {
            const auto close = code.find('"', i + 1);
            i = close == std::string_view::npos ? code.size() : close;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i; // the next character is shown as it is
        } else if (c == '[') {
            const auto close = code.find(']', i + 1);
            const std::string_view inside =
                code.substr(i + 1, close == std::string_view::npos ? 0 : close - i - 1);
            // [h], [mm], [ss] are elapsed times; colours and locales are not.
            if (!inside.empty() && std::strchr("hHmMsS", inside.front()) != nullptr &&
                inside.find_first_not_of(inside.front()) == std::string_view::npos)
                time = true;
            i = close == std::string_view::npos ? code.size() : close;
        } else if (std::strchr("yYdD", c) != nullptr) {
            date = true;
        } else if (std::strchr("hHsS", c) != nullptr) {
            time = true;
        }
    }
    if (date)
        return time ? Kind::DateTime : Kind::Date;
    return time ? Kind::Time : Kind::None;
}

XlsxDateStyles XlsxDateStyles::parse(std::string& stylesXml, std::size_t maxItems)
{
    XlsxDateStyles styles;
    // Every element and declaration opens with '<', so this count bounds the nodes before pugixml
    // builds any tree; exceeding maxItems, like a parse failure, gives a table with no dates.
    const auto items = static_cast<std::size_t>(std::count(stylesXml.begin(), stylesXml.end(), '<'));
    pugi::xml_document doc;
    // Parsing in place writes into stylesXml, hence the non-const reference; the document lives
    // only inside this call.
    if (items > maxItems || !doc.load_buffer_inplace(stylesXml.data(), stylesXml.size()))
        return styles;
    std::map<unsigned, Kind> custom;
    for (pugi::xml_node f : childElement(doc.document_element(), "numFmts").children()) {
        const char* id = attributeValue(f, "numFmtId");
        const char* code = attributeValue(f, "formatCode");
        if (isElement(f, "numFmt") && id != nullptr && code != nullptr)
            if (const auto n = unsignedOf(id))
                custom[*n] = kindOfFormat(code);
    }
    for (pugi::xml_node xf : childElement(doc.document_element(), "cellXfs").children()) {
        if (!isElement(xf, "xf"))
            continue;
        Kind kind = Kind::None;
        const char* id = attributeValue(xf, "numFmtId");
        // A missing numFmtId counts as 0, which is no date unless numFmts defines 0; a non-numeric
        // id leaves the style None.
        if (const auto n = unsignedOf(id != nullptr ? id : "0")) {
            const auto it = custom.find(*n);
            kind = it != custom.end() ? it->second : kindOfBuiltIn(*n);
        }
        // One entry per xf element keeps m_styles indexed like the s attribute of cells.
        styles.m_styles.push_back(kind);
    }
    return styles;
}

XlsxDateStyles::Kind XlsxDateStyles::kindOf(std::string_view styleIndex) const
{
    const auto n = unsignedOf(styleIndex);
    // A style index that is not a number or lies past the table reads as None, so the raw value is
    // kept.
    return n && *n < m_styles.size() ? m_styles[*n] : Kind::None;
}

std::optional<std::string> XlsxDateStyles::text(std::string_view value, Kind kind) const
{
    using namespace std::chrono;
    if (kind == Kind::None)
        return std::nullopt;
    double serial = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), serial);
    // !(serial >= 0) also rejects NaN along with negatives.
    if (ec != std::errc() || end != value.data() + value.size() || !(serial >= 0) || serial > 2958466.0)
        return std::nullopt;
    auto whole = static_cast<long>(std::floor(serial));
    auto seconds = static_cast<long>(std::lround((serial - static_cast<double>(whole)) * 86400.0));
    // Rounding can reach a full day: 0.999999 of a day is 86399.91 seconds, rounded to 86400,
    // which becomes the next day at 00:00:00.
    if (seconds >= 86400) {
        ++whole;
        seconds -= 86400;
    }
    char buffer[32];
    std::string out;
    if (kind != Kind::Time) {
        if (!m_base1904 && whole == 60) {
            out = "1900-02-29"; // the day the 1900 calendar of the format has and the real one does not
        } else {
            // Day 1 is 1900-01-01 and day 61 is 1900-03-01 (after the day above).
            const sys_days base = m_base1904   ? sys_days{year{1904} / 1 / 1}
                                  : whole < 60 ? sys_days{year{1899} / 12 / 31}
                                               : sys_days{year{1899} / 12 / 30};
            // In the 1900 count, serial 36892 is 1899-12-30 plus 36892 days, which is 2001-01-01;
            // in the 1904 count, serial 0 is 1904-01-01.
            const year_month_day day{base + days{whole}};
            // Day 0 of the 1900 count would fall on 1899-12-31, so such a date is refused; a Time
            // style never reaches here and shows 0.5 as 12:00:00.
            if (int(day.year()) > 9999 || (!m_base1904 && whole == 0))
                return std::nullopt;
            std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", int(day.year()), unsigned(day.month()),
                          unsigned(day.day()));
            out = buffer;
        }
    }
    if (kind != Kind::Date) {
        // 37800 seconds give 10:30:00; for a DateTime, date and time are joined with one space.
        std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                      seconds % 60);
        out += out.empty() ? buffer : std::string(" ") + buffer;
    }
    return out;
}

} // namespace qb::features
