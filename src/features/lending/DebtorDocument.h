#pragma once

#include "document/CatalogDocument.h"
#include "model/Debtor.h"

#include <vector>

namespace qb::features {

// Debtor changes as operations of the catalog document, so that every
// window hears of them: the debtors (DebtorsChanged) and the lent marks of
// the entry lists that follow them (EntryListsChanged, when the catalog has
// an "Other" category).

// Puts debtors in place of the document's; debtor names the one that
// changed (Change::npos: any or all).
void replaceDebtors(document::CatalogDocument& doc, std::vector<model::DebtorRecord> debtors,
                    std::size_t debtor = document::Change::npos);
// Shows the marks of debtors that are not the document's yet (the debtor
// list being edited); the debtors themselves stay.
void showLentMarks(document::CatalogDocument& doc, const std::vector<model::DebtorRecord>& debtors);

} // namespace qb::features
