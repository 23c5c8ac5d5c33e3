#pragma once

#include "model/Error.h"

#include <exception>
#include <string>

namespace qb::cli {

// One line for standard error: what went wrong in plain words, naming the
// file, with the technical detail (a byte offset, a system message) last.
std::string errorText(const qb::Error& error);
// Same for any exception a command lets through.
std::string errorText(const std::exception& error);

} // namespace qb::cli
