#pragma once

#include "model/Error.h"

#include <exception>
#include <string>

namespace qb::cli {

// One line for standard error: the error's text from the one table of error
// texts (the window shows the same, translated), every argument escaped,
// with the technical detail (a byte offset, a system message) in brackets.
std::string errorText(const qb::Error& error);
// Same for any exception a command lets through.
std::string errorText(const std::exception& error);

} // namespace qb::cli
