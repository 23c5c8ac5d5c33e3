// The records of a container member (one disc's descriptions): counting
// them, finding one by its key and replacing a record's first line must end
// with a result or one of our errors for any bytes.
#include "storage/StorageError.h"
#include "storage/StoredDetails.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> member(data, size);
    try {
        const auto count = qb::storage::countRecords(member);
        (void)count;
        (void)qb::storage::findRecord(member, "[0,1]\n");
        (void)qb::storage::findRecord(member, "[2,7]\n");
        (void)qb::storage::replaceFirstLine(member, "[0,1]\n", "a~b~c~d~e~f~g~h~i~j~");
    } catch (const qb::storage::ReadError&) {
    }
    return 0;
}
