#pragma once

#include "model/LargeMemory.h"

#include <cstddef>
#include <new>
#include <type_traits>

namespace qb::model {

// An allocator for the large arrays of big catalogs. Blocks of a megabyte or
// more come from the large-memory source (all pages at once, on huge pages
// where the system gives them); smaller ones from the heap. Each allocator
// keeps the source it was made with, so a block goes back where it came from
// even when the source is changed meanwhile.
template <class T> class BigAllocator
{
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    BigAllocator() noexcept : m_source(&largeMemory()) {}
    template <class U> BigAllocator(const BigAllocator<U>& other) noexcept : m_source(other.source()) {}

    T* allocate(std::size_t n)
    {
        if (n > static_cast<std::size_t>(-1) / sizeof(T))
            throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < LargeBytes)
            return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(m_source->allocate(bytes));
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < LargeBytes)
            ::operator delete(p);
        else
            m_source->release(p, bytes);
    }

    const LargeMemory* source() const noexcept { return m_source; }
    template <class U> bool operator==(const BigAllocator<U>& other) const noexcept
    {
        return m_source == other.source();
    }

private:
    static constexpr std::size_t LargeBytes = std::size_t{1} << 20;
    const LargeMemory* m_source;
};

} // namespace qb::model
