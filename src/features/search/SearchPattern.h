#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace re2 {
class RE2;
}

namespace qb::features {

// How a key is matched against a text.
enum class PatternKind
{
    Plain,    // the key anywhere in the text
    Wildcard, // "*" any run of characters, "?" one character; the whole text
    Regex,    // a regular expression found anywhere in the text
};

// A key ready to be matched against stored texts (names, comments, titles),
// ignoring letter case. Plain keys and wildcards are compared on the case
// folded forms, as the plain search always has been; a regular expression
// is run on the decoded text with its letter case ignored (Unicode simple
// case folding, so Cyrillic and accented letters match either way).
// matches() keeps a buffer: one pattern serves one thread.
class SearchPattern final
{
public:
    // key: as the user typed it, trimmed. Throws qb::Error SearchBadPattern
    // (with the reason in plain words) for a regular expression that does
    // not compile.
    SearchPattern(std::string_view key, PatternKind kind);
    ~SearchPattern();
    SearchPattern(SearchPattern&&) noexcept;
    SearchPattern& operator=(SearchPattern&&) noexcept;

    PatternKind kind() const { return m_kind; }
    // The folded key of a plain pattern (the folded wildcard of a wildcard one).
    const std::string& foldedKey() const { return m_folded; }

    // A folded text that every matching text holds (folded): the key of a
    // plain pattern, the longest run of a wildcard without "*" and "?";
    // empty when there is none (a regular expression).
    const std::string& requiredText() const { return m_required; }

    // Whether a stored text (UTF-8 or the legacy code page) matches.
    bool matches(std::string_view stored) const;

    // Matching of a folded UTF-8 text against a folded wildcard; exposed for tests.
    static bool wildcardMatches(std::string_view folded, std::string_view foldedWildcard);

private:
    std::string_view folded(std::string_view stored) const;

    PatternKind m_kind;
    std::string m_folded;
    std::string m_required;
    std::unique_ptr<re2::RE2> m_regex;
    mutable std::string m_buffer;
};

} // namespace qb::features
