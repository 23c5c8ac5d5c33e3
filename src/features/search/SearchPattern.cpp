/*
 * Compiles a user key into one of three matchers and tests stored names and texts against it.
 * Plain and wildcard keys are folded once in the constructor. The stored text is folded or
 * converted per call into the mutable m_buffer, which makes a pattern unsafe to share between
 * threads. A regular expression is compiled with RE2, and a failed compile becomes an Error
 * carrying a readable reason.
 */
#include "features/search/SearchPattern.h"

#include "model/Error.h"
#include "model/Text.h"

#include <algorithm>
#include <re2/re2.h>

namespace qb::features {

namespace {

bool isAscii(std::string_view s)
{
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The length of the UTF-8 character starting at text[0].
std::size_t characterLength(std::string_view text)
{
    // Counts the lead byte plus any continuation bytes that follow it. A stray continuation byte
    // at the front still gives at least 1, so callers always move forward.
    std::size_t n = 1;
    while (n < text.size() && isContinuation(text[n]))
        ++n;
    return n;
}

// What is wrong with a regular expression, in the words a user knows.
std::string reason(const re2::RE2& regex)
{
    switch (regex.error_code()) {
    case re2::RE2::ErrorMissingParen:
        return "a bracket \"(\" is not closed";
    case re2::RE2::ErrorUnexpectedParen:
        return "a bracket \")\" has no \"(\" before it";
    case re2::RE2::ErrorMissingBracket:
        return "a bracket \"[\" is not closed";
    case re2::RE2::ErrorRepeatArgument:
        return "\"*\", \"+\" or \"?\" has nothing before it to repeat";
    case re2::RE2::ErrorRepeatSize:
    case re2::RE2::ErrorRepeatOp:
        return "a repetition is not valid";
    case re2::RE2::ErrorTrailingBackslash:
        return "it ends with a backslash";
    case re2::RE2::ErrorBadEscape:
        return "a backslash is followed by a letter that means nothing";
    case re2::RE2::ErrorBadCharClass:
    case re2::RE2::ErrorBadCharRange:
        return "a range in brackets is not valid";
    case re2::RE2::ErrorPatternTooLarge:
        return "it is too large";
    // Any other code shows RE2's own message text.
    default:
        return regex.error();
    }
}

// Runs are the stretches between "*" and "?"; on a tie the first one is kept. Example: "ab*cde?f"
// gives runs "ab", "cde" and "f", so the result is "cde".
std::string longestLiteral(std::string_view wildcard)
{
    std::string_view longest;
    while (!wildcard.empty()) {
        const auto stop = wildcard.find_first_of("*?");
        const std::string_view run = wildcard.substr(0, stop);
        if (run.size() > longest.size())
            longest = run;
        if (stop == std::string_view::npos)
            break;
        wildcard.remove_prefix(stop + 1);
    }
    return std::string(longest);
}

} // namespace

SearchPattern::SearchPattern(std::string_view key, PatternKind kind) : m_kind(kind)
{
    if (kind == PatternKind::Plain) {
        m_folded = model::text::fold(key);
        // Every match of a plain key contains the whole folded key.
        m_required = m_folded;
        return;
    }
    if (kind == PatternKind::Wildcard) {
        m_folded = model::text::fold(key);
        m_required = longestLiteral(m_folded);
        return;
    }
    re2::RE2::Options options;
    options.set_case_sensitive(false);
    options.set_log_errors(false);
    options.set_encoding(re2::RE2::Options::EncodingUTF8);
    // The key is converted to UTF-8 to match the UTF-8 encoding set in the options.
    const std::string pattern = model::text::toUtf8(key);
    m_regex = std::make_unique<re2::RE2>(pattern, options);
    if (!m_regex->ok())
        throw Error(ErrorCode::SearchBadPattern, {pattern}, reason(*m_regex));
}

SearchPattern::~SearchPattern() = default;
SearchPattern::SearchPattern(SearchPattern&&) noexcept = default;
SearchPattern& SearchPattern::operator=(SearchPattern&&) noexcept = default;

// The returned view points into m_buffer and stays valid only until the next call that writes the
// buffer. ASCII text only needs its letters lowered, which skips the full fold.
std::string_view SearchPattern::folded(std::string_view stored) const
{
    if (!isAscii(stored)) {
        m_buffer = model::text::fold(stored);
        return m_buffer;
    }
    m_buffer.assign(stored);
    for (char& c : m_buffer)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    return m_buffer;
}

bool SearchPattern::matches(std::string_view stored) const
{
    switch (m_kind) {
    case PatternKind::Plain:
        return model::text::containsFolded(stored, m_folded);
    case PatternKind::Wildcard:
        return wildcardMatches(folded(stored), m_folded);
    case PatternKind::Regex:
        // ASCII bytes read the same as UTF-8, so they are matched without converting.
        if (isAscii(stored))
            return re2::RE2::PartialMatch(re2::StringPiece(stored.data(), stored.size()), *m_regex);
        m_buffer = model::text::toUtf8(stored);
        return re2::RE2::PartialMatch(m_buffer, *m_regex);
    }
    // Reached only for a value outside the enum's three kinds.
    return false;
}

// The usual two-pointer match: on a mismatch after a "*", the star takes
// one more character and the rest is tried again. Linear in practice, never
// worse than text × wildcard.
bool SearchPattern::wildcardMatches(std::string_view text, std::string_view wildcard)
{
    std::size_t t = 0, w = 0;
    std::size_t starW = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (w < wildcard.size() && wildcard[w] == '*') {
            // Notes where the wildcard resumes after the star and which text position the star
            // currently stops at; the star first stands for nothing.
            starW = ++w;
            starT = t;
        } else if (w < wildcard.size() && wildcard[w] == '?') {
            t += characterLength(text.substr(t));
            ++w;
        } else if (w < wildcard.size() && wildcard[w] == text[t]) {
            ++t;
            ++w;
        } else if (starW != std::string_view::npos) {
            starT += characterLength(text.substr(starT));
            t = starT;
            w = starW;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "ab*" accepts "ab".
    while (w < wildcard.size() && wildcard[w] == '*')
        ++w;
    return w == wildcard.size();
}

} // namespace qb::features
