/*
 * Sorts a core exception into a kind for the window by its dynamic type, giving Other when none of
 * the four types matches.
 */
#include "document/FailureKind.h"

#include "scan/ScanError.h"
#include "storage/StorageError.h"

namespace qb::document {

FailureKind failureKind(const std::exception& error)
{
    // Tested before ReadError so that an early end of data always maps to DataEnded.
    if (dynamic_cast<const storage::EndOfDataError*>(&error) != nullptr)
        return FailureKind::DataEnded;
    if (dynamic_cast<const storage::ReadError*>(&error) != nullptr)
        return FailureKind::DataDamaged;
    if (dynamic_cast<const storage::WriteError*>(&error) != nullptr)
        return FailureKind::WriteFailed;
    if (dynamic_cast<const scan::ScanError*>(&error) != nullptr)
        return FailureKind::ScanFailed;
    return FailureKind::Other;
}

} // namespace qb::document
