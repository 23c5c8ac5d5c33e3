#pragma once

#include "features/spreadsheets/SpreadsheetGrid.h"

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace qb::features {

class SpreadsheetZip;

// Hears the parts of an XML member as they are parsed. Names come as
// written, prefix included (see localName()); attributes are name, value
// pairs ended by a null pointer. Text may come in several pieces.
class SheetXmlHandler
{
public:
    virtual ~SheetXmlHandler() = default;
    virtual void start(const char* name, const char** attributes) = 0;
    virtual void end(const char* name) = 0;
    virtual void text(std::string_view piece) = 0;
};

// The value of the attribute with that local name, or nullptr.
const char* attributeOf(const char** attributes, const char* local);

// Parses XML given in pieces, so that a sheet of a million rows never
// stands in memory as a tree. A document type declaration is refused (a
// workbook has none; it is where entity bombs live), and so is any single
// tag longer than SheetLimits::maxPartBytes. Damage is Error(SheetDamaged);
// whatever the handler throws comes out of feed() or finish().
class SheetXmlStream final
{
public:
    SheetXmlStream(SheetXmlHandler& handler, std::string name, const SpreadsheetGrid& grid);
    ~SheetXmlStream();
    SheetXmlStream(const SheetXmlStream&) = delete;
    SheetXmlStream& operator=(const SheetXmlStream&) = delete;

    void feed(std::string_view piece);
    void finish();

    // Streams member `part` of the zip through handler; false when the zip
    // has no such member.
    static bool parseMember(const SpreadsheetZip& zip, const std::string& part, SheetXmlHandler& handler,
                            const SpreadsheetGrid& grid);

private:
    static void onStart(void* self, const char* name, const char** attributes);
    static void onEnd(void* self, const char* name);
    static void onText(void* self, const char* text, int length);
    static void onDoctype(void* self, const char*, const char*, const char*, int);
    template <typename F> void guarded(F&& call);
    void parse(const char* data, std::size_t size, bool last);

    XML_ParserStruct* m_parser;
    SheetXmlHandler& m_handler;
    std::string m_name;
    const SpreadsheetGrid& m_grid;
    std::exception_ptr m_error;
    std::uint64_t m_sinceEvent = 0;
};

} // namespace qb::features
