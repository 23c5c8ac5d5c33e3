/*
 * Builds passwords from a PasswordRandom: quick() follows the option rules, and fromTemplate()
 * expands a pattern letter by letter. Every character is drawn with pick(), which takes an
 * unbiased index from below(). quick() then mixes its result with shuffle().
 */
#include "features/accounts/PasswordGenerator.h"

#include "model/Error.h"

#include <utility>
#include <vector>

namespace qb::features {

std::string_view PasswordGenerator::alphabet(PasswordKind kind)
{
    switch (kind) {
    case PasswordKind::Upper:
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    case PasswordKind::Lower:
        return "abcdefghijklmnopqrstuvwxyz";
    case PasswordKind::Digit:
        return "0123456789";
    case PasswordKind::Other:
        break;
    }
    // Other, and any value outside the enum, gives the symbols.
    return "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
}

char PasswordGenerator::pick(std::string_view letters)
{
    return letters[m_random.below(static_cast<std::uint32_t>(letters.size()))];
}

// Fisher–Yates: each position, from the end, swaps with a uniformly chosen one at or before it.
template <typename T> void PasswordGenerator::shuffle(T& items)
{
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[m_random.below(static_cast<std::uint32_t>(i))]);
}

SecretText PasswordGenerator::quick(const PasswordRules& rules)
{
    if (rules.length < PasswordRules::MinLength || rules.length > PasswordRules::MaxLength)
        throw Error(ErrorCode::InvalidArgument, {std::to_string(rules.length)},
                    "password length out of 3 to 20");
    std::vector<PasswordKind> kinds;
    if (rules.uppercase)
        kinds.push_back(PasswordKind::Upper);
    if (rules.lowercase)
        kinds.push_back(PasswordKind::Lower);
    if (rules.numbers)
        kinds.push_back(PasswordKind::Digit);
    if (rules.other)
        kinds.push_back(PasswordKind::Other);
    // When no kind is chosen, all four are used.
    if (kinds.empty())
        kinds = {PasswordKind::Upper, PasswordKind::Lower, PasswordKind::Digit, PasswordKind::Other};

    // The union of the chosen alphabets. A kind with more characters is drawn more often from it.
    SecretText all;
    for (const PasswordKind k : kinds)
        all += alphabet(k);
    const auto length = static_cast<std::size_t>(rules.length);
    shuffle(kinds); // which kinds get a place of their own when not all fit
    SecretText out;
    out.reserve(length);
    for (std::size_t i = 0; i < length; ++i)
        out.push_back(i < kinds.size() ? pick(alphabet(kinds[i])) : pick(all));
    // Moves the guaranteed characters away from the front to random places.
    shuffle(out);
    wipeSecret(all);
    return out;
}

std::size_t PasswordGenerator::characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // not a continuation byte
            ++count;
    return count;
}

SecretText PasswordGenerator::fromTemplate(std::string_view pattern)
{
    // Counted in code points, so the byte length may be larger than the limit.
    if (characterCount(pattern) > MaxTemplateLength)
        throw Error(ErrorCode::InvalidArgument, {}, "template longer than 256 characters");
    SecretText out;
    out.reserve(pattern.size());
    // Walks bytes. The bytes of a multi-byte character never equal the ASCII letters, so they are
    // copied unchanged and the character survives.
    for (const char c : pattern) {
        switch (c) {
        case 'A':
            out.push_back(pick(alphabet(PasswordKind::Upper)));
            break;
        case 'a':
            out.push_back(pick(alphabet(PasswordKind::Lower)));
            break;
        case 'N':
            out.push_back(pick(alphabet(PasswordKind::Digit)));
            break;
        case 'O':
            out.push_back(pick(alphabet(PasswordKind::Other)));
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

} // namespace qb::features
