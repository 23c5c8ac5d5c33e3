#pragma once

#include <cstddef>
#include <new>
#include <sys/mman.h>

namespace qb::model {

// An allocator for the large arrays of big catalogs. Blocks of a megabyte or
// more are mapped with all their pages at once (one call instead of a page
// fault per 4 KB) and on huge pages where the system gives them; smaller
// ones come from the heap.
template <class T> class BigAllocator
{
public:
    using value_type = T;

    BigAllocator() = default;
    template <class U> BigAllocator(const BigAllocator<U>&) noexcept {}

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < MappedBytes)
            return static_cast<T*>(::operator new(bytes));
        void* p =
            ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED)
            throw std::bad_alloc();
        ::madvise(p, bytes, MADV_HUGEPAGE);
        return static_cast<T*>(p);
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < MappedBytes)
            ::operator delete(p);
        else
            ::munmap(p, bytes);
    }

    template <class U> bool operator==(const BigAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t MappedBytes = std::size_t{1} << 20;
};

} // namespace qb::model
