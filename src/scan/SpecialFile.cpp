#include "scan/SpecialFile.h"

#include "scan/ArjListing.h"
#include "scan/ByteSource.h"
#include "scan/DescriptionReader.h"
#include "scan/LibArchiveListing.h"
#include "scan/Mp3Record.h"
#include "scan/ZipListing.h"

#include <algorithm>

namespace qb::scan {
namespace {

bool exceedsSizeLimit(FileKind kind, const FileSource& file, const ScanOptions& options)
{
    return isDescription(kind) && options.bAllowAnySize == 0 &&
           file.size() > static_cast<std::uint64_t>(std::max(options.nMaxFileSize, 0));
}

} // namespace

std::optional<std::vector<std::string>> SpecialFile::readLines(const std::filesystem::path& path,
                                                               std::string_view fileName, FileKind kind,
                                                               const ScanOptions& options)
{
    if (!isEnabled(kind, options))
        return std::nullopt;
    const std::optional<FileSource> file = FileSource::open(path);
    if (!file || exceedsSizeLimit(kind, *file, options))
        return std::nullopt;

    switch (kind) {
    case FileKind::Rar:
        return LibArchiveListing::listRar(*file);
    case FileKind::Lha:
        return LibArchiveListing::listLha(*file);
    case FileKind::Cab:
        return LibArchiveListing::listCab(*file);
    case FileKind::Arj:
        return ArjListing::list(*file);
    case FileKind::Zip:
        return ZipListing::list(path);
    case FileKind::Mp3:
        return std::vector<std::string>{Mp3Record::line(fileName, &*file)};
    case FileKind::None:
        return std::nullopt;
    default:
        return DescriptionReader::read(*file);
    }
}

} // namespace qb::scan
