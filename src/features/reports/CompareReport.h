#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qb::features {

// For each list, the positions of its titles that the other list lacks
// (compared whole and without regard to case, for every script).
struct TitleComparison
{
    std::vector<std::size_t> absentFromSecond; // rows of the first list
    std::vector<std::size_t> absentFromFirst;  // rows of the second list

    bool nothingAbsent() const { return absentFromSecond.empty() && absentFromFirst.empty(); }
};

TitleComparison compareTitles(const std::vector<std::string>& first, const std::vector<std::string>& second);

// The text report with "\n" line ends; the paths are written as given.
std::string compareReportText(const std::string& firstPath, const std::string& secondPath,
                              const std::vector<std::string>& first, const std::vector<std::string>& second,
                              const TitleComparison& comparison);

// Writes the report with CR LF line ends through a temporary file, so an
// existing report is never left half-written. Throws qb::Error(CannotWrite).
void writeCompareReport(const std::filesystem::path& path, const std::string& text);

} // namespace qb::features
