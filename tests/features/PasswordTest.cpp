/*
 * Checks that PasswordGenerator builds passwords of the requested length and kinds, both in quick
 * mode from PasswordRules and from a template. It also checks that PasswordRandom::below throws
 * away draws from the biased tail, so that the characters of each kind come up equally often.
 * ScriptedRandom replaces the system source where the exact bytes drawn must be known. The last
 * two tests cover AccountStore: references() hands out the stored account pointers, so edits made
 * through them show at once, while a changed list takes effect only through publish(). wipeSecret
 * must leave nothing but zeros in a secret's storage.
 */
#include "features/accounts/AccountStore.h"
#include "features/accounts/PasswordGenerator.h"
#include "model/Error.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <map>

namespace qb::features {
namespace {

// A character belongs to a kind when it occurs in that kind's alphabet, so the kinds are told
// apart only by looking the character up in each alphabet.
bool inKind(char c, PasswordKind kind)
{
    return PasswordGenerator::alphabet(kind).find(c) != std::string_view::npos;
}

TEST(PasswordGenerator, QuickRulesGiveTheLengthAndEveryChosenKind)
{
    struct Case
    {
        PasswordRules rules;
        std::vector<PasswordKind> kinds; // expected kinds, each present
    };
    using K = PasswordKind;
    // The four kinds a password may draw from; the cases below use this list when no flag narrows
    // the choice.
    const std::vector<K> all = {K::Upper, K::Lower, K::Digit, K::Other};
    // A rule set with every flag false gives the same result as one with every flag true: all four
    // kinds. Any other set of flags limits the password to the kinds it names, as in the
    // 5-character digits-only case.
    const std::vector<Case> cases = {
        {{4, false, false, false, false}, all},
        {{20, false, false, false, false}, all},
        {{5, true, false, false, false}, {K::Digit}},
        {{12, false, true, false, true}, {K::Upper, K::Other}},
        {{20, true, false, true, false}, {K::Digit, K::Lower}},
        {{4, true, true, true, true}, all},
    };
    SystemPasswordRandom random;
    PasswordGenerator generator(random);
    for (const Case& c : cases) {
        // Each password is random, so each rule set is tried 200 times; a kind that is only
        // sometimes left out would show within these rounds.
        for (int round = 0; round < 200; ++round) {
            const SecretText p = generator.quick(c.rules);
            // ASSERT ends this test at the first wrong length, before the kind checks index into a
            // password of the wrong size.
            ASSERT_EQ(p.size(), static_cast<std::size_t>(c.rules.length));
            // Every expected kind occurs at least once; the password is printed on failure so that
            // the bad draw can be seen.
            for (const K kind : c.kinds)
                EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&](char ch) { return inKind(ch, kind); })) << p;
            // The reverse check: no character comes from outside the expected kinds.
            for (const char ch : p)
                EXPECT_TRUE(std::any_of(c.kinds.begin(), c.kinds.end(), [&](K k) { return inKind(ch, k); }));
        }
    }
}

// A 3-character password cannot hold all four kinds, so it must hold exactly three of them, each
// character of a different kind.
TEST(PasswordGenerator, ThreeCharactersOfFourKindsAreOfThreeKinds)
{
    SystemPasswordRandom random;
    PasswordGenerator generator(random);
    for (int round = 0; round < 200; ++round) {
        const SecretText p = generator.quick({3, true, true, true, true});
        int kinds = 0;
        // Counts how many of the four kinds occur anywhere in the password.
        for (const PasswordKind k :
             {PasswordKind::Upper, PasswordKind::Lower, PasswordKind::Digit, PasswordKind::Other})
            kinds += std::any_of(p.begin(), p.end(), [&](char ch) { return inKind(ch, k); }) ? 1 : 0;
        EXPECT_EQ(kinds, 3) << p;
    }
}

