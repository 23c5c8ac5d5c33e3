/*
 * Tests the binary member that stores per-node disc facts (size, time, optional checksum, scan
 * date and totals), encoded against a tree fingerprint and a node count. Decoding must return the
 * same facts only when both match; damaged or foreign bytes give no facts. Member names embed the
 * fingerprint and can be parsed back.
 */
#include "storage/DiscFactsMember.h"

#include "TestSupport.h"
#include "model/DiscFacts.h"
#include "storage/ContainerPair.h"

#include <gtest/gtest.h>

namespace {

namespace facts = qb::storage::facts;
using qb::model::DiscFacts;

DiscFacts sample(bool sums)
{
    // Three nodes: one dated before 1970, one with unknown size and time, and, when sums is set, a
    // checksum only on node 1.
    DiscFacts f(3, sums);
    f.set(0, 10, 1'600'000'000);
    f.set(1, 7, -5); // before 1970
    f.set(2, DiscFacts::UnknownSize, DiscFacts::UnknownTime);
    if (sums)
        f.setChecksum(1, DiscFacts::Checksum{1, 2, 3});
    f.scanDate = 1'700'000'000;
    f.totals = {2, 1, 17};
    return f;
}

TEST(DiscFactsMember, RoundTripsWithAndWithoutChecksums)
{
    for (const bool sums : {false, true}) {
        const DiscFacts original = sample(sums);
        const auto bytes = facts::encode(original, 42);
        // A fixed header plus 16 bytes per node, or 32 with checksums: for 3 nodes that is 48 or
        // 96 bytes.
        EXPECT_EQ(bytes.size(), facts::kHeaderBytes + 3 * (sums ? 32u : 16u));
        // The fingerprint and node count given here must match those used to encode.
        const auto back = facts::decode(bytes, 42, 3);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, original);
        EXPECT_EQ(back->hasChecksum(1), sums);
        EXPECT_FALSE(back->hasChecksum(0));
    }
}

// Damaged, foreign or stale members read as no facts, never as wrong ones.
TEST(DiscFactsMember, RefusesWhatDoesNotFit)
{
    const auto good = facts::encode(sample(true), 42);
    auto cut = good;
    cut.pop_back();
    auto version = good;
    // The cases patch the fields they name: version at byte 8, flags at byte 12, and node count
    // from byte 24.
    version[8] = 2;
    auto flags = good;
    flags[12] = 0x80;
    auto huge = good; // a node count far beyond the bytes
    huge[24] = huge[25] = huge[26] = 0x7f;
    auto magic = good;
    magic[0] = 'X';
    const struct
    {
        std::vector<std::uint8_t> bytes;
        std::uint64_t fingerprint;
        std::int32_t nodes;
    } cases[] = {
        {cut, 42, 3},  {version, 42, 3}, {flags, 42, 3},
        {huge, 42, 3}, {magic, 42, 3},   {good, 43, 3}, // another tree
        {good, 42, 4},                                  // another node count
        {{}, 42, 3},
    };
    // Each case must decode to no value at all.
    for (const auto& c : cases)
        EXPECT_FALSE(facts::decode(c.bytes, c.fingerprint, c.nodes));
}

TEST(DiscFactsMember, MemberNamesCarryTheFingerprint)
{
    // The fingerprint is zero-padded to 16 lowercase hex digits.
    EXPECT_EQ(facts::memberName(0xabc), "quillerbrooke-facts-0000000000000abc.bin");
    EXPECT_EQ(facts::fingerprintOfMember(facts::memberName(0xfedcba9876543210ull)), 0xfedcba9876543210ull);
    // Upper-case and unpadded forms are refused, as are the container's other members.
    for (const char* other :
         {"0_0.obj", "data.ini", "quillerbrooke-facts-0000000000000ABC.bin", "quillerbrooke-facts-abc.bin"})
        EXPECT_FALSE(facts::fingerprintOfMember(other)) << other;
}

} // namespace
