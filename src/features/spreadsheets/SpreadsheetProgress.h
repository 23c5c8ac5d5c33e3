#pragma once

#include "model/Error.h"
#include "model/Progress.h"

#include <cstdint>

namespace qb::features {

// Reports every 1024th row of an export or import and stops the work with
// Error(Cancelled) when the user asked for it.
inline void reportSheetRow(model::Progress* progress, std::uint64_t row)
{
    if (progress == nullptr || (row & 1023) != 0)
        return;
    progress->setStep(static_cast<std::int64_t>(row));
    if (progress->cancelRequested())
        throw Error(ErrorCode::Cancelled);
}

} // namespace qb::features
