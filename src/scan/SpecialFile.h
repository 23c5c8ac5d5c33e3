#pragma once

#include "scan/FileKind.h"
#include "scan/ScanOptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb::scan {

// Reads the contents the scan keeps of one file: a description's text, an
// archive's entry lines or the MP3 line.
class SpecialFile final
{
public:
    // The record lines, or nullopt when the file gets no record: its kind
    // is switched off, it cannot be opened for reading or is no regular
    // file, or it is a description larger than the size limit.
    static std::optional<std::vector<std::string>> readLines(const std::filesystem::path& path,
                                                             std::string_view fileName, FileKind kind,
                                                             const ScanOptions& options);
};

} // namespace qb::scan
