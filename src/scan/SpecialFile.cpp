/*
 * Turns one file met by the scan into its record lines: readLines checks that the file's kind is
 * switched on, opens it, applies the description size limit and then passes the open file to the
 * reader for its kind. Archives are listed, MP3 files and the other audio formats give one line,
 * and every remaining kind is read as a description.
 */
#include "scan/SpecialFile.h"

#include "scan/ArjListing.h"
#include "scan/AudioTags.h"
#include "scan/ByteSource.h"
#include "scan/DescriptionReader.h"
#include "scan/LibArchiveListing.h"
#include "scan/Mp3Record.h"
#include "scan/ZipListing.h"

#include <algorithm>

namespace qb::scan {
namespace {

// Only descriptions are limited, and only when allowAnySize is off. The max with 0 keeps a
// negative limit from turning into a huge unsigned number; with a limit of 1000, a 1500-byte
// description gets no record.
bool exceedsSizeLimit(FileKind kind, const FileSource& file, const ScanOptions& options)
{
    return isDescription(kind) && !options.allowAnySize &&
           file.size() > static_cast<std::uint64_t>(std::max(options.maxFileSize, 0));
}

// One line per audio file; the kind's ending is left out of a title taken from the file name.
std::vector<std::string> audioLines(std::string_view fileName, FileKind kind, AudioFormat format,
                                    const ByteSource& file)
{
    return {Mp3Record::line(fileName, endingOf(kind), AudioTags::read(format, file))};
}

} // namespace

std::optional<std::vector<std::string>> SpecialFile::readLines(const std::filesystem::path& path,
                                                               std::string_view fileName, FileKind kind,
                                                               const ScanOptions& options)
{
    // Checked before opening, so a switched-off kind never touches the disk.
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
    case FileKind::Tar:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::Tar, *file);
    case FileKind::TarGz:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::TarGz, *file);
    case FileKind::TarBz2:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::TarBz2, *file);
    case FileKind::TarXz:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::TarXz, *file);
    case FileKind::TarZst:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::TarZst, *file);
    case FileKind::SevenZip:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::SevenZip, *file);
    case FileKind::Iso:
        return LibArchiveListing::listLikeZip(LibArchiveListing::Kind::Iso, *file);
    case FileKind::Arj:
        return ArjListing::list(*file);
    case FileKind::Zip:
        // The ZIP lister opens the archive by its path; the source opened above goes unused for
        // this kind.
        return ZipListing::list(path);
    case FileKind::Mp3:
        // The pointer comes from the source opened above, never null here, so the line carries the
        // file's own values rather than the defaults.
        return std::vector<std::string>{Mp3Record::line(fileName, &*file)};
    case FileKind::Flac:
        return audioLines(fileName, kind, AudioFormat::Flac, *file);
    case FileKind::OggVorbis:
        return audioLines(fileName, kind, AudioFormat::OggVorbis, *file);
    case FileKind::Opus:
        return audioLines(fileName, kind, AudioFormat::Opus, *file);
    case FileKind::M4a:
        return audioLines(fileName, kind, AudioFormat::M4a, *file);
    // A file of no special kind gets no record.
    case FileKind::None:
        return std::nullopt;
    // Every kind not named above is read as a description's text.
    default:
        return DescriptionReader::read(*file);
    }
}

} // namespace qb::scan
