#include "features/lists/DuplicateFinder.h"

#include "model/Text.h"

#include <algorithm>
#include <cstring>

namespace qb::features {

DuplicateFinder::DuplicateFinder(const model::Catalog& catalog)
{
    if (!catalog.hasOther())
        return;
    const auto& lists = catalog.other().lists;
    for (std::size_t l = 0; l < lists.size(); ++l) {
        const auto& rows = lists[l].rows();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const std::string title = rows[r].texts.empty() ? std::string() : rows[r].texts[0];
            m_starts.push_back(m_folded.size());
            m_folded += model::text::fold(model::truncateStoredName(title, MaxTitleBytes));
            m_folded.push_back('\0');
            m_hits.push_back({l, r});
        }
    }
}

bool DuplicateFinder::searchable(std::string_view typed)
{
    // Count characters, not bytes: two Cyrillic letters are four bytes.
    std::size_t characters = 0;
    for (unsigned char c : typed)
        if ((c & 0xC0) != 0x80 && ++characters >= MinCharacters)
            return true;
    return false;
}

std::size_t DuplicateFinder::titleAt(std::size_t offset, std::size_t from) const
{
    // Hits come in order and are often close together: step a few titles
    // before searching the rest.
    for (int step = 0; step < 8; ++step, ++from)
        if (from + 1 >= m_starts.size() || m_starts[from + 1] > offset)
            return from;
    const auto next =
        std::upper_bound(m_starts.begin() + static_cast<std::ptrdiff_t>(from), m_starts.end(), offset);
    return static_cast<std::size_t>(next - m_starts.begin()) - 1;
}

std::vector<DuplicateHit> DuplicateFinder::find(std::string_view typed) const
{
    std::vector<DuplicateHit> found;
    if (!searchable(typed))
        return found;
    const std::string needle = model::text::fold(typed);
    const char* base = m_folded.data();
    const std::size_t size = m_folded.size();
    std::size_t from = 0;
    std::size_t index = 0; // the title that holds position from
    while (from < size) {
        const void* at = memmem(base + from, size - from, needle.data(), needle.size());
        if (at == nullptr)
            break;
        const auto offset = static_cast<std::size_t>(static_cast<const char*>(at) - base);
        index = titleAt(offset, index);
        // A hit running past the end of its title is no hit.
        const std::size_t end = index + 1 < m_starts.size() ? m_starts[index + 1] : size;
        if (offset + needle.size() < end)
            found.push_back(m_hits[index]);
        from = end;
        ++index;
    }
    return found;
}

} // namespace qb::features
