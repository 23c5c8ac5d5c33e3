#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qb::scan {

// The line an archive record holds for one entry: "name,folder,size".
struct EntryLine
{
    // Written when a ZIP, ARJ, LHA or CAB archive cannot be listed.
    static constexpr std::string_view Failure = "Error,Error,Error";

    // The folder is " " when empty; the size is written as a signed 32-bit
    // number (its low 32 bits), as readers of stored records expect.
    static std::string format(std::string_view name, std::string_view folder, std::uint64_t size);

    // Splits path at the last of the separators into folder and name.
    static std::string fromPath(std::string_view path, std::string_view separators, std::uint64_t size);
};

} // namespace qb::scan
