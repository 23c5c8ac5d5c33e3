#pragma once

#include <string>

namespace qb::document {

// A file comment that a re-scan could not attach again: its file is gone.
struct DroppedComment
{
    std::string path; // the file's path inside the disc, "/"-separated, as stored
    std::string text;
};

} // namespace qb::document
