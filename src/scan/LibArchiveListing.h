#pragma once

#include "scan/ByteSource.h"

#include <locale.h>
#include <string>
#include <vector>

namespace qb::scan {

// libarchive turns the UTF-16 names of 7z archives and Joliet images into
// the thread's character set; while this lives, that is UTF-8 whatever the
// process's locale, so such names never come out empty.
class ScopedUtf8Names final
{
public:
    ScopedUtf8Names();
    ~ScopedUtf8Names();
    ScopedUtf8Names(const ScopedUtf8Names&) = delete;
    ScopedUtf8Names& operator=(const ScopedUtf8Names&) = delete;

private:
    locale_t m_locale;
    locale_t m_previous{};
};

// Entry lines of RAR, LHA/LZH and CAB archives, read with libarchive. Each
// kind is read only as that format. A RAR that cannot be opened gives no
// lines and a damaged entry ends its listing; an LHA or CAB without a
// readable first entry gives the failure line, while a later damage ends
// the listing with the lines read so far.
class LibArchiveListing final
{
public:
    // RAR 4 and RAR 5. Folder entries are listed like files; names are
    // split at the last backslash and shown with backslashes.
    static std::vector<std::string> listRar(const ByteSource& source);
    // Names split at the last slash.
    static std::vector<std::string> listLha(const ByteSource& source);
    // Names split at the last backslash and shown with backslashes.
    static std::vector<std::string> listCab(const ByteSource& source);

    // Kinds listed like ZIP archives: folder entries are left out, names
    // are shown with backslashes and split at the last one, an archive that
    // cannot be read gives the failure line, an empty one no lines, and a
    // damaged entry ends the listing with the lines read so far.
    enum class Kind
    {
        Tar,
        TarGz,
        TarBz2,
        TarXz,
        TarZst,
        SevenZip,
        Iso, // ISO 9660 with Rock Ridge or Joliet names, or UDF where libarchive reads it
    };
    static std::vector<std::string> listLikeZip(Kind kind, const ByteSource& source);
};

} // namespace qb::scan
