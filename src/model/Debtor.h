#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::model {

// A disc or entry lent to a debtor: the entry's title and the list it is in.
struct LentItem
{
    std::string title;
    std::string listName;

    bool operator==(const LentItem&) const = default;
};

struct DebtorRecord
{
    std::string name;
    std::string phone;
    std::string information;
    std::string addedDate;
    std::string changedDate;
    std::string email;
    std::vector<LentItem> items;
    std::int32_t hasReturnDate = 0;
    std::int32_t day = 0;
    std::int32_t month = 0;
    std::int32_t year = 0;

    bool operator==(const DebtorRecord&) const = default;
};

} // namespace qb::model
