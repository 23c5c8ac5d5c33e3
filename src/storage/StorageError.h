#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qb::storage {

// A stored file could not be read: what broke and at which byte offset.
class ReadError : public std::runtime_error
{
public:
    ReadError(const std::string& what, std::uint64_t offset)
        : std::runtime_error(what + " at byte " + std::to_string(offset)), m_reason(what), m_offset(offset)
    {
    }
    const std::string& reason() const { return m_reason; }
    std::uint64_t offset() const { return m_offset; }

private:
    std::string m_reason;
    std::uint64_t m_offset;
};

// The stream ended before a value was complete.
class EndOfDataError : public ReadError
{
public:
    EndOfDataError(const std::string& what, std::uint64_t offset) : ReadError(what, offset) {}
};

// A file could not be written; the previous file is still in place.
class WriteError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace qb::storage
