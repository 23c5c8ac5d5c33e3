#pragma once

#include "features/accounts/Account.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace qb::features {

// The accounts of the password manager, in the order they were added. They
// live in memory only, for the time the program runs: nothing here is ever
// written to a file. The manager works on a copy of the references, so that
// its edits of existing accounts take effect at once while its list (with
// additions and removals) is taken over only by publish().
class AccountStore final
{
public:
    using Ref = std::shared_ptr<Account>;

    const std::vector<Ref>& accounts() const { return m_accounts; }
    std::size_t size() const { return m_accounts.size(); }
    bool empty() const { return m_accounts.empty(); }

    // The references for a visit of the manager.
    std::vector<Ref> references() const { return m_accounts; }
    // The manager closed with OK: its list becomes the store's.
    void publish(std::vector<Ref> accounts) { m_accounts = std::move(accounts); }
    // At start, on New and on the language switch. Accounts no one else
    // holds are wiped and freed at once.
    void clear() { m_accounts.clear(); }

private:
    std::vector<Ref> m_accounts;
};

} // namespace qb::features
