#pragma once

#include "model/Catalog.h"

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

} // namespace qb::features
