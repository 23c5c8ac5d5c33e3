/*
 * Supplies the default large-memory source, which takes blocks from the global operator new and
 * maps no files, and the atomic pointer that decides which source largeMemory() returns.
 */
#include "model/LargeMemory.h"

#include <atomic>
#include <new>

namespace qb::model {

namespace {

const LargeMemory heap;
std::atomic<const LargeMemory*> current{&heap};

} // namespace

void* LargeMemory::allocate(std::size_t bytes) const
{
    return ::operator new(bytes);
}

void LargeMemory::release(void* block, std::size_t) const noexcept
{
    ::operator delete(block);
}

const std::uint8_t* LargeMemory::mapFile(int, std::size_t) const
{
    // Null tells the caller to read the file itself.
    return nullptr;
}

void LargeMemory::unmapFile(const std::uint8_t*, std::size_t) const noexcept {}

const LargeMemory& largeMemory()
{
    return *current.load(std::memory_order_acquire);
}

void setLargeMemory(const LargeMemory& source)
{
    current.store(&source, std::memory_order_release);
}

} // namespace qb::model
