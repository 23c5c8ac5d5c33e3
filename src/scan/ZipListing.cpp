#include "scan/ZipListing.h"

#include "scan/EntryLine.h"
#include "storage/ZipArchive.h"

#include <algorithm>

namespace qb::scan {

std::vector<std::string> ZipListing::list(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    // An empty file is no archive, though libzip would open it as one.
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) == 0 || ec) {
        lines.emplace_back(EntryLine::Failure);
        return lines;
    }
    storage::ZipArchive zip;
    try {
        zip.open(path, storage::ZipArchive::Mode::ReadOnly);
    } catch (const storage::ZipError&) {
        lines.emplace_back(EntryLine::Failure);
        return lines;
    }
    try {
        const int count = zip.count();
        for (int i = 0; i < count; ++i) {
            const storage::ZipMemberInfo info = zip.info(i);
            if (info.isFolder)
                continue;
            std::string name = info.name;
            std::replace(name.begin(), name.end(), '/', '\\');
            lines.push_back(EntryLine::fromPath(name, "\\", info.uncompressedSize));
        }
    } catch (const storage::ZipError&) {
        // A damaged entry ends the listing; the lines before it stay.
    }
    zip.discard();
    return lines;
}

} // namespace qb::scan
