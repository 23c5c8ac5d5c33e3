/*
 * Builds and edits debtor records. It covers new debtors and debtors lending more entries or
 * discs, date stamping, and checked access by position in a debtor vector. Builders take and
 * return records by value, so the caller's vector changes only through addDebtor, replaceDebtor or
 * removeDebtor.
 */
#include "features/lending/DebtorOperations.h"

#include "features/lending/DebtorDates.h"
#include "model/Error.h"
#include "model/Text.h"

#include <algorithm>
#include <unordered_set>

namespace qb::features {
namespace {

// The disc's name as the tab menu reads it: through a buffer of 128 characters.
constexpr std::size_t DiscNameLimit = 127;

// The information line and the item title both use this caption, so they always match.
std::string discCaption(std::string_view name)
{
    return model::truncateStoredName(std::string(name), DiscNameLimit);
}

// Checked before any change, so a bad position leaves debtors untouched.
void checkPosition(const std::vector<model::DebtorRecord>& debtors, std::size_t position)
{
    if (position >= debtors.size())
        throw Error(ErrorCode::DebtorNotFound, {std::to_string(position)},
                    "there are " + std::to_string(debtors.size()) + " debtors");
}

} // namespace

model::DebtorRecord newDebtorForEntries(std::vector<model::LentItem> items, std::chrono::year_month_day today)
{
    model::DebtorRecord debtor;
    debtor.items = std::move(items);
    // The box is checked, with today as the return date.
    debtor.hasReturnDate = 1;
    setReturnDate(debtor, today);
    return debtor;
}

model::DebtorRecord debtorWithEntries(model::DebtorRecord debtor, const std::vector<model::LentItem>& items)
{
    // The held titles are folded, and insert's false result skips titles already held or repeated
    // within items; list names play no part here.
    std::unordered_set<std::string> held;
    for (const auto& item : debtor.items)
        held.insert(model::text::fold(item.title));
    for (const auto& item : items)
        if (held.insert(model::text::fold(item.title)).second)
            debtor.items.push_back(item);
    return debtor;
}

model::DebtorRecord newDebtorForDisc(std::string_view discName, std::chrono::year_month_day today,
                                     std::string_view category)
{
    model::DebtorRecord debtor;
    // Each disc fills one line; debtorWithDisc adds a blank line before the next, giving
    // "A\r\n\r\nB\r\n" for discs A and B.
    debtor.information = discCaption(discName) + "\r\n";
    // Without a category, the disc appears only in the information text.
    if (!category.empty())
        debtor.items.push_back({discCaption(discName), std::string(category)});
    debtor.hasReturnDate = 1;
    setReturnDate(debtor, today);
    return debtor;
}

model::DebtorRecord debtorWithDisc(model::DebtorRecord debtor, std::string_view discName,
                                   std::string_view category)
{
    debtor.information += "\r\n" + discCaption(discName) + "\r\n";
    if (category.empty())
        return debtor;
    const model::LentItem item{discCaption(discName), std::string(category)};
    // Unlike debtorWithEntries, this compares both title and list name, without regard to case.
    const auto same = [&item](const model::LentItem& held) {
        return model::text::equalsNoCase(held.title, item.title) &&
               model::text::equalsNoCase(held.listName, item.listName);
    };
    if (std::none_of(debtor.items.begin(), debtor.items.end(), same))
        debtor.items.push_back(item);
    return debtor;
}

std::vector<model::LentItem> lentItemsFromRows(const model::Catalog& catalog, std::size_t list,
                                               const std::vector<std::size_t>& rows)
{
    std::vector<model::LentItem> items;
    // Without an "Other" category, or with a list index out of range, there are no items.
    if (!catalog.hasOther() || list >= catalog.other().lists.size())
        return items;
    const model::EntryList& entries = catalog.other().lists[list];
    for (const std::size_t row : rows) {
        if (row >= entries.rows().size())
            continue;
        const auto& texts = entries.rows()[row].texts;
        // The first text is the title; a row without texts gives an empty title.
        items.push_back({texts.empty() ? std::string() : texts.front(), entries.name()});
    }
    return items;
}

void stampNewDebtor(model::DebtorRecord& debtor, DebtorOrigin origin, std::chrono::year_month_day today)
{
    debtor.addedDate = debtorDateText(today);
    // From the debtor list, "Last changed" stays empty.
    debtor.changedDate = origin == DebtorOrigin::Lending ? debtor.addedDate : std::string();
}

void stampModifiedDebtor(model::DebtorRecord& debtor, std::chrono::year_month_day today)
{
    debtor.changedDate = debtorDateText(today);
}

std::size_t addDebtor(std::vector<model::DebtorRecord>& debtors, model::DebtorRecord debtor)
{
    debtors.push_back(std::move(debtor));
    // The new debtor is always last.
    return debtors.size() - 1;
}

void replaceDebtor(std::vector<model::DebtorRecord>& debtors, std::size_t position,
                   model::DebtorRecord debtor)
{
    checkPosition(debtors, position);
    debtors[position] = std::move(debtor);
}

void removeDebtor(std::vector<model::DebtorRecord>& debtors, std::size_t position)
{
    checkPosition(debtors, position);
    debtors.erase(debtors.begin() + static_cast<std::ptrdiff_t>(position));
}

const model::DebtorRecord& debtorAt(const std::vector<model::DebtorRecord>& debtors, std::size_t position)
{
    checkPosition(debtors, position);
    return debtors[position];
}

} // namespace qb::features
