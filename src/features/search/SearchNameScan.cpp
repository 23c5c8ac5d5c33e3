/*
 * Finds the nodes whose names contain a folded key. It makes one linear pass over the tree's whole
 * name pool, using SSE2 where available, and then makes one forward walk over the records. scan()
 * must run before nameMatches(), because it resets both offset lists and the two cursors that
 * nameMatches() moves only forward. run() does both steps and returns a result buffer that is
 * reused on the next call.
 */
#include "features/search/SearchNameScan.h"

#include "features/search/DiscRecordWalk.h"
#include "model/Text.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb::features {

namespace {

// The width of one SSE2 load. Each noted non-ASCII offset covers this many bytes from that offset.
constexpr std::size_t Block = 16;

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

bool isAscii(std::string_view s)
{
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

// The key must be lower-case ASCII.
bool matchesAt(const char* text, std::string_view key)
{
    for (std::size_t j = 0; j < key.size(); ++j)
        if (lowerAscii(text[j]) != key[j])
            return false;
    return true;
}

// Only called with a nonzero mask, where the count of trailing zeros is defined.
unsigned lowestBit(unsigned bits)
{
    return static_cast<unsigned>(__builtin_ctz(bits));
}

} // namespace

SearchNameScan::SearchNameScan(std::string foldedKey)
    : m_key(std::move(foldedKey)), m_asciiKey(isAscii(m_key))
{
}

void SearchNameScan::scan(const model::DiscTree& tree)
{
    m_asciiHits.clear();
    m_nonAsciiBlocks.clear();
    m_asciiAt = 0;
    m_nonAsciiAt = 0;
    if (tree.empty() || m_key.empty())
        return;
    const std::string_view pool = tree.namePool();
    const char* s = pool.data();
    const std::size_t n = pool.size();
    // A key with non-ASCII bytes gets length 0 here, so no ASCII occurrences are noted. Names can
    // then only match through the non-ASCII path.
    const std::size_t m = m_asciiKey ? m_key.size() : 0;
    // Positions where an ASCII match may start.
    const std::size_t starts = (m > 0 && n >= m) ? n - m + 1 : 0;
    std::size_t i = 0;

#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i first = _mm_set1_epi8(static_cast<char>(m > 0 ? m_key.front() | 0x20 : 0));
    const __m128i last = _mm_set1_epi8(static_cast<char>(m > 0 ? m_key.back() | 0x20 : 0));
    // With a key, a block must start early enough that the second load at i+m-1 still ends inside
    // the pool. In the 40/5 example, blocks start at 0 and 16, and bytes 32 to 39 fall to the loop
    // below.
    const std::size_t blockEnd = m > 0 ? starts : n;
    for (; i + Block <= blockEnd; i += Block) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(a) != 0)
            m_nonAsciiBlocks.push_back(static_cast<std::uint32_t>(i));
        if (m == 0)
            continue;
        // Setting bit 5 maps both cases of a letter to the lower one; other
        // bytes may then pass too, which the exact check weeds out.
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + m - 1));
        const __m128i hits = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(a, caseBit), first),
                                           _mm_cmpeq_epi8(_mm_or_si128(b, caseBit), last));
        unsigned candidates = static_cast<unsigned>(_mm_movemask_epi8(hits));
        while (candidates != 0) {
            const std::size_t p = i + lowestBit(candidates);
            // Clears the lowest set bit, so each candidate position is checked once, in increasing
            // order.
            candidates &= candidates - 1;
            if (matchesAt(s + p, m_key))
                m_asciiHits.push_back(static_cast<std::uint32_t>(p));
        }
    }
#endif

    // The rest byte by byte; a non-ASCII byte here stands for the block at it.
    for (; i < n; ++i) {
        // A new offset is added only when the last noted block ends at or before this byte, so one
        // block is never recorded twice.
        if ((static_cast<unsigned char>(s[i]) & 0x80) != 0 &&
            (m_nonAsciiBlocks.empty() || m_nonAsciiBlocks.back() + Block <= i))
            m_nonAsciiBlocks.push_back(static_cast<std::uint32_t>(i));
        // Positions from starts onward are too late for the whole key to fit, and none exist for a
        // non-ASCII key.
        if (i < starts && matchesAt(s + i, m_key))
            m_asciiHits.push_back(static_cast<std::uint32_t>(i));
    }
}

// The end of the last noted ASCII occurrence or of the last non-ASCII block, whichever is later.
// It is 0 when nothing was noted.
std::size_t SearchNameScan::lastCandidateEnd() const
{
    std::size_t end = 0;
    if (!m_asciiHits.empty())
        end = m_asciiHits.back() + m_key.size();
    if (!m_nonAsciiBlocks.empty())
        end = std::max<std::size_t>(end, m_nonAsciiBlocks.back() + Block);
    return end;
}

// ASCII occurrences count for names without non-ASCII bytes; the others are
// decoded and folded, since folding may join or change their characters.
bool SearchNameScan::nameMatches(const DiscRecordWalk& node)
{
    const std::uint32_t start = node.nameStart();
    const std::uint32_t end = node.nameEnd();
    // Skips blocks that end at or before this name. Names come in increasing order, so those
    // blocks cannot touch any later name either.
    while (m_nonAsciiAt < m_nonAsciiBlocks.size() && m_nonAsciiBlocks[m_nonAsciiAt] + Block <= start)
        ++m_nonAsciiAt;
    // True when a remaining block overlaps the name's bytes. The isAscii check then confirms it,
    // because the block may hold only other names' bytes.
    const bool mayBeNonAscii = m_nonAsciiAt < m_nonAsciiBlocks.size() && m_nonAsciiBlocks[m_nonAsciiAt] < end;
    if (mayBeNonAscii && !isAscii(node.name()))
        return model::text::containsFolded(node.name(), m_key);
    while (m_asciiAt < m_asciiHits.size() && m_asciiHits[m_asciiAt] < start)
        ++m_asciiAt;
    // Only the first occurrence at or after the name's start needs checking, since later ones end
    // later. Example: for a name at [100,110) and a 3-byte key, an occurrence at 107 matches, one
    // at 108 does not.
    return m_asciiAt < m_asciiHits.size() && m_asciiHits[m_asciiAt] + m_key.size() <= end;
}

const std::vector<SearchNameScan::Index>& SearchNameScan::run(const model::DiscTree& tree)
{
    m_result.clear();
    scan(tree);
    // When nothing was noted, no walk is needed and the result stays empty.
    if (none())
        return m_result;
    const std::size_t last = lastCandidateEnd();
    DiscRecordWalk walk(tree);
    // Records starting at or after the last possible candidate end are not visited.
    while (walk.next() && walk.recordOffset() < last)
        if (nameMatches(walk))
            m_result.push_back(walk.index());
    return m_result;
}

} // namespace qb::features
