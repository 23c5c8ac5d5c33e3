#include "features/search/SearchNameScan.h"

#include "model/Text.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb::features {

namespace {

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

unsigned lowestBit(unsigned bits)
{
    return static_cast<unsigned>(__builtin_ctz(bits));
}

// Where a node's name starts and ends in the tree's records.
std::pair<std::size_t, std::size_t> nameBounds(const model::DiscTree& tree, model::DiscTree::Index i)
{
    const std::string_view name = tree.name(i);
    const auto start = static_cast<std::size_t>(name.data() - tree.namePool().data());
    return {start, start + name.size()};
}

} // namespace

SearchNameScan::SearchNameScan(std::string foldedKey)
    : m_key(std::move(foldedKey)), m_asciiKey(isAscii(m_key))
{
}

const std::vector<SearchNameScan::Index>& SearchNameScan::run(const model::DiscTree& tree)
{
    m_asciiHits.clear();
    m_nonAscii.clear();
    m_result.clear();
    m_asciiHint = 0;
    m_nonAsciiHint = 0;
    if (tree.empty() || m_key.empty())
        return m_result;
    scanPool(tree);
    mergeResults(tree);
    return m_result;
}

// The last node whose name starts at or before offset. Offsets grow with the
// node index, and the offsets asked for grow too, so the search gallops on
// from the previous answer of the same sequence.
SearchNameScan::Index SearchNameScan::nodeAt(const model::DiscTree& tree, std::size_t offset, Index& hint)
{
    const Index size = tree.size();
    auto startOf = [&](Index i) { return static_cast<std::size_t>(tree.recordOffset(i)); };
    Index lo = hint;
    Index step = 1;
    Index hi = lo + 1;
    while (hi < size && startOf(hi) <= offset) {
        lo = hi;
        step *= 2;
        hi = lo + step;
    }
    hi = std::min(hi, size);
    while (hi - lo > 1) {
        const Index mid = lo + (hi - lo) / 2;
        if (startOf(mid) <= offset)
            lo = mid;
        else
            hi = mid;
    }
    hint = lo;
    return lo;
}

void SearchNameScan::noteAscii(const model::DiscTree& tree, std::size_t offset)
{
    const Index i = nodeAt(tree, offset, m_asciiHint);
    const auto [start, end] = nameBounds(tree, i);
    if (offset < start || offset + m_key.size() > end)
        return; // in the bytes around the name, or runs on past it
    if (m_asciiHits.empty() || m_asciiHits.back() != i)
        m_asciiHits.push_back(i);
}

// Returns the offset where the node's name ends, so that the rest of its
// bytes need not be looked at.
std::size_t SearchNameScan::noteNonAscii(const model::DiscTree& tree, std::size_t offset)
{
    const Index i = nodeAt(tree, offset, m_nonAsciiHint);
    const auto [start, end] = nameBounds(tree, i);
    if (offset < start)
        return offset + 1; // the length in front of a long name
    if (offset >= end)
        return tree.size() > i + 1 ? tree.recordOffset(i + 1) : tree.namePool().size(); // stored numbers
    if (m_nonAscii.empty() || m_nonAscii.back() != i)
        m_nonAscii.push_back(i);
    return end;
}

void SearchNameScan::scanPool(const model::DiscTree& tree)
{
    const std::string_view pool = tree.namePool();
    const char* s = pool.data();
    const std::size_t n = pool.size();
    const std::size_t m = m_asciiKey ? m_key.size() : 0;
    // Positions where an ASCII match may start.
    const std::size_t starts = (m > 0 && n >= m) ? n - m + 1 : 0;
    std::size_t skipUntil = 0; // non-ASCII bytes before this lie in a node already noted
    std::size_t i = 0;

#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i first = _mm_set1_epi8(static_cast<char>(m > 0 ? m_key.front() | 0x20 : 0));
    const __m128i last = _mm_set1_epi8(static_cast<char>(m > 0 ? m_key.back() | 0x20 : 0));
    const std::size_t blockEnd = m > 0 ? starts : n;
    for (; i + Block <= blockEnd; i += Block) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        unsigned high = static_cast<unsigned>(_mm_movemask_epi8(a));
        while (high != 0) {
            const std::size_t p = i + lowestBit(high);
            high &= high - 1;
            if (p >= skipUntil)
                skipUntil = noteNonAscii(tree, p);
        }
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
            candidates &= candidates - 1;
            if (matchesAt(s + p, m_key))
                noteAscii(tree, p);
        }
    }
#endif

    for (; i < n; ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0x80) != 0 && i >= skipUntil)
            skipUntil = noteNonAscii(tree, i);
        if (i < starts && matchesAt(s + i, m_key))
            noteAscii(tree, i);
    }
}

// ASCII matches count for names without non-ASCII bytes; the others are
// decoded and folded, since folding may join or change their characters.
void SearchNameScan::mergeResults(const model::DiscTree& tree)
{
    std::size_t k = 0;
    auto nonAscii = [&](Index node) {
        while (k < m_nonAscii.size() && m_nonAscii[k] < node)
            ++k;
        return k < m_nonAscii.size() && m_nonAscii[k] == node;
    };
    std::vector<Index>& ascii = m_asciiHits;
    ascii.erase(std::remove_if(ascii.begin(), ascii.end(), nonAscii), ascii.end());

    auto a = ascii.begin();
    for (const Index node : m_nonAscii) {
        if (!model::text::containsFolded(tree.name(node), m_key))
            continue;
        for (; a != ascii.end() && *a < node; ++a)
            m_result.push_back(*a);
        m_result.push_back(node);
    }
    m_result.insert(m_result.end(), a, ascii.end());
}

} // namespace qb::features
