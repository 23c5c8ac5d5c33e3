#pragma once

#include "model/Progress.h"
#include "scan/ScanOptions.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qb::scan {

// The contents of a disc image (ISO 9660 with Rock Ridge or Joliet names,
// UDF where libarchive reads it), read in one pass without mounting: its
// folders and files, and the record lines of every description, archive and
// audio file the options ask for, read from the image as from a folder.
// Entries more than 2048 folders deep are left out.
class DiscImage final
{
public:
    struct Node
    {
        std::string name;
        bool isFolder = false;
        bool isLink = false; // listed, never read
        std::vector<std::unique_ptr<Node>> children;
    };

    // Throws ScanError when the image cannot be read as a whole; nullopt
    // when cancelled. Files are copied one at a time into workingFolder to
    // be read, and removed again.
    static std::optional<DiscImage> read(const std::filesystem::path& image, const ScanOptions& options,
                                         const std::filesystem::path& workingFolder,
                                         model::Progress& progress);

    const Node& root() const { return m_root; }
    // The lines of a file by its path from the root ("/Docs/a.txt"); null
    // when the file has no record.
    const std::vector<std::string>* linesOf(const std::string& path) const;

private:
    // The folder of these parts, made with the folders above it where missing.
    Node& folderAt(const std::vector<std::string>& parts, std::size_t count);

    Node m_root;
    std::unordered_map<std::string, Node*> m_folders; // by their path from the root
    std::map<std::string, std::vector<std::string>> m_lines;
};

} // namespace qb::scan
