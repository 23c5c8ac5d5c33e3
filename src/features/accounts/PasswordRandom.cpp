/*
 * Turns raw random bytes into unbiased numbers below n, with the system source filling the bytes.
 */
#include "features/accounts/PasswordRandom.h"

#include <cerrno>
#include <stdexcept>
#include <sys/random.h>
#include <system_error>

namespace qb::features {

std::uint32_t PasswordRandom::below(std::uint32_t n)
{
    if (n == 0)
        throw std::invalid_argument("no values to choose from");
    // The largest multiple of n that fits: values at or above it are biased.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % n);
    for (;;) {
        std::uint8_t b[4];
        fill(b);
        // Four bytes read little-endian into one 32-bit value.
        const std::uint32_t v = std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 |
                                std::uint32_t{b[3]} << 24;
        if (v < limit)
            return v % n;
    }
}

void SystemPasswordRandom::fill(std::span<std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + done, bytes.size() - done, 0);
        // A call interrupted by a signal is retried. Partial reads add up through done.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw std::system_error(errno, std::generic_category(), "getrandom");
        done += static_cast<std::size_t>(n);
    }
}

} // namespace qb::features
