#pragma once

#include <cstdint>
#include <span>

namespace qb::features {

// Random bytes for passwords.
class PasswordRandom
{
public:
    virtual ~PasswordRandom() = default;
    virtual void fill(std::span<std::uint8_t> bytes) = 0;

    // A number in [0, n) with every value equally likely: draws that fall
    // in the incomplete last block of 2^32 are drawn again.
    std::uint32_t below(std::uint32_t n);
};

// The operating system's cryptographic source (getrandom); throws
// std::system_error when it cannot deliver.
class SystemPasswordRandom final : public PasswordRandom
{
public:
    void fill(std::span<std::uint8_t> bytes) override;
};

} // namespace qb::features
