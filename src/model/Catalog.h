#pragma once

#include "model/Debtor.h"
#include "model/DiscTree.h"
#include "model/EntryList.h"
#include "model/Icon.h"
#include "model/Records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::model {

enum class CategoryType : std::int32_t
{
    DiscCollection = 0,
    Other = 1
};

struct Category
{
    std::string name;
    CategoryType type = CategoryType::DiscCollection;
    Icon icon = Icon::blank();
};

struct Disc
{
    static constexpr std::size_t MaxNameLength = 63;

    std::string name;
    DiscTree tree;
    std::string comment;
    std::vector<CFileComment> fileComments;

    void setName(std::string text) { name = truncateStoredName(std::move(text), MaxNameLength); }
};

struct DiscCollection
{
    std::vector<Disc> discs;
};

struct OtherCollection
{
    std::vector<EntryList> lists;
};

// Everything one catalog file holds, plus where it lives. The "Other"
// category, when there is one, is always the last category; disc
// collection k is category k.
class Catalog final
{
public:
    // A new catalog: "Software", "Music" and "Films,Books ...".
    static Catalog createDefault();

    // Where the last read or written file ended its sections. (The file's
    // path and state are the document's.)
    std::uint32_t otherSectionOffset = 0;
    std::uint32_t endOffset = 0;
    std::int32_t currentCategory = 0;

    // Section 1 as it was read, written back unchanged while the icons are
    // the ones it holds (files from other writers then stay byte-identical).
    std::vector<std::uint8_t> iconStream;

    std::vector<DebtorRecord> debtors;

    const std::vector<Category>& categories() const { return m_categories; }
    Category& category(std::size_t i) { return m_categories.at(i); }
    std::size_t collectionCount() const { return m_collections.size(); }
    DiscCollection& collection(std::size_t i) { return m_collections.at(i); }
    const DiscCollection& collection(std::size_t i) const { return m_collections.at(i); }
    std::vector<DiscCollection>& collections() { return m_collections; }
    const std::vector<DiscCollection>& collections() const { return m_collections; }
    // The number of discs in each disc collection, in order (a fresh
    // container index counts them).
    std::vector<int> discCounts() const;
    bool hasOther() const { return m_other.has_value(); }
    OtherCollection& other() { return m_other.value(); }
    const OtherCollection& other() const { return m_other.value(); }

    // Adds a disc collection before the "Other" category; returns its index.
    std::size_t addDiscCollection(std::string name, Icon icon = Icon::blank());
    // Adds the "Other" category at the end; false when there is one already.
    bool addOther(std::string name, Icon icon = Icon::blank());
    // Removes category i with its collection or the "Other" collection.
    void removeCategory(std::size_t i);
    void clear();

    std::size_t discCount() const;
    std::size_t nodeCount() const;

private:
    std::vector<Category> m_categories;
    std::vector<DiscCollection> m_collections;
    std::optional<OtherCollection> m_other;
};

} // namespace qb::model
