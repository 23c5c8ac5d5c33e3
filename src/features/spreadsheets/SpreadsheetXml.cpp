/*
 * Loads small XML parts into a pugixml tree after a cheap size guard, and finds elements and
 * attributes by their local name. The local name is the part after the last colon, so any
 * namespace prefix matches.
 */
#include "features/spreadsheets/SpreadsheetXml.h"

#include <algorithm>
#include <cstring>

namespace qb::features {

void parseSheetXml(pugi::xml_document& doc, std::string& text, const std::string& name,
                   const SpreadsheetGrid& grid)
{
    // Every element starts with '<' and every attribute has '=', so this count is an upper bound
    // on both. Text and comments can make it overcount. For example, <c r="A1"/> counts 2.
    const auto items = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '<')) +
                       static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '='));
    if (items > grid.limits().maxXmlItems)
        grid.fail(ErrorCode::SheetTooLarge,
                  name + " has more than " + std::to_string(grid.limits().maxXmlItems) + " XML items");
    // parse_ws_pcdata keeps whitespace-only text nodes, so a cell that holds only spaces is not
    // lost.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result)
        grid.fail(ErrorCode::SheetDamaged,
                  name + ": " + result.description() + " at byte " + std::to_string(result.offset));
}

// A name without a colon is returned whole.
const char* localName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon != nullptr ? colon + 1 : name;
}

bool isElement(const pugi::xml_node& node, const char* local)
{
    return node.type() == pugi::node_element && std::strcmp(localName(node.name()), local) == 0;
}

// Gives an empty node, which tests false, when no child matches.
pugi::xml_node childElement(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_node c : node.children())
        if (isElement(c, local))
            return c;
    return {};
}

const char* attributeValue(const pugi::xml_node& node, const char* local)
{
    for (pugi::xml_attribute a : node.attributes())
        if (std::strcmp(localName(a.name()), local) == 0)
            return a.value();
    return nullptr;
}

} // namespace qb::features