// Only the length is given here, so the other rule fields keep their defaults; the accepted range
// is 3 to 20 inclusive.
TEST(PasswordGenerator, LengthOutsideThreeToTwentyIsRefused)
{
    SystemPasswordRandom random;
    PasswordGenerator generator(random);
    EXPECT_THROW(generator.quick({2}), Error);
    EXPECT_THROW(generator.quick({21}), Error);
    EXPECT_NO_THROW(generator.quick({20}));
}

// In a template, 'A', 'a', 'N' and 'O' stand for an upper-case letter, a lower-case letter, a
// digit and an other character. Every other character, including the lower-case 'x' and the space,
// is copied unchanged.
TEST(PasswordGenerator, TemplateLettersAreHonouredAndOtherCharactersKept)
{
    SystemPasswordRandom random;
    PasswordGenerator generator(random);
    for (int round = 0; round < 100; ++round) {
        const SecretText p = generator.fromTemplate("AaNO-x AA");
        ASSERT_EQ(p.size(), 9u);
        EXPECT_TRUE(inKind(p[0], PasswordKind::Upper));
        EXPECT_TRUE(inKind(p[1], PasswordKind::Lower));
        EXPECT_TRUE(inKind(p[2], PasswordKind::Digit));
        EXPECT_TRUE(inKind(p[3], PasswordKind::Other));
        EXPECT_EQ(p.substr(4, 3), "-x ");
        EXPECT_TRUE(inKind(p[7], PasswordKind::Upper) && inKind(p[8], PasswordKind::Upper));
    }
    // An empty template gives an empty password rather than an error.
    EXPECT_EQ(generator.fromTemplate(""), "");
    // 257 template characters go past the limit of 256 and are refused.
    EXPECT_THROW(generator.fromTemplate(std::string(257, 'A')), Error);
}

// The limit counts characters: 256 two-byte or four-byte characters pass
// (and are kept), 257 do not.
TEST(PasswordGenerator, TemplateLimitCountsCharactersNotBytes)
{
    SystemPasswordRandom random;
    PasswordGenerator generator(random);
    const auto repeat = [](const std::string& c, int n) {
        std::string text;
        for (int i = 0; i < n; ++i)
            text += c;
        return text;
    };
    // One two-byte and one four-byte character. Because neither is a template letter, the output
    // must equal the input byte for byte.
    for (const std::string c : {"\xC3\xA9", "\xF0\x9F\x98\x80"}) {
        const SecretText made = generator.fromTemplate(repeat(c, 256));
        EXPECT_EQ(std::string(made.begin(), made.end()), repeat(c, 256));
        EXPECT_THROW(generator.fromTemplate(repeat(c, 257)), Error);
    }
    // Three characters held in 1 + 2 + 4 = 7 bytes count as 3.
    EXPECT_EQ(PasswordGenerator::characterCount("A\xC3\xA9\xF0\x9F\x98\x80"), 3u);
}

// Bytes handed out from a queue, to see which draws are taken.
class ScriptedRandom final : public PasswordRandom
{
public:
    std::deque<std::uint8_t> bytes;
    // Hands out queued bytes in order, front first. Each call needs at least as many queued bytes
    // as out holds.
    void fill(std::span<std::uint8_t> out) override
    {
        for (auto& b : out) {
            b = bytes.front();
            bytes.pop_front();
        }
    }
};

// Eight bytes are queued. Emptying the queue proves that exactly two 4-byte draws were taken.
TEST(PasswordGenerator, DrawsFromTheBiasedTailAreRepeated)
{
    ScriptedRandom random;
    // 0xFFFFFFFF lies in the incomplete block for 3 and is drawn again.
    random.bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0x05, 0, 0, 0};
    // 2^32 mod 3 is 1, so only the top value 0xFFFFFFFF lies in the incomplete block and is drawn
    // again. The second draw, 5 read with the low byte first, gives 5 mod 3 = 2.
    EXPECT_EQ(random.below(3), 2u);
    EXPECT_TRUE(random.bytes.empty());
    random.bytes = {0xFF, 0xFF, 0xFF, 0xFF};
    // 0xFFFFFFFF mod 256 is 255, and the value is accepted on the first draw.
    EXPECT_EQ(random.below(256), 255u); // 256 divides 2^32: nothing is drawn again
}

