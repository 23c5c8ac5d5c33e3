#pragma once

#include <string>
#include <string_view>

namespace qb::scan {

// The order of the entries of one folder in a disc tree. Entries are sorted
// by their sort keys: a file's path, or a folder's path followed by "\*.*",
// with "\" as separator on every platform. Keys are compared byte by byte
// with letters folded to lower case, so "_" sorts before letters and a
// folder "A-B" before a folder "A" ("-" is below "\"). Names that are
// UTF-8 have whole characters folded; other bytes compare as they are.
class NameOrder final
{
public:
    static constexpr std::string_view FolderSuffix = "\\*.*";

    // Appends the folded form of name to out: comparing folded forms as
    // bytes gives the order, so a listing folds each name once and sorts
    // with plain byte comparisons.
    static void appendFolded(std::string_view name, std::string& out);

    // Negative, zero or positive like strcmp.
    static int compare(std::string_view a, std::string_view b);
    static bool less(std::string_view a, std::string_view b) { return compare(a, b) < 0; }
};

} // namespace qb::scan
