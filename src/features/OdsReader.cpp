/*
 * Reads the table named data_table from an OpenDocument spreadsheet into a SpreadsheetGrid. The
 * zip member content.xml is parsed, the table is found under body and spreadsheet, and Table walks
 * its rows, nested row groups included, with ParagraphText turning each cell's paragraphs into
 * text. Elements and attributes are matched by the local part of their names, so the prefix used
 * does not matter. Repeated rows and columns reach the grid as counts; empty rows only advance the
 * row number.
 */
#include "features/OdsReader.h"

#include "features/SpreadsheetXml.h"
#include "features/SpreadsheetZip.h"
#include "model/Text.h"

#include <cstring>
#include <string>
#include <vector>

namespace qb::features {

namespace {

// Deeper nesting than this is no spreadsheet a person made.
constexpr int MaxDepth = 64;

// Only elements match, and only by the part of the name localName gives.
bool named(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(localName(node.name()), local) == 0;
}

const char* attribute(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(localName(a.name()), local) == 0)
            return a.value();
    return nullptr;
}

// A repeat count: absent, empty, non-digit or zero gives 1, and values are capped at 2^40; e.g.
// "3" gives 3 and "3a" gives 1.
std::uint64_t count(const pugi::xml_node& node, const char* local)
{
    const char* text = attribute(node, local);
    if (text == nullptr || *text == '\0')
        return 1;
    std::uint64_t n = 0;
    for (; *text != '\0'; ++text) {
        if (*text < '0' || *text > '9')
            return 1;
        // The cap is applied at each digit, so a long digit string cannot overflow.
        n = std::min<std::uint64_t>(n * 10 + static_cast<std::uint64_t>(*text - '0'), std::uint64_t{1} << 40);
    }
    return n == 0 ? 1 : n;
}

struct Cell
{
    std::uint64_t column;
    std::uint64_t count;
    std::string text;
};

// The text of one paragraph, with the white space rules of the format: runs
// of white space are one space, <text:s/> stands for spaces kept as typed.
class ParagraphText final
{
public:
    explicit ParagraphText(const SpreadsheetGrid& grid) : m_grid(grid) {}

    std::string take(const pugi::xml_node& p)
    {
        m_out.clear();
        // Starting as if after a space drops leading white space; trailing white space still
        // leaves one space.
        m_lastWasSpace = true; // white space at the start is dropped
        walk(p, 0);
        return std::move(m_out);
    }

private:
    void walk(const pugi::xml_node& node, int depth)
    {
        // The depth bound keeps hostile nesting from exhausting the stack.
        if (depth > MaxDepth)
            m_grid.fail(ErrorCode::SheetDamaged, "text nested too deeply");
        for (pugi::xml_node c : node.children()) {
            if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                addCollapsed(c.value());
            } else if (named(c, "s")) {
                addSpaces(count(c, "c"));
            } else if (named(c, "tab")) {
                add('\t');
            } else if (named(c, "line-break")) {
                add('\n');
            } else if (c.type() == pugi::node_element && !named(c, "annotation") && !named(c, "note")) {
                walk(c, depth + 1);
            }
        }
    }

    void addCollapsed(const char* text)
    {
        for (; *text != '\0'; ++text) {
            const char ch = *text;
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
                // A run of white space becomes one space: only its first character emits one.
                if (!m_lastWasSpace)
                    m_out.push_back(' ');
                m_lastWasSpace = true;
            } else {
                m_out.push_back(ch);
                m_lastWasSpace = false;
            }
        }
        check();
    }

    void addSpaces(std::uint64_t n)
    {
        // Checked before appending, so a huge count on text:s allocates nothing.
        if (n > m_grid.limits().maxTextBytes)
            m_grid.fail(ErrorCode::SheetTooLarge,
                        "a text of more than " + std::to_string(m_grid.limits().maxTextBytes) + " bytes");
        m_out.append(static_cast<std::size_t>(n), ' ');
        // Typed spaces count as text, so white space right after them still gives one more space.
        m_lastWasSpace = false;
        check();
    }

    // Tabs and line breaks are kept as typed and end any run of white space.
    void add(char c)
    {
        m_out.push_back(c);
        m_lastWasSpace = false;
    }

    void check() const
    {
        if (m_out.size() > m_grid.limits().maxTextBytes)
            m_grid.fail(ErrorCode::SheetTooLarge,
                        "a text of more than " + std::to_string(m_grid.limits().maxTextBytes) + " bytes");
    }

    const SpreadsheetGrid& m_grid;
    std::string m_out;
    bool m_lastWasSpace = true;
};

