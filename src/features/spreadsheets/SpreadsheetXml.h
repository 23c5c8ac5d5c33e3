#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <pugixml.hpp>
#include <string>

namespace qb::features {

// Parses an XML member in place (the text must outlive the document). The
// number of elements and attributes is counted before parsing, so that the
// tree never grows beyond SheetLimits::maxXmlItems.
void parseSheetXml(pugi::xml_document& doc, std::string& text, const std::string& name,
                   const SpreadsheetGrid& grid);

// The local part of an element or attribute name ("table:table" -> "table").
const char* localName(const char* name);

// Whether node is an element of that local name.
bool isElement(const pugi::xml_node& node, const char* local);
// The first child element of that local name (an empty node when none).
pugi::xml_node childElement(const pugi::xml_node& node, const char* local);
// The value of the attribute of that local name, or nullptr.
const char* attributeValue(const pugi::xml_node& node, const char* local);

} // namespace qb::features
