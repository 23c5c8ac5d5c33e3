#pragma once

#include "scan/ByteSource.h"

#include <string>
#include <vector>

namespace qb::scan {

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
};

} // namespace qb::scan
