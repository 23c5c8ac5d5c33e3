/*
 * Reads the one sheet named SheetTableName out of an xlsx workbook into a SpreadsheetGrid.
 * Workbook::read follows the package's relations: the root _rels/.rels names the workbook part,
 * the workbook gives the sheet's relation id, and the workbook's own .rels file maps that id and
 * the shared-string table to zip members. Shared strings are loaded before the sheet, since cells
 * of type "s" refer to them by index. Each row then goes to the grid through beginRow, addCell and
 * endRow, and every fault is reported through the grid's fail.
 */
#include "features/XlsxReader.h"

#include "features/SpreadsheetXml.h"
#include "features/SpreadsheetZip.h"
#include "model/Text.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace qb::features {

namespace {

// Compares the name as localName returns it rather than the full qualified name.
bool named(const pugi::xml_node& node, const char* local)
{
    return std::strcmp(localName(node.name()), local) == 0;
}

// First element child with that local name, or pugixml's empty node, which has no children and no
// text, so callers can chain lookups on a missing element.
pugi::xml_node child(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && named(c, local))
            return c;
    return {};
}

// Value of the first attribute whose name, as localName gives it, matches; a prefixed "r:id" is
// looked up as "id". Gives nullptr when there is none.
const char* attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(localName(a.name()), local) == 0)
            return a.value();
    return nullptr;
}

