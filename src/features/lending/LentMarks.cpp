/*
 * Keeps the lent marks of "Other" entry rows in step with the debtors. entryLending strips disc
 * items. refreshLentMarks marks each row whose first text, folded, matches a lent title and clears
 * the mark on every other row. collectionName, isDiscItem and holdersOfDisc relate items to discs
 * through the names of the disc-collection categories.
 */
#include "features/lending/LentMarks.h"

#include "model/Text.h"

#include <unordered_set>

namespace qb::features {
namespace {

// The Status column is the fifth; lists that have not grown it yet keep
// the mark in the row value alone.
constexpr std::size_t StatusColumn = 4;
const std::string LentStatus = " ";

void markRow(model::EntryRow& row, bool lent)
{
    // The row value always carries the mark; the Status text only where the row has that column.
    row.value = lent ? model::EntryList::LentValue : 0;
    if (row.texts.size() > StatusColumn)
        row.texts[StatusColumn] = lent ? LentStatus : std::string();
}

} // namespace

void refreshLentMarks(model::Catalog& catalog)
{
    refreshLentMarks(catalog, catalog.debtors);
}

void refreshLentMarks(model::Catalog& catalog, const std::vector<model::DebtorRecord>& debtors)
{
    if (catalog.hasOther())
        refreshLentMarks(catalog.other(), entryLending(catalog, debtors));
}

std::string collectionName(const model::Catalog& catalog, std::size_t collection)
{
    // Collection n is the n-th disc-collection category in category order; with categories [discs
    // A, Other, discs B], collection 1 is "discs B". An index past the end gives an empty name.
    std::size_t seen = 0;
    for (const auto& category : catalog.categories())
        if (category.type == model::CategoryType::DiscCollection && seen++ == collection)
            return category.name;
    return {};
}

bool isDiscItem(const model::Catalog& catalog, const model::LentItem& item)
{
    // An item without a list name is never a disc item.
    if (item.listName.empty())
        return false;
    // An entry list's name takes precedence over a collection of the same name, so such an item
    // stays an entry item.
    if (catalog.hasOther())
        for (const auto& list : catalog.other().lists)
            if (model::text::equalsNoCase(list.name(), item.listName))
                return false;
    for (const auto& category : catalog.categories())
        if (category.type == model::CategoryType::DiscCollection &&
            model::text::equalsNoCase(category.name, item.listName))
            return true;
    return false;
}

std::vector<model::DebtorRecord> entryLending(const model::Catalog& catalog,
                                              std::vector<model::DebtorRecord> debtors)
{
    // debtors is a copy, so the caller's records keep their disc items.
    for (auto& debtor : debtors)
        std::erase_if(debtor.items, [&](const model::LentItem& item) { return isDiscItem(catalog, item); });
    return debtors;
}

std::vector<std::size_t> holdersOfDisc(const model::Catalog& catalog, std::size_t collection,
                                       std::size_t disc)
{
    std::vector<std::size_t> holders;
    if (collection >= catalog.collectionCount() || disc >= catalog.collection(collection).discs.size())
        return holders;
    const std::string& name = catalog.collection(collection).discs[disc].name;
    const std::string category = collectionName(catalog, collection);
    // The break counts each debtor once, even if several of its items name the disc.
    for (std::size_t i = 0; i < catalog.debtors.size(); ++i)
        for (const auto& item : catalog.debtors[i].items)
            if (model::text::equalsNoCase(item.title, name) &&
                model::text::equalsNoCase(item.listName, category)) {
                holders.push_back(i);
                break;
            }
    return holders;
}

void refreshLentMarks(model::OtherCollection& other, const std::vector<model::DebtorRecord>& debtors)
{
    std::unordered_set<std::string> lentTitles;
    for (const auto& debtor : debtors)
        for (const auto& item : debtor.items)
            lentTitles.insert(model::text::fold(item.title));
    // Every row is rewritten, so the marks of returned items are cleared too. The item's list name
    // is ignored, so a lent title marks matching rows in every list.
    for (auto& list : other.lists)
        for (auto& row : list.rows()) {
            const bool lent = !lentTitles.empty() && !row.texts.empty() &&
                              lentTitles.count(model::text::fold(row.texts[0])) != 0;
            markRow(row, lent);
        }
}

} // namespace qb::features
