#pragma once

#include "features/accounts/AccountSecret.h"

namespace qb::features {

// One login of the password manager. Every text is wiped when the account
// goes away.
struct Account
{
    SecretText login;
    SecretText password;
    SecretText description;

    Account() = default;
    Account(SecretText l, SecretText p, SecretText d)
        : login(std::move(l)), password(std::move(p)), description(std::move(d))
    {
    }
    Account(const Account&) = default;
    Account& operator=(const Account&) = default;
    ~Account()
    {
        wipeSecret(login);
        wipeSecret(password);
        wipeSecret(description);
    }
};

} // namespace qb::features
