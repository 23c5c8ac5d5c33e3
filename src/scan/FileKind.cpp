/*
 * Tells a file's kind from the end of its name, without regard to case, using one table of endings
 * that also serves the reverse lookup. isDescription and isEnabled then say whether a kind is a
 * description and whether the scan options ask for it.
 */
#include "scan/FileKind.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qb::scan {
namespace {

// Longer endings first, so that ".tar.gz" is not taken for something else.
constexpr std::array<std::pair<std::string_view, FileKind>, 25> Endings = {{
    {".tar.bz2", FileKind::TarBz2}, {".tar.zst", FileKind::TarZst}, {".tar.gz", FileKind::TarGz},
    {".tar.xz", FileKind::TarXz},   {".flac", FileKind::Flac},      {".opus", FileKind::Opus},
    {".txt", FileKind::Txt},        {".nfo", FileKind::Nfo},        {".diz", FileKind::Diz},
    {".!!!", FileKind::Excl},       {".lst", FileKind::Lst},        {".rar", FileKind::Rar},
    {".lha", FileKind::Lha},        {".lzh", FileKind::Lha},        {".zip", FileKind::Zip},
    {".arj", FileKind::Arj},        {".cab", FileKind::Cab},        {".mp3", FileKind::Mp3},
    {".tar", FileKind::Tar},        {".tgz", FileKind::TarGz},      {".iso", FileKind::Iso},
    {".ogg", FileKind::OggVorbis},  {".m4a", FileKind::M4a},        {".7z", FileKind::SevenZip},
    {".me", FileKind::Me},
}};

// The lengths of ".tar.bz2" and of ".7z" or ".me", the bounds of every ending in the table.
constexpr std::size_t LongestEnding = 8;
constexpr std::size_t ShortestEnding = 3;

} // namespace

// Bytes outside A-Z, including those of multi-byte UTF-8 names, are left as they are.
std::string asciiLower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

FileKind classifyFileName(std::string_view name)
{
    // Most names on a disc end in nothing of interest: decide those cheaply.
    const std::size_t n = name.size();
    const std::size_t dot = name.rfind('.');
    // No table ending has more than four characters after its last dot, so "x.jpeg2" (n - dot = 7)
    // is rejected here, while "a.flac" (5) and "b.tar.gz" (3) go on.
    if (n < ShortestEnding || dot == std::string_view::npos || n - dot > 5)
        return FileKind::None;
    // At most the last eight characters are lowered into a stack buffer, so long names cost no
    // allocation; "Disc.TAR.GZ" becomes "c.tar.gz".
    char tail[LongestEnding] = {};
    const std::size_t length = std::min(n, LongestEnding);
    for (std::size_t i = 0; i < length; ++i) {
        const char c = name[n - length + i];
        tail[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view lowered(tail, length);
    // The first table entry that the tail ends with wins.
    for (const auto& [ending, kind] : Endings)
        if (lowered.ends_with(ending))
            return kind;
    return FileKind::None;
}

std::string_view endingOf(FileKind kind)
{
    // Gives the first table entry of the kind: ".lha" for Lha and ".tar.gz" for TarGz. None is
    // absent from the table, so it gives an empty view.
    for (const auto& [ending, k] : Endings)
        if (k == kind)
            return ending;
    return {};
}

bool isDescription(FileKind kind)
{
    switch (kind) {
    case FileKind::Txt:
    case FileKind::Nfo:
    case FileKind::Diz:
    case FileKind::Excl:
    case FileKind::Lst:
    case FileKind::Me:
        return true;
    default:
        return false;
    }
}

bool isEnabled(FileKind kind, const ScanOptions& o)
{
    switch (kind) {
    case FileKind::None:
        return false;
    case FileKind::Txt:
        return o.txt;
    case FileKind::Nfo:
        return o.nfo;
    case FileKind::Diz:
        return o.diz;
    case FileKind::Excl:
        return o.excl;
    case FileKind::Lst:
        return o.lst;
    case FileKind::Me:
        return o.me;
    case FileKind::Rar:
        return o.rar;
    case FileKind::Lha:
        // Lha comes from listsLha() rather than from a plain field.
        return o.listsLha();
    case FileKind::Zip:
        return o.zip;
    case FileKind::Arj:
        return o.arj;
    case FileKind::Cab:
        return o.cab;
    case FileKind::Tar:
        return o.tar;
    case FileKind::TarGz:
        return o.tarGz;
    case FileKind::TarBz2:
        return o.tarBz2;
    case FileKind::TarXz:
        return o.tarXz;
    case FileKind::TarZst:
        return o.tarZst;
    case FileKind::SevenZip:
        return o.sevenZip;
    case FileKind::Iso:
        return o.iso;
    case FileKind::Mp3:
        return o.mp3;
    case FileKind::Flac:
        return o.flac;
    case FileKind::OggVorbis:
        return o.oggVorbis;
    case FileKind::Opus:
        return o.opus;
    case FileKind::M4a:
        return o.m4a;
    }
    // Reached only for a value outside the enumerators, since every enumerator has a case.
    return false;
}

} // namespace qb::scan
