#include "features/search/SearchMp3Records.h"

#include "model/Text.h"
#include "storage/ArchiveReader.h"

#include <algorithm>
#include <charconv>

namespace qb::features {

namespace {

constexpr std::size_t Mp3FieldCount = 10;

// A non-negative decimal number as "%d" writes it.
std::optional<std::int32_t> parsePlainNumber(std::string_view text)
{
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// "[depth,position]\n" exactly; other texts never equal a key we look for.
std::optional<model::ItemKey> parseRecordKey(std::string_view text)
{
    if (text.size() < 6 || text.front() != '[' || !text.ends_with("]\n"))
        return std::nullopt;
    text = text.substr(1, text.size() - 3);
    const auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    const auto depth = parsePlainNumber(text.substr(0, comma));
    const auto position = parsePlainNumber(text.substr(comma + 1));
    if (!depth || !position)
        return std::nullopt;
    return model::ItemKey{*depth, *position};
}

void skipStringArray(storage::ArchiveReader& in, std::string_view& first, bool& hasFirst)
{
    std::uint64_t count = in.readU16();
    if (count == 0xFFFF)
        count = in.readU32();
    in.requireItems(count, 1, "string array");
    hasFirst = count > 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::string_view line = in.readTextView();
        if (i == 0)
            first = line;
    }
}

bool before(const SearchMp3Records::Record& a, const SearchMp3Records::Record& b)
{
    return a.position != b.position ? a.position < b.position : a.depth < b.depth;
}

} // namespace

SearchMp3Records::SearchMp3Records(std::span<const std::uint8_t> member)
{
    storage::ArchiveReader in(member);
    try {
        while (!in.atEnd()) {
            const std::string_view keyText = in.readTextView();
            in.readTextView(); // file name
            in.readU32();      // line count as stored
            Record record;
            skipStringArray(in, record.firstLine, record.hasLine);
            if (const auto key = parseRecordKey(keyText)) {
                record.depth = key->depth;
                record.position = key->position;
                m_records.push_back(record);
            }
        }
    } catch (const storage::ReadError&) {
        // Damaged data ends the member; what was read stays.
    }
    // Stable, so the first record of a key stays in front of later ones.
    // A scan writes its records in tree order, so mostly there is nothing to do.
    if (!std::is_sorted(m_records.begin(), m_records.end(), before))
        std::stable_sort(m_records.begin(), m_records.end(), before);
    const auto last = std::unique(m_records.begin(), m_records.end(), [](const Record& a, const Record& b) {
        return a.position == b.position && a.depth == b.depth;
    });
    m_records.erase(last, m_records.end());
}

const SearchMp3Records::Record* SearchMp3Records::find(model::ItemKey key) const
{
    const Record wanted{key.position, key.depth, false, {}};
    const auto it = std::lower_bound(m_records.begin(), m_records.end(), wanted, before);
    if (it == m_records.end() || it->position != key.position || it->depth != key.depth)
        return nullptr;
    return &*it;
}

namespace {

// The end of the part of the line that its first ten fields span.
std::size_t fieldsEnd(std::string_view line)
{
    // Fewer separators than fields: every piece is one of the ten.
    const auto separators = static_cast<std::size_t>(std::count(line.begin(), line.end(), '~'));
    if (separators < Mp3FieldCount || (separators == Mp3FieldCount && line.ends_with('~')))
        return line.size();
    std::size_t fields = 0;
    std::size_t start = 0;
    std::size_t end = 0;
    while (start <= line.size() && fields < Mp3FieldCount) {
        std::size_t stop = line.find('~', start);
        if (stop == std::string_view::npos)
            stop = line.size();
        if (stop > start) {
            ++fields;
            end = stop;
        }
        start = stop + 1;
    }
    return end;
}

bool isAscii(std::string_view s)
{
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

// Both ASCII, the key in lower case.
bool asciiContains(std::string_view text, std::string_view key)
{
    if (key.size() > text.size())
        return false;
    const char first = key.front();
    for (std::size_t i = 0; i + key.size() <= text.size(); ++i) {
        if (lowerAscii(text[i]) != first)
            continue;
        std::size_t j = 1;
        while (j < key.size() && lowerAscii(text[i + j]) == key[j])
            ++j;
        if (j == key.size())
            return true;
    }
    return false;
}

} // namespace

// A field can never hold "~", so a key without one is found within a field
// exactly when it is found in the part of the line that the ten fields
// span; that part is searched in one go.
bool SearchMp3Records::lineContains(std::string_view line, const std::string& foldedKey)
{
    if (foldedKey.empty() || foldedKey.find('~') != std::string::npos)
        return false;
    const std::string_view fields = line.substr(0, fieldsEnd(line));
    if (isAscii(fields) && isAscii(foldedKey))
        return asciiContains(fields, foldedKey);
    return model::text::containsFolded(fields, foldedKey);
}

bool SearchMp3Records::lineMatches(std::string_view line, const SearchPattern& pattern)
{
    if (pattern.kind() == PatternKind::Plain)
        return lineContains(line, pattern.foldedKey());
    int fields = 0;
    while (!line.empty() && fields < static_cast<int>(Mp3FieldCount)) {
        const auto end = line.find('~');
        const std::string_view field = line.substr(0, end);
        if (!field.empty()) {
            ++fields;
            if (pattern.matches(field))
                return true;
        }
        if (end == std::string_view::npos)
            break;
        line.remove_prefix(end + 1);
    }
    return false;
}

} // namespace qb::features
