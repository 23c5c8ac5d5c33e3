/*
 * Turns stored catalog texts into the parts of an exported HTML page: escaped body text,
 * percent-encoded link targets and page or folder names that file systems accept. Body text and
 * names are first brought to UTF-8 through model::text, and appendText skips that step when the
 * stored bytes already are valid UTF-8. Escaping, encoding and replacing all work byte by byte, so
 * each byte of a multibyte UTF-8 character is copied as it is or percent-encoded.
 */
#include "features/reports/HtmlText.h"

#include "model/Text.h"

namespace qb::features::html {
namespace {

// Leaves room for a numeric suffix and ".html" within 255 bytes.
constexpr std::size_t MaxSafeNameBytes = 200;

// Only the five markup characters are rewritten; every other byte is copied, so valid UTF-8 input
// stays valid UTF-8.
void appendEscaped(std::string& out, std::string_view utf8)
{
    for (const char c : utf8) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
}

// Every byte tested here is ASCII, so no byte of a multibyte UTF-8 character (0x80 and above) is
// ever replaced.
bool isReplaced(unsigned char c)
{
    switch (c) {
    case ' ':
    case '.':
    case '\\':
    case '/':
    case ':':
    case '*':
    case '?':
    case '<':
    case '>':
    case '"':
    case '|':
        return true;
    default:
        return c < 0x20 || c == 0x7F;
    }
}

// Cuts at most maxBytes bytes without splitting a UTF-8 sequence.
void cutUtf8(std::string& s, std::size_t maxBytes)
{
    if (s.size() <= maxBytes)
        return;
    std::size_t end = maxBytes;
    // Steps back over continuation bytes (10xxxxxx) so that a cut character is dropped whole: with
    // maxBytes 200 and a two-byte character at 199 and 200, end becomes 199.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    s.resize(end);
}

} // namespace

void appendText(std::string& out, std::string_view stored)
{
    if (model::text::isValidUtf8(stored))
        appendEscaped(out, stored);
    else
        appendEscaped(out, model::text::toUtf8(stored));
}

std::string text(std::string_view stored)
{
    std::string out;
    appendText(out, stored);
    return out;
}

std::string linkTarget(std::string_view utf8Path)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(utf8Path.size());
    for (const char ch : utf8Path) {
        const auto c = static_cast<unsigned char>(ch);
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            out += ch;
        } else {
            out += '%';
            // High nibble first, so byte 0xC3 becomes "%C3" and a space "%20".
            out += Digits[c >> 4];
            out += Digits[c & 15];
        }
    }
    return out;
}

std::string safeName(std::string_view stored)
{
    std::string name = model::text::toUtf8(stored);
    for (char& c : name)
        if (isReplaced(static_cast<unsigned char>(c)))
            c = '_';
    cutUtf8(name, MaxSafeNameBytes);
    // Only an empty converted name gets here, since replaced characters become "_" and are not
    // dropped.
    if (name.empty())
        name.push_back('_');
    return name;
}

} // namespace qb::features::html
