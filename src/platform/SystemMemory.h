#pragma once

#include "model/LargeMemory.h"

namespace qb::platform {

// The system's ways to the large blocks and whole files of big catalogs. On
// Linux: blocks mapped with all their pages at once on 2 MB boundaries and
// marked for huge pages, files mapped with their pages. Elsewhere: the heap
// and reading, as the core does by default.
class SystemMemory final : public model::LargeMemory
{
public:
    void* allocate(std::size_t bytes) const override;
    void release(void* block, std::size_t bytes) const noexcept override;
    const std::uint8_t* mapFile(int fd, std::size_t bytes) const override;
    void unmapFile(const std::uint8_t* data, std::size_t bytes) const noexcept override;
};

// Makes the core take its large blocks and files from the system from now
// on; programs call it first thing.
void useSystemMemory();

} // namespace qb::platform
