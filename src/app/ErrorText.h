#pragma once

#include "model/Error.h"

#include <QString>
#include <exception>

namespace qb::app {

// The message a person reads for a failure of the core, in the interface
// language: the code and its arguments make the sentence; a technical detail
// (a byte offset, a system message) follows on a line of its own.
QString errorText(const Error& error);
// Any exception of the core: qb::Error, the storage and scan failures, file
// system errors; anything else shows its own text.
QString errorText(const std::exception& error);
QString errorText(const std::exception_ptr& error);

} // namespace qb::app
