#include "scan/FileKind.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qb::scan {
namespace {

constexpr std::array<std::pair<std::string_view, FileKind>, 12> FourCharacterEndings = {{
    {".txt", FileKind::Txt},
    {".nfo", FileKind::Nfo},
    {".diz", FileKind::Diz},
    {".!!!", FileKind::Excl},
    {".lst", FileKind::Lst},
    {".rar", FileKind::Rar},
    {".lha", FileKind::Lha},
    {".lzh", FileKind::Lha},
    {".zip", FileKind::Zip},
    {".arj", FileKind::Arj},
    {".cab", FileKind::Cab},
    {".mp3", FileKind::Mp3},
}};

} // namespace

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
    if (n < 3 || (name[n - 3] != '.' && (n < 4 || name[n - 4] != '.')))
        return FileKind::None;
    char tail[4] = {};
    const std::size_t length = std::min<std::size_t>(n, 4);
    for (std::size_t i = 0; i < length; ++i) {
        const char c = name[n - length + i];
        tail[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view lowered(tail, length);
    if (length == 4) {
        for (const auto& [ending, kind] : FourCharacterEndings)
            if (lowered == ending)
                return kind;
    }
    return lowered.ends_with(".me") ? FileKind::Me : FileKind::None;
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
        return o.bTxt != 0;
    case FileKind::Nfo:
        return o.bNfo != 0;
    case FileKind::Diz:
        return o.bDiz != 0;
    case FileKind::Excl:
        return o.bExcl != 0;
    case FileKind::Lst:
        return o.bLst != 0;
    case FileKind::Me:
        return o.bMe != 0;
    case FileKind::Rar:
        return o.bRar != 0;
    case FileKind::Lha:
        return o.listsLha();
    case FileKind::Zip:
        return o.bZip != 0;
    case FileKind::Arj:
        return o.bArj != 0;
    case FileKind::Cab:
        return o.bCab != 0;
    case FileKind::Mp3:
        return o.bMp3 != 0;
    }
    return false;
}

} // namespace qb::scan
