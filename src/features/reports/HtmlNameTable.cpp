/*
 * Hands out file names that stay unique within one folder, comparing names by their
 * model::text::fold form. claim returns the base, or base_N from a counter kept per base, skipping
 * any name already reserved.
 */
#include "features/reports/HtmlNameTable.h"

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
    if (!taken(base)) {
        reserve(base);
        return base;
    }
    // The counter starts at 2 and stays past the last number used, so a third "a" is given "a_3"
    // without trying "a_2" again.
    int& next = m_nextNumber.try_emplace(model::text::fold(base), 2).first->second;
    std::string name;
    for (;; ++next) {
        name = base + "_" + std::to_string(next);
        if (!taken(name))
            break;
    }
    ++next;
    reserve(name);
    return name;
}

} // namespace qb::features
