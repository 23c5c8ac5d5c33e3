#pragma once

#include "scan/ScanOptions.h"

#include <string>
#include <string_view>

namespace qb::scan {

// The kinds of file whose contents a scan reads, told by the end of the
// file name without regard to case.
enum class FileKind
{
    None,
    // descriptions
    Txt,
    Nfo,
    Diz,
    Excl, // ".!!!"
    Lst,
    Me, // the last three characters are ".me"
    // archives
    Rar,
    Lha, // ".lha" and ".lzh"
    Zip,
    Arj,
    Cab,
    // archives listed through libarchive alone
    Tar,
    TarGz, // also ".tgz"
    TarBz2,
    TarXz,
    TarZst,
    SevenZip,
    Iso,
    // audio
    Mp3,
    Flac,
    OggVorbis, // ".ogg"
    Opus,
    M4a,
};

FileKind classifyFileName(std::string_view name);
bool isDescription(FileKind kind);
// The ending that makes a name of this kind (the first one for kinds of two).
std::string_view endingOf(FileKind kind);
// Whether the options ask for this kind to be read.
bool isEnabled(FileKind kind, const ScanOptions& options);

// Folds A-Z only, as names on discs are compared in the walk.
std::string asciiLower(std::string_view s);

} // namespace qb::scan
