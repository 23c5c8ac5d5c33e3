#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// Which cell styles of an .xlsx show their number as a date or a time, read
// from styles.xml (the number format of each cellXfs entry, built in or
// from numFmts), and the ISO text of such a cell: "2001-01-01",
// "2001-01-01 10:30:00" or "10:30:00", as the .xls reader gives them.
class XlsxDateStyles final
{
public:
    enum class Kind : unsigned char
    {
        None,
        Date,
        DateTime,
        Time
    };

    XlsxDateStyles() = default;
    // styles.xml as text; what cannot be read counts as no dates.
    static XlsxDateStyles parse(std::string& stylesXml, std::size_t maxItems);

    Kind kindOf(std::string_view styleIndex) const;
    void setBase1904(bool base1904) { m_base1904 = base1904; }

    // The ISO text of serial number `value` for a style of that kind, or
    // nothing when it is no number or outside the years 1900 to 9999.
    std::optional<std::string> text(std::string_view value, Kind kind) const;

    // The kind a number format code shows ("yyyy-mm-dd", "[h]:mm", ...).
    static Kind kindOfFormat(std::string_view code);
    static Kind kindOfBuiltIn(unsigned id);

private:
    std::vector<Kind> m_styles;
    bool m_base1904 = false;
};

} // namespace qb::features
