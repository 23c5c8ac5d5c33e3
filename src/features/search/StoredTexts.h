#pragma once

#include "model/ItemKey.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// The searchable text of one description record of a disc: the lines of a
// description file, or the paths of the members an archive listing names.
// Texts are the stored bytes, without line ends. MP3 records carry no text
// of their own and are left out, as are the failure lines of listings.
struct StoredText
{
    model::ItemKey key;
    std::string fileName;
    bool archive = false;
    std::vector<std::string> lines;
};

// The texts of a disc's description member; damaged data ends the member
// and what was read before it stays.
std::vector<StoredText> readStoredTexts(std::span<const std::uint8_t> member);

// "folder\name" of an archive entry line "name,folder,size"; the name alone
// when the folder is the single blank of a top-level entry. Empty for a
// failure line or a line without the three fields.
std::string archiveMemberPath(std::string_view entryLine);

// Whether a record of this file name holds an archive listing (by its last
// four characters, as the detail windows tell them apart).
bool isArchiveName(std::string_view fileName);
bool isMp3Name(std::string_view fileName);

} // namespace qb::features