bool endsWith(std::string_view s, std::string_view tail)
{
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Encodes one code point as UTF-8. Four hex digits never exceed 0xFFFF, so no four-byte form is
// needed. Example: 0xE9 gives 0xC0|3 = C3, then 0x80|0x29 = A9.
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
    // Without "_x" nothing can be escaped, so the text is returned as it is.
    if (s.find("_x") == std::string_view::npos)
        return std::string(s);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The closing '_' must lie six places on and inside the text; "_x000D_" spans indexes i to
        // i+6.
        if (s[i] == '_' && i + 6 < s.size() && s[i + 1] == 'x' && s[i + 6] == '_') {
            unsigned cp = 0;
            bool hex = true;
            for (std::size_t k = i + 2; k < i + 6 && hex; ++k) {
                const char c = s[k];
                hex = std::isxdigit(static_cast<unsigned char>(c)) != 0;
                // A non-hex character also adds a meaningless value here, but hex turns false and
                // ends the loop, and that cp is then never used.
                cp = cp * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
            }
            // Surrogate halves cannot stand alone in UTF-8, so they stay as literal text, as does
            // anything that is not four hex digits.
            if (hex && (cp < 0xD800 || cp > 0xDFFF)) {
                appendUtf8(out, cp);
                // Skips the rest of the escape; the loop's ++i then steps past the closing '_'.
                i += 6;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

// Joins only the text and CDATA children directly under the node, without descending into nested
// elements. An empty node gives "".
std::string textOf(const pugi::xml_node& t)
{
    std::string out;
    for (pugi::xml_node c : t.children())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            out += c.value();
    return out;
}

// The text of a string item: one <t>, or the <t> of every run (<r>);
// phonetic hints (<rPh>) are not part of the text.
std::string stringItem(const pugi::xml_node& item)
{
    std::string out;
    for (pugi::xml_node c : item.children()) {
        if (c.type() != pugi::node_element)
            continue;
        if (named(c, "t"))
            out += textOf(c);
        else if (named(c, "r"))
            out += textOf(child(c, "t"));
    }
    // Unescaping after the runs are joined means an escape split across two runs is still decoded.
    return unescapeOoxml(out);
}

// "folder/file" + relative target, with "../" and a leading "/" handled.
std::string resolvePart(const std::string& fromFolder, std::string target)
{
    // Example: from "xl/", "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml";
    // "/xl/styles.xml" ignores the folder; "../docProps/app.xml" removes "xl/" and gives
    // "docProps/app.xml".
    std::string base = fromFolder;
    if (!target.empty() && target.front() == '/') {
        base.clear();
        target.erase(0, 1);
    }
    while (target.rfind("../", 0) == 0) {
        target.erase(0, 3);
        // Drops the trailing '/' so that rfind finds the slash before the last folder name.
        if (!base.empty())
            base.pop_back();
        const auto slash = base.rfind('/');
        base = slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    }
    return base + target;
}

// The part's folder with its trailing '/', or "" for a part at the root.
std::string folderOf(const std::string& part)
{
    const auto slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

// Holds the zip, the grid and the shared strings for one read; read() is its entry point.
class Workbook final
{
public:
    Workbook(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid) : m_grid(grid), m_zip(bytes, grid) {}

    void read()
    {
        const std::string workbookPart = findWorkbook();
        std::string rid;
        {
            pugi::xml_document doc;
            std::string text = required(workbookPart);
            parseSheetXml(doc, text, workbookPart, m_grid);
            // Sheets are matched by name without regard to case. The relation id sits in the
            // prefixed id attribute and is found by its local name.
            const pugi::xml_node sheets = child(doc.document_element(), "sheets");
            for (pugi::xml_node s : sheets.children()) {
                const char* name = attribute(s, "name");
                if (named(s, "sheet") && name != nullptr && model::text::equalsNoCase(name, SheetTableName)) {
                    const char* id = attribute(s, "id");
                    rid = id != nullptr ? id : "";
                    break;
                }
            }
        }
        // An absent or empty id is treated the same as no matching sheet.
        if (rid.empty())
            m_grid.fail(ErrorCode::SheetTableMissing, std::string("no sheet ") + SheetTableName);
        std::string sheetPart;
        std::string stringsPart;
        readRelations(workbookPart, rid, sheetPart, stringsPart);
        // The sheet's id must also appear among the relations, or there is no part to read.
        if (sheetPart.empty())
            m_grid.fail(ErrorCode::SheetDamaged, "the sheet's part is not named in the workbook's relations");
        // Shared strings come first because cellText looks up indexes in m_strings.
        readSharedStrings(stringsPart);
        readSheet(sheetPart);
    }

private:
    // The member's text; a missing member is reported as SheetDamaged.
    std::string required(const std::string& part)
    {
        auto text = m_zip.member(part);
        if (!text)
            m_grid.fail(ErrorCode::SheetDamaged, "no member " + part);
        return std::move(*text);
    }

    std::string findWorkbook()
    {
        // The root relations point at the workbook through a Type ending in "/officeDocument".
        // Without that file or that entry, "xl/workbook.xml" is assumed.
        auto rels = m_zip.member("_rels/.rels");
        if (rels) {
            pugi::xml_document doc;
            parseSheetXml(doc, *rels, "_rels/.rels", m_grid);
            for (pugi::xml_node r : doc.document_element().children()) {
                const char* type = attribute(r, "Type");
                const char* target = attribute(r, "Target");
                if (type != nullptr && target != nullptr && endsWith(type, "/officeDocument"))
                    return resolvePart("", target);
            }
        }
        return "xl/workbook.xml";
    }

    void readRelations(const std::string& workbookPart, const std::string& rid, std::string& sheetPart,
                       std::string& stringsPart)
    {
        const std::string folder = folderOf(workbookPart);
        // Example: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels".
        const std::string relsPart = folder + "_rels/" + workbookPart.substr(folder.size()) + ".rels";
        std::string text = required(relsPart);
        pugi::xml_document doc;
        parseSheetXml(doc, text, relsPart, m_grid);
        for (pugi::xml_node r : doc.document_element().children()) {
            const char* id = attribute(r, "Id");
            const char* type = attribute(r, "Type");
            const char* target = attribute(r, "Target");
            if (target == nullptr)
                continue;
            // A match on the id wins over the type. A later relation with the same id, or a second
            // shared-strings entry, overwrites the earlier one.
            if (id != nullptr && rid == id)
                sheetPart = resolvePart(folder, target);
            else if (type != nullptr && endsWith(type, "/sharedStrings"))
                stringsPart = resolvePart(folder, target);
        }
    }

    void readSharedStrings(const std::string& part)
    {
        // A workbook without shared strings is accepted. Any "s" cell then fails in cellText
        // because the list stays empty.
        if (part.empty())
            return;
        auto text = m_zip.member(part);
        if (!text)
            return;
        pugi::xml_document doc;
        parseSheetXml(doc, *text, part, m_grid);
        for (pugi::xml_node si : doc.document_element().children())
            if (si.type() == pugi::node_element && named(si, "si"))
                m_strings.push_back(stringItem(si));
    }

    // Reads the column letters of a reference such as "AB12" in base 26, with A as 1: 1*26+2 = 28,
    // returned as 27 because grid columns start at 0. A reference without leading letters gives
    // fallback.
    std::uint64_t columnOf(const char* ref, std::uint64_t fallback) const
    {
        if (ref == nullptr || !std::isalpha(static_cast<unsigned char>(*ref)))
            return fallback;
        std::uint64_t column = 0;
        for (; std::isalpha(static_cast<unsigned char>(*ref)); ++ref) {
            column = column * 26 + static_cast<std::uint64_t>((*ref | 0x20) - 'a' + 1);
            // Checked after every letter, so a long run of letters is stopped at the limit before
            // the sum can overflow.
            if (column > m_grid.limits().maxColumns)
                m_grid.fail(ErrorCode::SheetTooLarge,
                            "more than " + std::to_string(m_grid.limits().maxColumns) + " columns");
        }
        return column - 1;
    }

    // Accepts decimal digits only. An absent, empty or non-digit text gives fallback.
    static std::uint64_t number(const char* text, std::uint64_t fallback)
    {
        if (text == nullptr || *text == '\0')
            return fallback;
        std::uint64_t n = 0;
        for (; *text != '\0'; ++text) {
            if (!std::isdigit(static_cast<unsigned char>(*text)))
                return fallback;
            n = n * 10 + static_cast<std::uint64_t>(*text - '0');
            // Stops adding digits once the value passes 2^40, long before it could overflow, and
            // returns that large value.
            if (n > (std::uint64_t{1} << 40))
                return n;
        }
        return n;
    }

    std::string cellText(const pugi::xml_node& c)
    {
        const char* type = attribute(c, "t");
        const std::string kind = type != nullptr ? type : "n";
        // An inline string keeps its rich text in <is>, laid out like a shared-string item.
        if (kind == "inlineStr")
            return stringItem(child(c, "is"));
        const std::string value = textOf(child(c, "v"));
        if (kind == "s") {
            // A missing or malformed index becomes the largest value, which the range check
            // rejects. Example: value "3" with two strings loaded fails.
            const std::uint64_t index = number(value.c_str(), ~std::uint64_t{0});
            if (index >= m_strings.size())
                m_grid.fail(ErrorCode::SheetDamaged, "shared string " + value + " does not exist (" +
                                                         std::to_string(m_strings.size()) + " strings)");
            return m_strings[index];
        }
        if (kind == "b")
            return value == "1" ? "TRUE" : value == "0" ? "FALSE" : value;
        // Formula strings ("str") may carry _xHHHH_ escapes. Every other type keeps the raw <v>
        // text.
        return kind == "str" ? unescapeOoxml(value) : value;
    }

    void readSheet(const std::string& part)
    {
        std::string text = required(part);
        pugi::xml_document doc;
        parseSheetXml(doc, text, part, m_grid);
        const pugi::xml_node data = child(doc.document_element(), "sheetData");
        // Rows and cells may leave out their reference; each one then follows the one before it.
        std::uint64_t nextRow = 0;
        for (pugi::xml_node row : data.children()) {
            if (row.type() != pugi::node_element || !named(row, "row"))
                continue;
            // Row numbers are 1-based in the file and 0-based in the grid. A row without r takes
            // nextRow+1, so a first row without r gets 1.
            const std::uint64_t r = number(attribute(row, "r"), nextRow + 1);
            if (r == 0)
                m_grid.fail(ErrorCode::SheetDamaged, "row number 0");
            m_grid.beginRow(r - 1);
            std::uint64_t nextColumn = 0;
            for (pugi::xml_node c : row.children()) {
                if (c.type() != pugi::node_element || !named(c, "c"))
                    continue;
                const std::uint64_t column = columnOf(attribute(c, "r"), nextColumn);
                m_grid.addCell(column, cellText(c));
                nextColumn = column + 1;
            }
            m_grid.endRow();
            // Taken from r, so a row without r that follows an explicit row 5 becomes row 6.
            nextRow = r;
        }
    }

    SpreadsheetGrid& m_grid;
    SpreadsheetZip m_zip;
    // Shared-string texts in file order, indexed by the values of "s" cells.
    std::vector<std::string> m_strings;
};

} // namespace

// A fresh Workbook for each call, so no shared strings carry over between files.
void XlsxReader::read(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid)
{
    Workbook(bytes, grid).read();
}

} // namespace qb::features
