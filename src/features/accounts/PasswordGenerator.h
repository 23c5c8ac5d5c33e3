#pragma once

#include "features/accounts/AccountSecret.h"
#include "features/accounts/PasswordRandom.h"

#include <string_view>

namespace qb::features {

enum class PasswordKind
{
    Upper,
    Lower,
    Digit,
    Other
};

// The quick rules of the password options.
struct PasswordRules
{
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 20;

    int length = MinLength;
    bool numbers = false;
    bool uppercase = false;
    bool lowercase = false;
    bool other = false;
};

// Makes passwords with a random source, every choice unbiased.
class PasswordGenerator final
{
public:
    // Characters of a template, not bytes: 256 "é" are a template too.
    static constexpr std::size_t MaxTemplateLength = 256;

    // The characters (code points) of a UTF-8 text.
    static std::size_t characterCount(std::string_view text);

    explicit PasswordGenerator(PasswordRandom& random) : m_random(random) {}

    // The characters each kind stands for.
    static std::string_view alphabet(PasswordKind kind);

    // length characters from the chosen kinds (all four when none is
    // chosen), each chosen kind at least once; when the length is shorter
    // than the number of kinds, every character is of another kind. A
    // length outside 3 to 20 throws Error(InvalidArgument).
    SecretText quick(const PasswordRules& rules);

    // One character per template letter: A upper case, a lower case,
    // N digit, O other symbol; any other character is kept as typed. More
    // than MaxTemplateLength characters throw Error(InvalidArgument).
    SecretText fromTemplate(std::string_view pattern);

private:
    char pick(std::string_view letters);
    template <typename T> void shuffle(T& items);

    PasswordRandom& m_random;
};

} // namespace qb::features
