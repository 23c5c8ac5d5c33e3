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
        refreshLentMarks(catalog.other(), debtors);
}

void refreshLentMarks(model::OtherCollection& other, const std::vector<model::DebtorRecord>& debtors)
{
    std::unordered_set<std::string> lentTitles;
    for (const auto& debtor : debtors)
        for (const auto& item : debtor.items)
            lentTitles.insert(model::text::fold(item.title));
    for (auto& list : other.lists)
        for (auto& row : list.rows()) {
            const bool lent = !lentTitles.empty() && !row.texts.empty() &&
                              lentTitles.count(model::text::fold(row.texts[0])) != 0;
            markRow(row, lent);
        }
}

} // namespace qb::features
