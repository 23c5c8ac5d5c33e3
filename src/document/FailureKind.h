#pragma once

#include <exception>

namespace qb::document {

// The kind of a core failure that is not a qb::Error, so that the window can
// word it without knowing the storage and scan exception types.
enum class FailureKind
{
    Other,
    DataEnded,   // a stored file ends early
    DataDamaged, // a stored file is damaged or not of its kind
    WriteFailed, // a file could not be written (the previous one stays)
    ScanFailed   // a disc could not be read
};

FailureKind failureKind(const std::exception& error);

} // namespace qb::document
