/*
 * Keeps stored list names and column headers within their byte limits without splitting a UTF-8
 * character, and keeps every row's texts lined up with the columns when a column or row is added.
 */
#include "model/EntryList.h"

#include <algorithm>

namespace qb::model {

std::string truncateStoredName(std::string text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t cut = maxBytes;
    // Back off over continuation bytes so a multi-byte character is not split.
    std::size_t probe = cut;
    while (probe > 0 && (static_cast<unsigned char>(text[probe]) & 0xC0) == 0x80)
        --probe;
    // For "aé" (61 C3 A9) cut to 2 bytes: text[2] is the continuation A9, so probe backs off to
    // the lead byte C3 at 1, and the cut moves to 1, leaving "a".
    if (cut - probe < 4 && (static_cast<unsigned char>(text[probe]) & 0x80) != 0)
        cut = probe;
    text.resize(cut);
    return text;
}

void EntryList::setName(std::string name)
{
    m_name = truncateStoredName(std::move(name), MaxNameLength);
}

void EntryList::insertColumn(std::size_t position, EntryColumn column)
{
    position = std::min(position, m_columns.size());
    column.header = truncateStoredName(std::move(column.header), MaxHeaderLength);
    m_columns.insert(m_columns.begin() + static_cast<std::ptrdiff_t>(position), std::move(column));
    for (EntryRow& row : m_rows) {
        const std::size_t at = std::min(position, row.texts.size());
        row.texts.insert(row.texts.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    }
}

EntryRow& EntryList::appendRow()
{
    m_rows.emplace_back();
    m_rows.back().texts.resize(m_columns.size());
    return m_rows.back();
}

} // namespace qb::model