class Table final
{
public:
    explicit Table(SpreadsheetGrid& grid) : m_grid(grid), m_paragraph(grid) {}

    void readRows(const pugi::xml_node& parent, int depth)
    {
        if (depth > MaxDepth)
            m_grid.fail(ErrorCode::SheetDamaged, "rows nested too deeply");
        for (pugi::xml_node node : parent.children()) {
            if (named(node, "table-row"))
                readRow(node);
            else if (named(node, "table-row-group") || named(node, "table-header-rows") ||
                     named(node, "table-rows"))
                readRows(node, depth + 1);
        }
    }

private:
    // Paragraphs and headings are joined with line breaks; a cell with none falls back to its
    // string-value, then its value attribute, e.g. a number cell given only as value="42".
    std::string cellText(const pugi::xml_node& cell)
    {
        std::string text;
        bool first = true;
        for (pugi::xml_node c : cell.children()) {
            if (!named(c, "p") && !named(c, "h"))
                continue;
            if (!first)
                text.push_back('\n');
            text += m_paragraph.take(c);
            first = false;
            // The joined text is checked after each paragraph, since take bounds each paragraph
            // only on its own.
            if (text.size() > m_grid.limits().maxTextBytes)
                m_grid.fail(ErrorCode::SheetTooLarge,
                            "a text of more than " + std::to_string(m_grid.limits().maxTextBytes) + " bytes");
        }
        if (first) {
            const char* value = attribute(cell, "string-value");
            if (value == nullptr)
                value = attribute(cell, "value");
            if (value != nullptr)
                text = value;
        }
        return text;
    }

    void readRow(const pugi::xml_node& row)
    {
        const std::uint64_t repeat = count(row, "number-rows-repeated");
        std::vector<Cell> cells;
        std::uint64_t column = 0;
        for (pugi::xml_node cell : row.children()) {
            if (!named(cell, "table-cell") && !named(cell, "covered-table-cell"))
                continue;
            const std::uint64_t n = count(cell, "number-columns-repeated");
            // Covered cells count towards the columns, so the cells after them keep their
            // positions.
            std::string text = cellText(cell);
            // Empty cells are not sent but still advance the column by their repeat count; e.g. an
            // empty cell repeated 3 times moves the next cell 3 columns on.
            if (!text.empty())
                cells.push_back({column, n, std::move(text)});
            column += n;
        }
        if (cells.empty()) { // empty rows are skipped, however many they stand for
            m_row += repeat;
            return;
        }
        // A repeated row sends its cells once per repetition, each time under a new row number.
        for (std::uint64_t i = 0; i < repeat; ++i) {
            m_grid.beginRow(m_row++);
            for (const Cell& c : cells)
                m_grid.addRepeatedCell(c.column, c.count, c.text);
            m_grid.endRow();
        }
    }

    SpreadsheetGrid& m_grid;
    ParagraphText m_paragraph;
    std::uint64_t m_row = 0;
};

pugi::xml_node findTable(const pugi::xml_node& root)
{
    for (pugi::xml_node body : root.children()) {
        if (!named(body, "body"))
            continue;
        for (pugi::xml_node sheet : body.children()) {
            if (!named(sheet, "spreadsheet"))
                continue;
            for (pugi::xml_node table : sheet.children()) {
                // Only a table whose name is data_table in any letter case is taken; other sheets
                // are ignored.
                const char* name = attribute(table, "name");
                if (named(table, "table") && name != nullptr &&
                    model::text::equalsNoCase(name, SheetTableName))
                    return table;
            }
        }
    }
    return {};
}

} // namespace

void OdsReader::read(std::span<const std::uint8_t> bytes, SpreadsheetGrid& grid)
{
    SpreadsheetZip zip(bytes, grid);
    auto content = zip.member("content.xml");
    if (!content)
        grid.fail(ErrorCode::SheetDamaged, "no member content.xml");
    pugi::xml_document doc;
    parseSheetXml(doc, *content, "content.xml", grid);
    const pugi::xml_node table = findTable(doc.document_element());
    if (!table)
        grid.fail(ErrorCode::SheetTableMissing, std::string("no sheet ") + SheetTableName);
    // Row numbers start at 0 with the table's first row.
    Table(grid).readRows(table, 0);
}

} // namespace qb::features
