/*
 * Streams one zip member through expat and forwards start, end and text events to a
 * SheetXmlHandler. Each callback runs through guarded, which stores any exception and stops the
 * parser, because exceptions must not unwind through expat. parse rethrows the stored exception
 * once XML_Parse returns. feed passes input in 1 MiB steps and fails when too many bytes go by
 * without a callback. parseMember connects the zip stream to a stream and then finishes it.
 */
#include "features/spreadsheets/SpreadsheetXmlStream.h"

#include "features/spreadsheets/SpreadsheetXml.h"
#include "features/spreadsheets/SpreadsheetZip.h"

#include <cstring>
#include <expat.h>

namespace qb::features {

const char* attributeOf(const char** attributes, const char* local)
{
    // expat passes attributes as name and value pairs, ending at a null name.
    for (const char** a = attributes; a[0] != nullptr && a[1] != nullptr; a += 2)
        if (std::strcmp(localName(a[0]), local) == 0)
            return a[1];
    return nullptr;
}

SheetXmlStream::SheetXmlStream(SheetXmlHandler& handler, std::string name, const SpreadsheetGrid& grid)
    : m_parser(XML_ParserCreate(nullptr)), m_handler(handler), m_name(std::move(name)), m_grid(grid)
{
    // XML_ParserCreate gives null only when it cannot allocate.
    if (m_parser == nullptr)
        throw std::bad_alloc();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &SheetXmlStream::onStart, &SheetXmlStream::onEnd);
    XML_SetCharacterDataHandler(m_parser, &SheetXmlStream::onText);
    XML_SetStartDoctypeDeclHandler(m_parser, &SheetXmlStream::onDoctype);
}

SheetXmlStream::~SheetXmlStream()
{
    XML_ParserFree(m_parser);
}

template <typename F> void SheetXmlStream::guarded(F&& call)
{
    // Any callback shows the parser is making progress, so the count of bytes fed since the last
    // event restarts here. Once an error is stored, later callbacks do nothing.
    m_sinceEvent = 0;
    if (m_error)
        return;
    try {
        call();
    } catch (...) {
        // Nothing may unwind through the C parser: keep it for feed().
        m_error = std::current_exception();
        XML_StopParser(m_parser, XML_FALSE);
    }
}

void SheetXmlStream::onStart(void* self, const char* name, const char** attributes)
{
    auto* me = static_cast<SheetXmlStream*>(self);
    me->guarded([&] { me->m_handler.start(name, attributes); });
}

void SheetXmlStream::onEnd(void* self, const char* name)
{
    auto* me = static_cast<SheetXmlStream*>(self);
    me->guarded([&] { me->m_handler.end(name); });
}

void SheetXmlStream::onText(void* self, const char* text, int length)
{
    auto* me = static_cast<SheetXmlStream*>(self);
    me->guarded([&] { me->m_handler.text({text, static_cast<std::size_t>(length)}); });
}

void SheetXmlStream::onDoctype(void* self, const char*, const char*, const char*, int)
{
    auto* me = static_cast<SheetXmlStream*>(self);
    me->guarded(
        [&] { me->m_grid.fail(ErrorCode::SheetDamaged, me->m_name + ": a document type declaration"); });
}

void SheetXmlStream::parse(const char* data, std::size_t size, bool last)
{
    const XML_Status status = XML_Parse(m_parser, data, static_cast<int>(size), last ? XML_TRUE : XML_FALSE);
    // A stopped parser also returns an error status, so a stored exception is checked first; it is
    // the real cause.
    if (m_error)
        std::rethrow_exception(m_error);
    if (status != XML_STATUS_OK)
        m_grid.fail(ErrorCode::SheetDamaged, m_name + ": " + XML_ErrorString(XML_GetErrorCode(m_parser)) +
                                                 " in line " +
                                                 std::to_string(XML_GetCurrentLineNumber(m_parser)));
}

void SheetXmlStream::feed(std::string_view piece)
{
    constexpr std::size_t Step = 1 << 20; // XML_Parse takes an int length
    while (!piece.empty()) {
        const std::size_t n = std::min(piece.size(), Step);
        m_sinceEvent += n;
        parse(piece.data(), n, false);
        // The parser keeps an unfinished tag whole: one that goes on and on
        // would take any amount of memory.
        if (m_sinceEvent > m_grid.limits().maxPartBytes)
            m_grid.fail(ErrorCode::SheetDamaged, m_name + ": a tag longer than " +
                                                     std::to_string(m_grid.limits().maxPartBytes) + " bytes");
        piece.remove_prefix(n);
    }
}

void SheetXmlStream::finish()
{
    // last = true makes expat report a member that ends inside an unclosed element.
    parse(nullptr, 0, true);
}

bool SheetXmlStream::parseMember(const SpreadsheetZip& zip, const std::string& part, SheetXmlHandler& handler,
                                 const SpreadsheetGrid& grid)
{
    SheetXmlStream stream(handler, part, grid);
    // false when the zip has no such member. finish is reached only after the whole member has
    // been fed.
    if (!zip.stream(part, [&](std::string_view piece) { stream.feed(piece); }))
        return false;
    stream.finish();
    return true;
}

} // namespace qb::features
