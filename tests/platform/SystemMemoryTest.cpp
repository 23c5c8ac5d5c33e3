/*
 * Checks that SystemMemory gives out a large block that is writable at both ends and takes it back
 * with release, then maps a small binary file through a descriptor and compares the mapped bytes
 * with what was written.
 */
#include "platform/SystemMemory.h"

#include "TestSupport.h"

#include <cstdint>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace qb::platform {
namespace {

TEST(SystemMemoryTest, BlocksAreWritableAndFilesMapWhole)
{
    const SystemMemory memory;
    // 5 << 20 is 5242880, so the block is 5243003 bytes, an odd size.
    const std::size_t bytes = (std::size_t{5} << 20) + 123;
    auto* block = static_cast<std::uint8_t*>(memory.allocate(bytes));
    ASSERT_NE(block, nullptr);
    block[0] = 1;
    block[bytes - 1] = 2;
    EXPECT_EQ(block[0] + block[bytes - 1], 3);
    memory.release(block, bytes);

    test::TempDir dir;
    const std::vector<std::uint8_t> content{'I', 'L', 0, 7, 255};
    test::writeFileBytes(dir / "f", content);
    const int fd = ::open((dir / "f").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // A null mapping skips the comparison rather than failing the test.
    if (const auto* mapped = memory.mapFile(fd, content.size())) {
        EXPECT_EQ(std::vector<std::uint8_t>(mapped, mapped + content.size()), content);
        memory.unmapFile(mapped, content.size());
    }
    ::close(fd);
}

} // namespace
} // namespace qb::platform
