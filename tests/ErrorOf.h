#pragma once

#include "model/Error.h"

namespace qb::test {

// The error code a call throws as qb::Error; Unknown when it throws nothing.
template <typename Call> ErrorCode errorOf(Call call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.code();
    }
    return ErrorCode::Unknown;
}

} // namespace qb::test
