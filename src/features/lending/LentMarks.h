#pragma once

#include "model/Catalog.h"

#include <string>
#include <vector>

namespace qb::features {

// Marks the entries that are lent: every row of every entry list whose Title
// equals, without regard to case, the title of a lent item of any debtor
// gets the row value EntryList::LentValue and the Status text " "; every
// other row gets 0 and an empty Status. Lending is matched by title alone,
// so equal titles in different lists are marked together.
void refreshLentMarks(model::Catalog& catalog);
// The same against other debtors than the catalog's (a list being edited).
void refreshLentMarks(model::Catalog& catalog, const std::vector<model::DebtorRecord>& debtors);
void refreshLentMarks(model::OtherCollection& other, const std::vector<model::DebtorRecord>& debtors);

// The name of the category of a disc collection (empty when there is none).
std::string collectionName(const model::Catalog& catalog, std::size_t collection);
// Whether a lent item is a disc: its list is the name of a disc collection
// of the catalog (and of no entry list). Discs mark no entries.
bool isDiscItem(const model::Catalog& catalog, const model::LentItem& item);
// The debtors without their disc items (what the entry marks follow).
std::vector<model::DebtorRecord> entryLending(const model::Catalog& catalog,
                                              std::vector<model::DebtorRecord> debtors);
// Positions of the debtors who hold the disc of the collection.
std::vector<std::size_t> holdersOfDisc(const model::Catalog& catalog, std::size_t collection,
                                       std::size_t disc);

} // namespace qb::features
