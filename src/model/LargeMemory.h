#pragma once

#include <cstddef>
#include <cstdint>

namespace qb::model {

// Where the large blocks of big catalogs and the bytes of whole catalog files
// come from. The core asks through this so that it stays portable: the
// default takes blocks from the heap and leaves files to be read. A program
// installs the system's faster ways (blocks mapped with all their pages at
// once, huge pages, files mapped) when it starts (platform/SystemMemory.h).
class LargeMemory
{
public:
    virtual ~LargeMemory() = default;

    // A block of at least bytes bytes; throws std::bad_alloc.
    virtual void* allocate(std::size_t bytes) const;
    virtual void release(void* block, std::size_t bytes) const noexcept;

    // The whole of an open regular file, read-only; null when this system
    // cannot map it and the caller reads it instead.
    virtual const std::uint8_t* mapFile(int fd, std::size_t bytes) const;
    virtual void unmapFile(const std::uint8_t* data, std::size_t bytes) const noexcept;
};

// The source in use. Blocks go back to the source they came from, so a
// holder keeps a reference to it.
const LargeMemory& largeMemory();
// Installs a source for the blocks asked for from now on; it must outlive
// them all (a static object).
void setLargeMemory(const LargeMemory& source);

} // namespace qb::model
