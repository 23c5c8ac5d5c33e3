/*
 * Hands out names for one folder, comparing folded forms so near-equal names collide; claim tries
 * base, then base_2, base_3 and so on, and reserves what it returns.
 */
#include "features/HtmlNameTable.h"

#include "model/Text.h"

namespace qb::features {

void HtmlNameTable::reserve(const std::string& name)
{
    m_folded.insert(model::text::fold(name));
}

bool HtmlNameTable::taken(const std::string& name) const
{
    return m_folded.count(model::text::fold(name)) != 0;
}

std::string HtmlNameTable::claim(const std::string& base)
{
    std::string name = base;
    for (int n = 2; taken(name); ++n)
        name = base + "_" + std::to_string(n);
    reserve(name);
    return name;
}

} // namespace qb::features
