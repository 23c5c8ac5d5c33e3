/*
 * Keeps the category list in step with the collections. Disc collection k is category k, and the
 * optional Other category stays last, so a new disc collection is inserted before it and a removal
 * erases from both lists.
 */
#include "model/Catalog.h"

#include <stdexcept>

namespace qb::model {

Catalog Catalog::createDefault()
{
    Catalog catalog;
    catalog.addDiscCollection("Software");
    catalog.addDiscCollection("Music");
    catalog.addOther("Films,Books ...");
    return catalog;
}

std::size_t Catalog::addDiscCollection(std::string name, Icon icon)
{
    // The new index equals the number of disc collections, which is also the position just before
    // Other. For example, with Software, Music and Other, the new category goes in at 2, ahead of
    // Other.
    const std::size_t index = m_collections.size();
    m_categories.insert(m_categories.begin() + static_cast<std::ptrdiff_t>(index),
                        Category{std::move(name), CategoryType::DiscCollection, icon});
    m_collections.emplace_back();
    return index;
}

bool Catalog::addOther(std::string name, Icon icon)
{
    // A catalog holds at most one Other category.
    if (m_other)
        return false;
    m_categories.push_back(Category{std::move(name), CategoryType::Other, icon});
    m_other.emplace();
    return true;
}

void Catalog::removeCategory(std::size_t i)
{
    if (i >= m_categories.size())
        throw std::out_of_range("no such category");
    // For a disc collection, the category index is also its collection index, because all disc
    // collections come before Other.
    if (m_categories[i].type == CategoryType::Other)
        m_other.reset();
    else
        m_collections.erase(m_collections.begin() + static_cast<std::ptrdiff_t>(i));
    m_categories.erase(m_categories.begin() + static_cast<std::ptrdiff_t>(i));
}

// Resets every field, including the offsets, the current category, the icon stream and the
// debtors.
void Catalog::clear()
{
    *this = Catalog();
}

std::size_t Catalog::discCount() const
{
    std::size_t n = 0;
    for (const auto& c : m_collections)
        n += c.discs.size();
    return n;
}

std::size_t Catalog::nodeCount() const
{
    std::size_t n = 0;
    for (const auto& c : m_collections)
        for (const auto& d : c.discs)
            n += static_cast<std::size_t>(d.tree.size());
    return n;
}

std::vector<int> Catalog::discCounts() const
{
    std::vector<int> counts;
    counts.reserve(m_collections.size());
    for (const auto& c : m_collections)
        counts.push_back(static_cast<int>(c.discs.size()));
    return counts;
}

} // namespace qb::model
