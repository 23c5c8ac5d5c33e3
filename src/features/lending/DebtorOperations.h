#pragma once

#include "model/Catalog.h"
#include "model/Debtor.h"

#include <chrono>
#include <string_view>
#include <vector>

namespace qb::features {

// The debtor records that the debtor dialog opens with, the dates it stamps
// on confirmation, and the changes to a list of debtors. Positions out of
// range throw qb::Error (DebtorNotFound); nothing is changed then.

// Lending entries: a new debtor holding them, returning today.
model::DebtorRecord newDebtorForEntries(std::vector<model::LentItem> items,
                                        std::chrono::year_month_day today);
// Lending entries to an existing debtor: titles it holds already (compared
// without regard to case) are not added again, nor twice from one call.
model::DebtorRecord debtorWithEntries(model::DebtorRecord debtor, const std::vector<model::LentItem>& items);
// Lending a disc: it is named in the information text and, given the name
// of its category, listed as an item (title: the disc's name, list: the
// category's), once.
model::DebtorRecord newDebtorForDisc(std::string_view discName, std::chrono::year_month_day today,
                                     std::string_view category = {});
model::DebtorRecord debtorWithDisc(model::DebtorRecord debtor, std::string_view discName,
                                   std::string_view category = {});

// The entries of an entry list at the given rows as lent items (Title and
// the list's name). Rows that do not exist are passed over.
std::vector<model::LentItem> lentItemsFromRows(const model::Catalog& catalog, std::size_t list,
                                               const std::vector<std::size_t>& rows);

// How a new debtor came about: from the debtor list's "Add" (only "Added"
// is set) or by lending (both dates are set).
enum class DebtorOrigin
{
    DebtorList,
    Lending,
};
void stampNewDebtor(model::DebtorRecord& debtor, DebtorOrigin origin, std::chrono::year_month_day today);
// A modified debtor keeps the day it was added; "Last changed" is today.
void stampModifiedDebtor(model::DebtorRecord& debtor, std::chrono::year_month_day today);

std::size_t addDebtor(std::vector<model::DebtorRecord>& debtors, model::DebtorRecord debtor);
void replaceDebtor(std::vector<model::DebtorRecord>& debtors, std::size_t position,
                   model::DebtorRecord debtor);
void removeDebtor(std::vector<model::DebtorRecord>& debtors, std::size_t position);
const model::DebtorRecord& debtorAt(const std::vector<model::DebtorRecord>& debtors, std::size_t position);

} // namespace qb::features
