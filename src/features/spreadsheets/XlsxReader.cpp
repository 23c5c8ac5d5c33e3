/*
 * Reads the sheet named SheetTableName from an .xlsx held in memory into the grid. Workbook drives
 * this in a fixed order. The root relations point to the workbook part, and the workbook gives the
 * 1904 flag and the sheet's relation id. The workbook's relations then name the sheet, shared
 * strings and styles parts. The styles become date kinds and the shared strings are streamed into
 * a vector. Only then is the sheet streamed row by row through SheetRows, which needs both. Small
 * parts become pugixml trees, while the strings and the sheet go through SheetXmlStream so their
 * XML is never held whole.
 */
#include "features/spreadsheets/XlsxReader.h"

#include "features/spreadsheets/SpreadsheetXml.h"
#include "features/spreadsheets/SpreadsheetXmlStream.h"
#include "features/spreadsheets/SpreadsheetZip.h"
#include "features/spreadsheets/XlsxDateStyles.h"
#include "model/Text.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace qb::features {

namespace {

bool endsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Code points come from four hex digits, so they are at most 0xFFFF and three bytes suffice: 0x0D
// becomes one byte and 0xE9 becomes C3 A9.
void appendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Characters XML cannot carry are stored as "_xHHHH_" (a CR as "_x000D_").
std::string unescapeOoxml(std::string_view s)
{
    // Most text holds no escape and is returned without a scan.
    if (s.find("_x") == std::string_view::npos)
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A match needs '_', 'x', four characters and a '_' at i + 6; the i + 6 < size test keeps
        // s[i + 6] inside the text.
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            unsigned cp = 0;
            bool hex = true;
            for (std::size_t k = i + 2; k < i + 6 && hex; ++k) {
                const char c = s[k];
                hex = std::isxdigit(static_cast<unsigned char>(c)) != 0;
                // The digit loop stops at the first non-hex character, and whatever was built so
                // far is dropped because hex is then false.
                cp = cp * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            }
            // Surrogate halves cannot stand alone in UTF-8, so such a sequence, like a malformed
            // one, is copied as written and scanning resumes at the next character.
            if (hex && (cp < 0xD800 || cp > 0xDFFF)) {
                appendUtf8(out, cp);
                i += 6;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// Collects the text of string items (<si> of the shared strings, <is> of
// an inline string): every <t>, the <t> of runs included, but not the
// phonetic hints (<rPh>).
class StringItemText final
{
public:
    explicit StringItemText(const SpreadsheetGrid& grid) : m_grid(grid) {}

    void begin()
    {
        m_text.clear();
        m_inT = false;
        // m_phonetic counts open <rPh> elements, so nested ones and any <t> inside them stay
        // excluded until the last one closes.
        m_phonetic = 0;
    }
    void start(const char* local)
    {
        if (std::strcmp(local, "rPh") == 0)
            ++m_phonetic;
        else if (std::strcmp(local, "t") == 0 && m_phonetic == 0)
            m_inT = true;
    }
    void end(const char* local)
    {
        if (std::strcmp(local, "rPh") == 0 && m_phonetic > 0)
            --m_phonetic;
        else if (std::strcmp(local, "t") == 0)
            m_inT = false;
    }
    void text(std::string_view piece)
    {
        if (!m_inT)
            return;
        m_text += piece;
        // The size is checked as the text grows, so an oversized item is stopped before it is
        // complete.
        m_grid.checkCellSize(m_text.size());
    }
    // Unescaping runs once on the whole text, since a _xHHHH_ sequence may be split across text
    // pieces.
    std::string take() { return unescapeOoxml(m_text); }

private:
    const SpreadsheetGrid& m_grid;
    std::string m_text;
    bool m_inT = false;
    int m_phonetic = 0;
};

class SharedStrings final : public SheetXmlHandler
{
public:
    SharedStrings(SpreadsheetGrid& grid, std::vector<std::string>& out)
        : m_grid(grid), m_out(out), m_item(grid)
    {
    }

    void start(const char* name, const char**) override
    {
        const char* local = localName(name);
        // m_depth counts every open element, and depth 2 is a direct child of the root, so only
        // top-level <si> elements start items.
        if (++m_depth == 2 && std::strcmp(local, "si") == 0) {
            m_inItem = true;
            m_item.begin();
        } else if (m_inItem) {
            m_item.start(local);
        }
    }
    void end(const char* name) override
    {
        const char* local = localName(name);
        // The post-decrement compares the depth of the element being closed, the same value start
        // saw for it.
        if (m_depth-- == 2 && m_inItem) {
            m_inItem = false;
            std::string text = m_item.take();
            // A table of strings costs memory whether cells use them or not:
            // at most one string for each cell of the four columns.
            const std::uint64_t maxStrings = std::uint64_t{m_grid.limits().maxRows} * 4;
            if (m_out.size() >= maxStrings)
                m_grid.failBudget("more than " + std::to_string(maxStrings) + " shared strings");
            // Each string is charged to the grid's text budget before it is kept; s cells index
            // the vector by order of appearance.
            m_grid.chargeHeldText(text.size());
            m_out.push_back(std::move(text));
        } else if (m_inItem) {
            m_item.end(local);
        }
    }
    void text(std::string_view piece) override
    {
        if (m_inItem)
            m_item.text(piece);
    }

private:
    SpreadsheetGrid& m_grid;
    std::vector<std::string>& m_out;
    StringItemText m_item;
    int m_depth = 0;
    bool m_inItem = false;
};

std::uint64_t number(const char* text, std::uint64_t fallback)
{
    // Null or empty text, or any non-digit, gives the fallback: "12" is 12, while "1a" and "-1"
    // give the fallback.
    if (text == nullptr || *text == '\0')
        return fallback;
    std::uint64_t n = 0;
    for (; *text != '\0'; ++text) {
        if (!std::isdigit(static_cast<unsigned char>(*text)))
            return fallback;
        n = n * 10 + static_cast<std::uint64_t>(*text - '0');
        // Past 2^40 the value returns at once, so long digit strings never overflow yet still come
        // out larger than any real row or string index.
        if (n > (std::uint64_t{1} << 40))
            return n;
    }
    return n;
}

// The rows of <sheetData>, cell by cell into the grid.
class SheetRows final : public SheetXmlHandler
{
public:
    SheetRows(SpreadsheetGrid& grid, const std::vector<std::string>& strings, const XlsxDateStyles& dates)
        : m_grid(grid), m_strings(strings), m_dates(dates), m_item(grid)
    {
    }

    void start(const char* name, const char** attributes) override
    {
        const char* local = localName(name);
        // Depth 1 is the root, 2 is sheetData, 3 is row, 4 is c, and 5 is a cell part such as v,
        // is or f; deeper elements matter only inside an inline string.
        ++m_depth;
        if (m_depth == 2 && std::strcmp(local, "sheetData") == 0)
            m_inData = true;
        else if (m_inData && m_depth == 3 && std::strcmp(local, "row") == 0)
            beginRow(attributes);
        else if (m_inRow && m_depth == 4 && std::strcmp(local, "c") == 0)
            beginCell(attributes);
        else if (m_inCell && m_depth == 5)
            beginCellPart(local);
        else if (m_part == Part::Inline)
            m_item.start(local);
    }

    void end(const char* name) override
    {
        const char* local = localName(name);
        // end acts on the depth the element had when it started.
        const int depth = m_depth--;
        if (depth == 2)
            m_inData = false;
        else if (depth == 3 && m_inRow)
            endRow();
        else if (depth == 4 && m_inCell)
            endCell();
        else if (depth == 5)
            m_part = Part::None;
        else if (m_part == Part::Inline)
            m_item.end(local);
    }

    void text(std::string_view piece) override
    {
        if (m_part == Part::Value) {
            m_value += piece;
            m_grid.checkCellSize(m_value.size());
        } else if (m_part == Part::Inline) {
            m_item.text(piece);
        }
    }

private:
    enum class Part
    {
        None,
        Value,
        Inline
    };

    void beginRow(const char** attributes)
    {
        // r is one-based, and without it the row follows the previous one: after r="3", a row with
        // no r is 4 and the grid gets index 3.
        const std::uint64_t r = number(attributeOf(attributes, "r"), m_nextRow + 1);
        if (r == 0)
            m_grid.fail(ErrorCode::SheetDamaged, "row number 0");
        m_grid.beginRow(r - 1);
        m_nextRow = r;
        // Columns restart for each row, so a leading cell without r is column 0.
        m_nextColumn = 0;
        m_inRow = true;
    }

    void endRow()
    {
        m_grid.endRow();
        m_inRow = false;
    }

    void beginCell(const char** attributes)
    {
        // A cell with no usable reference takes the column after the previous cell.
        m_column = columnOf(attributeOf(attributes, "r"), m_nextColumn);
        const char* type = attributeOf(attributes, "t");
        // Without t a cell holds a number.
        m_type = type != nullptr ? type : "n";
        const char* style = attributeOf(attributes, "s");
        m_style = style != nullptr ? style : "";
        m_value.clear();
        m_inline.clear();
        m_inCell = true;
    }

    void beginCellPart(const char* local)
    {
        if (std::strcmp(local, "v") == 0) {
            m_part = Part::Value;
        } else if (std::strcmp(local, "is") == 0) {
            m_part = Part::Inline;
            m_item.begin();
        }
    }

    void endCell()
    {
        // Every <c> yields a cell, even one with no value, and the next cell without r falls right
        // after it.
        if (m_type == "inlineStr")
            m_inline = m_item.take();
        m_grid.addCell(m_column, cellText());
        m_nextColumn = m_column + 1;
        m_inCell = false;
        m_part = Part::None;
    }

    std::uint64_t columnOf(const char* ref, std::uint64_t fallback) const
    {
        if (ref == nullptr || !std::isalpha(static_cast<unsigned char>(*ref)))
            return fallback;
        std::uint64_t column = 0;
        for (; std::isalpha(static_cast<unsigned char>(*ref)); ++ref) {
            // Letters count in base 26 with no zero digit: "C7" gives 3, so index 2; "AA" gives
            // 1*26+1 = 27, so index 26. The bound is checked after each letter, so a long
            // reference fails before it can overflow.
            column = column * 26 + static_cast<std::uint64_t>((*ref | 0x20) - 'a' + 1);
            if (column > m_grid.limits().maxColumns)
                m_grid.failBudget("more than " + std::to_string(m_grid.limits().maxColumns) + " columns");
        }
        return column - 1;
    }

    std::string cellText() const
    {
        if (m_type == "inlineStr")
            return m_inline;
        if (m_type == "s") {
            // An empty or non-numeric index falls back to the largest value and so fails the range
            // check below.
            const std::uint64_t index = number(m_value.c_str(), ~std::uint64_t{0});
            if (index >= m_strings.size())
                m_grid.fail(ErrorCode::SheetDamaged, "shared string " + m_value + " does not exist (" +
                                                         std::to_string(m_strings.size()) + " strings)");
            return m_strings[index];
        }
        if (m_type == "b")
            return m_value == "1" ? "TRUE" : m_value == "0" ? "FALSE" : m_value;
        // A formula's string result may carry _xHHHH_ escapes like string items.
        if (m_type == "str")
            return unescapeOoxml(m_value);
        // Only numbers with a style can be dates; when the style is no date kind or the serial is
        // out of range, the number is kept as stored. Other types, such as errors, give their raw
        // value.
        if (m_type == "n" && !m_style.empty())
            if (auto date = m_dates.text(m_value, m_dates.kindOf(m_style)))
                return std::move(*date);
        return m_value;
    }

    SpreadsheetGrid& m_grid;
    const std::vector<std::string>& m_strings;
    const XlsxDateStyles& m_dates;
    StringItemText m_item;
    int m_depth = 0;
    bool m_inData = false;
    bool m_inRow = false;
    bool m_inCell = false;
    Part m_part = Part::None;
    std::uint64_t m_nextRow = 0;
    std::uint64_t m_nextColumn = 0;
    std::uint64_t m_column = 0;
    std::string m_type;
    std::string m_style;
    std::string m_value;
    std::string m_inline;
};

// "folder/file" + relative target, with "../" and a leading "/" handled.
std::string resolvePart(const std::string& fromFolder, std::string target)
{
    std::string base = fromFolder;
    // A leading '/' resolves from the zip's root: "/xl/styles.xml" gives "xl/styles.xml".
    if (!target.empty() && target.front() == '/') {
        base.clear();
        target.erase(0, 1);
    }
    // Each "../" drops the last folder of base: from "xl/", the target "../docProps/x.xml" gives
    // "docProps/x.xml", and with nothing left to drop the base stays empty. A plain target is
    // appended: "worksheets/sheet1.xml" from "xl/" gives "xl/worksheets/sheet1.xml".
    while (target.rfind("../", 0) == 0) {
        target.erase(0, 3);
        if (!base.empty())
            base.pop_back();
        const auto slash = base.rfind('/');
        base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    }
    return base + target;
}

std::string folderOf(const std::string& part)
{
    const auto slash = part.rfind('/');
    // "xl/workbook.xml" gives "xl/", and a name with no slash gives the root "".
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

class Workbook final
{
public:
    // m_grid is declared before m_zip, so the grid reference is set before the zip constructor
    // uses it; the bytes must stay alive as long as the zip reads them.
    Workbook(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid) : m_grid(grid), m_zip(bytes, grid) {}

    void read()
    {
        const std::string workbookPart = findWorkbook();
        const std::string rid = readWorkbook(workbookPart);
        // No matching sheet and a matching sheet without an id both report the sheet as missing.
        if (rid.empty())
            m_grid.fail(ErrorCode::SheetTableMissing, std::string("no sheet ") + SheetTableName);
        Parts parts;
        readRelations(workbookPart, rid, parts);
        if (parts.sheet.empty())
            m_grid.fail(ErrorCode::SheetDamaged, "the sheet's part is not named in the workbook's relations");
        // Styles are read after readWorkbook so the 1904 flag can be carried onto the parsed
        // table.
        readStyles(parts.styles);
        if (!parts.strings.empty()) {
            // Shared strings must be read before the sheet, since s cells index the vector by
            // position; if the member is named but absent, the table stays empty and any s cell
            // then fails.
            SharedStrings strings(m_grid, m_strings);
            SheetXmlStream::parseMember(m_zip, parts.strings, strings, m_grid);
        }
        SheetRows rows(m_grid, m_strings, m_dates);
        if (!SheetXmlStream::parseMember(m_zip, parts.sheet, rows, m_grid))
            m_grid.fail(ErrorCode::SheetDamaged, "no member " + parts.sheet);
    }

private:
    struct Parts
    {
        std::string sheet;
        std::string strings;
        std::string styles;
    };

    std::string required(const std::string& part)
    {
        auto text = m_zip.member(part);
        if (!text)
            m_grid.fail(ErrorCode::SheetDamaged, "no member " + part);
        return std::move(*text);
    }

    std::string findWorkbook()
    {
        auto rels = m_zip.member("_rels/.rels");
        if (rels) {
            pugi::xml_document doc;
            parseSheetXml(doc, *rels, "_rels/.rels", m_grid);
            for (pugi::xml_node r : doc.document_element().children()) {
                const char* type = attributeValue(r, "Type");
                const char* target = attributeValue(r, "Target");
                // The first relation whose type ends in /officeDocument names the workbook;
                // without the root relations or such an entry, the usual location is assumed.
                if (type != nullptr && target != nullptr && endsWith(type, "/officeDocument"))
                    return resolvePart("", target);
            }
        }
        return "xl/workbook.xml";
    }

    // The relation id of the sheet "data_table"; also which day serial
    // number 0 stands for.
    std::string readWorkbook(const std::string& part)
    {
        pugi::xml_document doc;
        std::string text = required(part);
        parseSheetXml(doc, text, part, m_grid);
        // The flag may be "1" or "true"; any other value, or its absence, means the 1900 count.
        const char* base1904 = attributeValue(childElement(doc.document_element(), "workbookPr"), "date1904");
        m_base1904 =
            base1904 != nullptr && (std::strcmp(base1904, "1") == 0 || std::strcmp(base1904, "true") == 0);
        m_dates.setBase1904(m_base1904);
        for (pugi::xml_node s : childElement(doc.document_element(), "sheets").children()) {
            const char* name = attributeValue(s, "name");
            if (isElement(s, "sheet") && name != nullptr && model::text::equalsNoCase(name, SheetTableName)) {
                const char* id = attributeValue(s, "id");
                // The first sheet whose name matches, ignoring case, is taken.
                return id != nullptr ? id : "";
            }
        }
        return {};
    }

    void readRelations(const std::string& workbookPart, const std::string& rid, Parts& parts)
    {
        const std::string folder = folderOf(workbookPart);
        // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
        const std::string relsPart = folder + "_rels/" + workbookPart.substr(folder.size()) + ".rels";
        std::string text = required(relsPart);
        pugi::xml_document doc;
        parseSheetXml(doc, text, relsPart, m_grid);
        for (pugi::xml_node r : doc.document_element().children()) {
            const char* id = attributeValue(r, "Id");
            const char* type = attributeValue(r, "Type");
            const char* target = attributeValue(r, "Target");
            if (target == nullptr)
                continue;
            // The id match is checked first, so a relation with the sheet's id is never taken as
            // strings or styles; for repeated types the last one wins.
            if (id != nullptr && rid == id)
                parts.sheet = resolvePart(folder, target);
            else if (type != nullptr && endsWith(type, "/sharedStrings"))
                parts.strings = resolvePart(folder, target);
            else if (type != nullptr && endsWith(type, "/styles"))
                parts.styles = resolvePart(folder, target);
        }
    }

    void readStyles(const std::string& part)
    {
        // Styles are optional: without them, no cell is shown as a date.
        if (part.empty())
            return;
        auto text = m_zip.member(part);
        if (!text)
            return;
        m_dates = XlsxDateStyles::parse(*text, m_grid.limits().maxXmlItems);
        // parse returns a fresh table whose flag is false, so the flag read earlier from the
        // workbook must be set again.
        m_dates.setBase1904(m_base1904);
    }

    SpreadsheetGrid& m_grid;
    SpreadsheetZip m_zip;
    std::vector<std::string> m_strings;
    XlsxDateStyles m_dates;
    bool m_base1904 = false;
};

} // namespace

void XlsxReader::read(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid)
{
    // The Workbook lives only for this call, so the zip and the shared strings are released when
    // reading ends.
    Workbook(bytes, grid).read();
}

} // namespace qb::features
