/*
 * Routes debtor changes through CatalogDocument so the document reports them. replaceDebtors swaps
 * in the whole debtor list and then recomputes the lent marks. showLentMarks recomputes the marks
 * from any given list without storing it.
 */
#include "features/lending/DebtorDocument.h"

#include "features/lending/LentMarks.h"

namespace qb::features {

void replaceDebtors(document::CatalogDocument& doc, std::vector<model::DebtorRecord> debtors,
                    std::size_t debtor)
{
    doc.changeDebtors([&](std::vector<model::DebtorRecord>& stored) { stored = std::move(debtors); }, debtor);
    // Marks are read back from the catalog, because debtors has been moved into it.
    showLentMarks(doc, doc.catalog().debtors);
}

void showLentMarks(document::CatalogDocument& doc, const std::vector<model::DebtorRecord>& debtors)
{
    if (!doc.catalog().hasOther())
        return;
    // Disc items are removed first, so only entry titles mark rows.
    const std::vector<model::DebtorRecord> entries = entryLending(doc.catalog(), debtors);
    doc.changeEntryLists([&](model::OtherCollection& other) { refreshLentMarks(other, entries); });
}

} // namespace qb::features
