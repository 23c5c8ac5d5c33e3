/*
 * Folds names for the folder order: ASCII letters are lowered byte by byte, other bytes are
 * decoded as UTF-8 by utf8proc and re-encoded lower-cased, and bytes that do not decode are copied
 * unchanged. compare folds both names and compares the folded strings as bytes.
 */
#include "scan/NameOrder.h"

#include <cstdint>
#include <utf8proc.h>

namespace qb::scan {

void NameOrder::appendFolded(std::string_view name, std::string& out)
{
    std::size_t i = 0;
    while (i < name.size()) {
        const auto b = static_cast<unsigned char>(name[i]);
        // Only A to Z change here, so "_" (0x5F) stays below the folded letters (0x61 and up).
        if (b < 0x80) {
            out.push_back(static_cast<char>((b >= 'A' && b <= 'Z') ? b - 'A' + 'a' : b));
            ++i;
            continue;
        }
        utf8proc_int32_t cp = 0;
        const auto n = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(name.data() + i),
                                        static_cast<utf8proc_ssize_t>(name.size() - i), &cp);
        // A result of zero or less means an invalid or cut-off sequence; copying one byte and
        // stepping one keeps the rest of the name folding.
        if (n <= 0) {
            out.push_back(static_cast<char>(b)); // not UTF-8: the byte as it is
            ++i;
            continue;
        }
        utf8proc_uint8_t encoded[4];
        const auto length = utf8proc_encode_char(utf8proc_tolower(cp), encoded);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
        i += static_cast<std::size_t>(n);
    }
}

int NameOrder::compare(std::string_view a, std::string_view b)
{
    std::string foldedA;
    std::string foldedB;
    appendFolded(a, foldedA);
    appendFolded(b, foldedB);
    const int c = foldedA.compare(foldedB);
    // Clamps to -1, 0 or 1: "Abc" against "abd" folds to "abc" and "abd", c is negative, giving
    // -1.
    return (c > 0) - (c < 0);
}

} // namespace qb::scan
