/*
 * Turns a stored text into terminal-ready UTF-8. It decodes the text first and then rewrites it
 * byte by byte, so each escape is chosen from the decoded bytes rather than from the stored
 * encoding.
 */
#include "cli/Printable.h"

#include "model/Text.h"

#include <cstdio>

namespace qb::cli {
namespace {

std::string hexEscape(const char* format, unsigned value)
{
    // Twelve bytes hold the longest result, six characters, plus the terminator.
    char text[12];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

std::string printable(std::string_view stored)
{
    const std::string utf8 = model::text::toUtf8(stored);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == '\n')
            out += "\\n";
        else if (byte == '\r')
            out += "\\r";
        else if (byte == '\t')
            out += "\\t";
        else if (byte == '\\')
            out += "\\\\";
        else if (byte < 0x20 || byte == 0x7F)
            out += hexEscape("\\x%02x", byte);
        else if (byte == 0xC2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                 static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // C1 controls (U+0080 ... U+009F) drive some terminals too.
            out += hexEscape("\\u%04x", static_cast<unsigned char>(utf8[i + 1]));
            ++i;
        } else
            out += static_cast<char>(byte);
    }
    return out;
}

} // namespace qb::cli
