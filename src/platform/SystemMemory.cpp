#include "platform/SystemMemory.h"

#include <new>

#ifdef __linux__
#include <cstdint>
#include <sys/mman.h>
#endif

namespace qb::platform {

#ifdef __linux__

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

std::size_t roundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

void* SystemMemory::allocate(std::size_t bytes) const
{
    if (bytes > static_cast<std::size_t>(-1) - 2 * HugePage)
        throw std::bad_alloc();
    const std::size_t size = roundUp(bytes, HugePage);
    // Mapped a huge page larger than needed, then trimmed to start on a
    // huge-page boundary, so that every 2 MB of it can be one huge page.
    void* p = ::mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto begin = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = roundUp(begin, HugePage);
    if (aligned > begin)
        ::munmap(p, aligned - begin);
    if (aligned + size < begin + size + HugePage)
        ::munmap(reinterpret_cast<void*>(aligned + size), begin + HugePage - aligned);
    void* block = reinterpret_cast<void*>(aligned);
    ::madvise(block, size, MADV_HUGEPAGE);
    // All pages at once where the kernel can (one call instead of a fault
    // per page); where it cannot, they come on first touch.
#ifdef MADV_POPULATE_WRITE
    ::madvise(block, size, MADV_POPULATE_WRITE);
#endif
    return block;
}

void SystemMemory::release(void* block, std::size_t bytes) const noexcept
{
    ::munmap(block, roundUp(bytes, HugePage));
}

const std::uint8_t* SystemMemory::mapFile(int fd, std::size_t bytes) const
{
    if (bytes == 0)
        return nullptr;
    void* p = ::mmap(nullptr, bytes, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
    return p == MAP_FAILED ? nullptr : static_cast<const std::uint8_t*>(p);
}

void SystemMemory::unmapFile(const std::uint8_t* data, std::size_t bytes) const noexcept
{
    ::munmap(const_cast<std::uint8_t*>(data), bytes);
}

#else

void* SystemMemory::allocate(std::size_t bytes) const
{
    return LargeMemory::allocate(bytes);
}

void SystemMemory::release(void* block, std::size_t bytes) const noexcept
{
    LargeMemory::release(block, bytes);
}

const std::uint8_t* SystemMemory::mapFile(int fd, std::size_t bytes) const
{
    return LargeMemory::mapFile(fd, bytes);
}

void SystemMemory::unmapFile(const std::uint8_t* data, std::size_t bytes) const noexcept
{
    LargeMemory::unmapFile(data, bytes);
}

#endif

void useSystemMemory()
{
    static const SystemMemory memory;
    model::setLargeMemory(memory);
}

} // namespace qb::platform