// Each character of a kind comes with the same frequency. The bound is far
// out in the tail (mean plus 15 standard deviations) so it does not fail by
// chance, yet a modulo bias over a byte (10/256 against 9/256) passes it
// many times over.
TEST(PasswordGenerator, CharactersOfAKindAreEquallyLikely)
{
    SystemPasswordRandom random;
    PasswordGenerator generator(random);
    for (const char letter : {'A', 'a', 'N', 'O'}) {
        std::map<char, double> counts;
        // Twenty copies of one template letter give 20 draws of that kind per password, 100000
        // draws in all.
        const std::string pattern(20, letter);
        constexpr int Rounds = 5000;
        for (int i = 0; i < Rounds; ++i)
            for (const char c : generator.fromTemplate(pattern))
                counts[c] += 1;
        const std::string_view letters = PasswordGenerator::alphabet(letter == 'A'   ? PasswordKind::Upper
                                                                     : letter == 'a' ? PasswordKind::Lower
                                                                     : letter == 'N' ? PasswordKind::Digit
                                                                                     : PasswordKind::Other);
        // Equal sizes mean that as many distinct characters came out as the alphabet holds.
        ASSERT_EQ(counts.size(), letters.size());
        // Each character is expected equally often: for the 10 digits, 20 * 5000 / 10 = 10000
        // times.
        const double expected = 20.0 * Rounds / static_cast<double>(letters.size());
        double chi2 = 0;
        for (const auto& [c, observed] : counts)
            chi2 += (observed - expected) * (observed - expected) / expected;
        // A chi-square statistic over n characters has n - 1 degrees of freedom. For digits df =
        // 9, so the bound is 9 + 15 * sqrt(18), about 72.6.
        const double df = static_cast<double>(letters.size() - 1);
        EXPECT_LT(chi2, df + 15 * std::sqrt(2 * df)) << letter;
    }
}

TEST(AccountStore, ManagerEditsStayAdditionsNeedPublishing)
{
    AccountStore store;
    // Publishing replaces the store's list with the given one.
    store.publish({std::make_shared<Account>("me", "old", "")});
    // A visit closed without OK: the edit stays, the addition is dropped.
    auto visit = store.references();
    // visit holds the same account objects as the store, so this assignment changes the stored
    // account.
    visit[0]->password = "new";
    // Growing the copied vector leaves the store's list as it was, which is why its size stays 1.
    visit.push_back(std::make_shared<Account>("added", "pw", ""));
    EXPECT_EQ(store.size(), 1u);
    EXPECT_EQ(store.accounts()[0]->password, "new");
    // Closed with OK: the manager's list with its order.
    auto second = store.references();
    // A new account put in front of the list; after publish, the store keeps this order.
    second.insert(second.begin(), std::make_shared<Account>("first", "pw", "two\nlines"));
    store.publish(second);
    ASSERT_EQ(store.size(), 2u);
    EXPECT_EQ(store.accounts()[0]->login, "first");
    // clear() empties the store.
    store.clear();
    EXPECT_TRUE(store.empty());
}

// wipeSecret must empty the string and zero every byte of its storage, whether that storage sits
// inside the object or on the heap.
TEST(AccountStore, WipedSecretLeavesOnlyZeros)
{
    SecretText shortText = "pw";   // kept inside the string object
    SecretText longText(100, 'x'); // kept on the heap
    wipeSecret(shortText);
    wipeSecret(longText);
    EXPECT_TRUE(shortText.empty());
    // Reads up to capacity(), not size(), so bytes past the end of the emptied text must be zero
    // too.
    for (const SecretText* t : {&shortText, &longText})
        EXPECT_TRUE(std::all_of(t->data(), t->data() + t->capacity(), [](char c) { return c == '\0'; }));
}

} // namespace
} // namespace qb::features
