#pragma once

#include <cstddef>
#include <new>
#include <string.h>
#include <string>

namespace qb::features {

// Overwrites memory the compiler would otherwise be free to leave as it is.
inline void wipeMemory(void* data, std::size_t size)
{
    if (size > 0)
        ::explicit_bzero(data, size);
}

// An allocator that overwrites every block before giving it back, so that
// a text that grows or goes away leaves no copy of itself in freed memory.
template <typename T> struct WipingAllocator
{
    using value_type = T;

    WipingAllocator() = default;
    template <typename U> WipingAllocator(const WipingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept
    {
        wipeMemory(p, n * sizeof(T));
        ::operator delete(p);
    }
    template <typename U> bool operator==(const WipingAllocator<U>&) const noexcept { return true; }
};

// Text that holds a password or another secret. Its heap blocks are wiped by
// the allocator; wipeSecret() clears what a short text keeps inside the
// string object itself.
using SecretText = std::basic_string<char, std::char_traits<char>, WipingAllocator<char>>;

inline void wipeSecret(SecretText& text)
{
    wipeMemory(text.data(), text.capacity());
    text.clear();
}

} // namespace qb::features
