/*
 * Turns stored byte texts into UTF-8 and compares or searches them without regard to case. toUtf8
 * keeps valid UTF-8 and hands anything else to decodeLegacy, which converts from the code page
 * named by setLegacyCodePage through a per-thread iconv handle, or reads bytes as Latin-1 when
 * iconv does not know that name. fold lowers ASCII directly and case-folds other texts with
 * utf8proc once decoded; comparison and search work on folded strings. The code page name is
 * shared between threads under a mutex, and each thread's converter picks up a new name on its
 * next decode.
 */
#include "model/Text.h"

#include <algorithm>
#include <cstdlib>
#include <iconv.h>
#include <mutex>
#include <utf8proc.h>

namespace qb::model::text {

namespace {

std::mutex g_codePageMutex;
std::string g_codePage = "CP1252";

bool isAscii(std::string_view s)
{
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
}

// Reads each byte as Latin-1: bytes below 0x80 pass through, others become two UTF-8 bytes, so
// 0xE9 gives 0xC3 0xA9. The output is at most twice the input, hence the reserve.
std::string latin1Fallback(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

// One conversion handle per thread, kept while the code page stays the same:
// opening one costs more than decoding a typical name. Handles are not
// shared between threads, since a conversion keeps state in its handle.
class ConverterCache final
{
public:
    ConverterCache() = default;
    ConverterCache(const ConverterCache&) = delete;
    ConverterCache& operator=(const ConverterCache&) = delete;
    ~ConverterCache() { close(); }

    // The handle for the code page, reset to its initial state; none when
    // iconv does not know the code page.
    iconv_t get(const std::string& codePage)
    {
        // The name is remembered even when iconv_open fails, so a code page iconv lacks is not
        // reopened on every call until the name changes.
        if (codePage != m_codePage) {
            close();
            m_codePage = codePage;
            m_cd = iconv_open("UTF-8", codePage.c_str());
        }
        // Calling iconv with null buffers returns the handle to its initial shift state, so
        // nothing left from the previous text carries over.
        if (m_cd != invalid())
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        return m_cd;
    }

    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    void close()
    {
        if (m_cd != invalid())
            iconv_close(m_cd);
        m_cd = invalid();
    }

    std::string m_codePage;
    iconv_t m_cd = invalid();
};

std::string decodeLegacy(std::string_view bytes)
{
    thread_local ConverterCache cache;
    iconv_t cd = cache.get(legacyCodePage());
    if (cd == ConverterCache::invalid())
        return latin1Fallback(bytes);
    // Four output bytes per input byte, the longest UTF-8 sequence, plus a margin. iconv needs a
    // mutable input pointer, hence the copy.
    std::string out(bytes.size() * 4 + 4, '\0');
    std::string in(bytes);
    char* inPtr = in.data();
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) {
            // A byte the code page does not define (such as 0x98 in CP1251):
            // show U+FFFD and go on.
            if (outLeft < 3)
                break;
            *outPtr++ = static_cast<char>(0xEF);
            *outPtr++ = static_cast<char>(0xBF);
            *outPtr++ = static_cast<char>(0xBD);
            outLeft -= 3;
            // Only the byte iconv stopped at is skipped; conversion resumes at the next one.
            ++inPtr;
            --inLeft;
        }
    }
    out.resize(out.size() - outLeft);
    return out;
}

} // namespace

bool isValidUtf8(std::string_view bytes)
{
    const auto* p = reinterpret_cast<const utf8proc_uint8_t*>(bytes.data());
    auto left = static_cast<utf8proc_ssize_t>(bytes.size());
    while (left > 0) {
        // ASCII bytes are stepped over without calling utf8proc; any other byte must start a
        // sequence utf8proc accepts, else the text is not UTF-8.
        if (*p < 0x80) {
            ++p;
            --left;
            continue;
        }
        utf8proc_int32_t cp = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(p, left, &cp);
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

void setLegacyCodePage(const std::string& name)
{
    std::lock_guard lock(g_codePageMutex);
    g_codePage = name;
}

std::string legacyCodePage()
{
    std::lock_guard lock(g_codePageMutex);
    return g_codePage;
}

std::string toUtf8(std::string_view stored)
{
    if (isValidUtf8(stored))
        return std::string(stored);
    return decodeLegacy(stored);
}

std::string fold(std::string_view stored)
{
    // Lowering A-Z gives the same bytes Unicode folding would for ASCII, which containsFolded
    // relies on when it matches ASCII haystacks against a folded needle.
    if (isAscii(stored)) {
        std::string out(stored);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return out;
    }
    const std::string utf8 = toUtf8(stored);
    utf8proc_uint8_t* folded = nullptr;
    const utf8proc_ssize_t n = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()), static_cast<utf8proc_ssize_t>(utf8.size()),
        &folded, static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    // If utf8proc refuses the text, the decoded but unfolded text is returned.
    if (n < 0)
        return utf8;
    std::string out(reinterpret_cast<const char*>(folded), static_cast<std::size_t>(n));
    // utf8proc_map allocates the result with malloc, so it is freed here after the copy.
    std::free(folded);
    return out;
}

int compareNoCase(std::string_view a, std::string_view b)
{
    const int c = fold(a).compare(fold(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    // Identical bytes are equal without folding either text.
    if (a.size() == b.size() && a == b)
        return true;
    return compareNoCase(a, b) == 0;
}

bool containsFolded(std::string_view haystack, const std::string& foldedNeedle)
{
    // An empty needle occurs in every text.
    if (foldedNeedle.empty())
        return true;
    // Lowers each haystack letter during the search instead of building a folded copy; the needle
    // must already be folded as fold gives it.
    if (isAscii(haystack)) {
        const auto it = std::search(haystack.begin(), haystack.end(), foldedNeedle.begin(),
                                    foldedNeedle.end(), [](char h, char n) {
                                        if (h >= 'A' && h <= 'Z')
                                            h = static_cast<char>(h - 'A' + 'a');
                                        return h == n;
                                    });
        return it != haystack.end();
    }
    return fold(haystack).find(foldedNeedle) != std::string::npos;
}

bool containsNoCase(std::string_view haystack, std::string_view needle)
{
    return containsFolded(haystack, fold(needle));
}

} // namespace qb::model::text
