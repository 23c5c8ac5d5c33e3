#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qb::features {

// Whether two catalog files can be compared, in the order the checks are
// made: both must exist, be two different files (by device and inode, so
// one file reached through two spellings counts once) and end with the
// trailer that locates their "Other" section.
enum class ComparePathCheck
{
    Ok,
    FirstMissing,
    SecondMissing,
    SameFile,
    NotComparable, // a file unreadable, shorter than 8 bytes or without trailer
};

ComparePathCheck checkComparePaths(const std::filesystem::path& first, const std::filesystem::path& second);

// Whether a report may be written at a path: not over one of the compared
// files or their containers (by device and inode, however the path is
// spelt or linked), nor over any other catalog file.
enum class ReportTargetCheck
{
    Ok,
    ComparedFile,
    CatalogFile,
};

ReportTargetCheck checkReportTarget(const std::filesystem::path& report, const std::filesystem::path& first,
                                    const std::filesystem::path& second);

// Whether the file reads as a catalog file, whole or damaged.
bool isCatalogFile(const std::filesystem::path& path);

// Whether the file ends with two offsets that are both non-zero and
// inside the file.
bool hasComparableTrailer(const std::filesystem::path& path);

// The entry titles of a catalog file's "Other" category, found through the
// trailer alone, so a file whose other sections are damaged still
// compares. Titles are decoded as the views show them, the last entry list
// first and each list in its own order.
struct OtherTitles
{
    std::vector<std::string> titles;
    // Reading stopped at damage or a read error; the titles read so far stay.
    bool ioError = false;
};

OtherTitles readOtherTitles(const std::filesystem::path& path);

} // namespace qb::features
