#pragma once

#include "model/Error.h"

#include <exception>
#include <filesystem>
#include <optional>

namespace qb::document {

// The error of a catalog file that could not be read, in words a person can
// act on: not a catalog file, ends early (damaged), damaged, no permission,
// cannot be read. The byte offset goes into the detail only.
qb::Error openError(const std::filesystem::path& path, const std::exception& cause);

// Same for the current exception; rethrows nothing.
qb::Error currentOpenError(const std::filesystem::path& path);

} // namespace qb::document
