#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::model {

// The stored fields of one disc tree node.
struct CTreeItem
{
    std::string text;
    std::int32_t image = 0;
    std::int32_t selectedImage = 0;
    std::int32_t children = 0;

    bool operator==(const CTreeItem&) const = default;
};

// One description of one file on a disc: text lines, an archive listing or
// the MP3 line, keyed by the file's tree node.
struct CFileObject
{
    std::string key; // "[depth,position]\n"
    std::string fileName;
    std::int32_t lineCount = 0; // kept as stored; normally lines.size()
    std::vector<std::string> lines;

    bool operator==(const CFileObject&) const = default;
};

// A comment attached to a single tree node.
struct CFileComment
{
    std::int32_t depth = -1;
    std::int32_t position = -1;
    std::string text;

    bool operator==(const CFileComment&) const = default;
};

} // namespace qb::model
