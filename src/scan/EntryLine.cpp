/*
 * Builds the comma-separated entry lines of archive records.
 */
#include "scan/EntryLine.h"

namespace qb::scan {

std::string EntryLine::format(std::string_view name, std::string_view folder, std::uint64_t size)
{
    std::string line;
    line.reserve(name.size() + folder.size() + 14);
    line.append(name);
    line.push_back(',');
    line.append(folder.empty() ? std::string_view(" ") : folder);
    line.push_back(',');
    // The low 32 bits are read as signed: 3000000000 gives -1294967296, and 4294967296 gives 0.
    line += std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(size)));
    return line;
}

std::string EntryLine::fromPath(std::string_view path, std::string_view separators, std::uint64_t size)
{
    // With separators "/": "Docs/a.txt" gives "a.txt,Docs,size", "/a.txt" gives folder " ", and a
    // path without a separator is all name.
    const std::size_t cut = path.find_last_of(separators);
    if (cut == std::string_view::npos)
        return format(path, {}, size);
    return format(path.substr(cut + 1), path.substr(0, cut), size);
}

} // namespace qb::scan
