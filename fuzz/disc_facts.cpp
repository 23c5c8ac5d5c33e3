// Arbitrary bytes as a disc's facts member: reading them must give facts
// that fit the tree or none, never a crash or an allocation beyond what the
// bytes hold; facts that are read encode back to the same bytes.
#include "storage/DiscFactsMember.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const auto header = qb::storage::facts::headerOf(bytes);
    if (!header)
        return 0;
    const auto facts = qb::storage::facts::decode(bytes, header->fingerprint, header->nodeCount);
    if (!facts || facts->size() != header->nodeCount)
        std::abort();
    const auto again = qb::storage::facts::encode(*facts, header->fingerprint);
    if (qb::storage::facts::decode(again, header->fingerprint, header->nodeCount) != facts)
        std::abort();
    return 0;
}
