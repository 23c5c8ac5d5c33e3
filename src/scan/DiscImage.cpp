/*
 * Reads an ISO 9660 disc image through libarchive in one pass and builds a tree of nodes for its
 * folders and files. For each file whose name classifies as an enabled special kind, it copies the
 * data to a temporary file and reads its record lines from there. folderAt creates any missing
 * folders along a path and uses a path-keyed map so each folder is made only once, even when a
 * file comes before its folder's own entry. A failure to open or read the image throws ScanError,
 * and cancellation gives nullopt.
 */
#include "scan/DiscImage.h"

#include "scan/FileKind.h"
#include "scan/LibArchiveListing.h"
#include "scan/ScanError.h"
#include "scan/SpecialFile.h"

#include <archive.h>
#include <archive_entry.h>
#include <fstream>
#include <memory>

namespace qb::scan {
namespace {

namespace fs = std::filesystem;

// Deeper entries are left out: no file system path on Linux goes this deep,
// and the folders are counted recursively.
constexpr std::size_t MaxDepth = 2048;

struct ArchiveDeleter
{
    void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveDeleter>;

// The parts of an entry's path, without "." parts, empty parts and a
// leading or trailing slash. A ".." part is kept as a name: nothing is
// written where it would lead.
std::vector<std::string> partsOf(std::string_view path)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= lets the text after the last slash be taken as a part. Example: "/a/./b/" gives the
    // pieces "", "a", ".", "b", "", which are kept as [a, b].
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

std::string entryPath(archive_entry* entry)
{
    // The UTF-8 name is preferred, with the raw name as a fallback. A null name becomes empty, and
    // such an entry is then skipped because it has no parts.
    const char* name = archive_entry_pathname_utf8(entry);
    if (!name)
        name = archive_entry_pathname(entry);
    return name ? name : "";
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string path;
    for (const auto& part : parts)
        path += "/" + part;
    return path;
}

[[noreturn]] void fail(const fs::path& image, archive* a)
{
    const char* why = a ? archive_error_string(a) : nullptr;
    throw ScanError("Cannot read the disc image " + image.string() + (why ? std::string(": ") + why : ""));
}

// Copies the entry's data into a file; false when the image is damaged there.
bool copyData(archive* a, const fs::path& target)
{
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out)
        throw ScanError("Cannot write " + target.string());
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        // Each block comes with its offset in the file, and seekp places it there, so blocks are
        // written at the right positions even when they are not contiguous.
        const int result = archive_read_data_block(a, &block, &size, &offset);
        if (result == ARCHIVE_EOF)
            break;
        if (result != ARCHIVE_OK && result != ARCHIVE_WARN)
            return false;
        out.seekp(offset);
        out.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
    }
    out.close();
    if (!out)
        throw ScanError("Cannot write " + target.string());
    return true;
}

} // namespace

DiscImage::Node& DiscImage::folderAt(const std::vector<std::string>& parts, std::size_t count)
{
    Node* node = &m_root;
    std::string path;
    for (std::size_t i = 0; i < count; ++i) {
        path += "/" + parts[i];
        // The reference points into the map slot, so storing the new node's pointer records it.
        // The pointer stays valid because the node is owned by a unique_ptr, and growing the
        // children vector moves only the unique_ptrs.
        auto& known = m_folders[path];
        if (known == nullptr) {
            node->children.push_back(std::make_unique<Node>(Node{parts[i], true, false, {}}));
            known = node->children.back().get();
        }
        node = known;
    }
    return *node;
}

std::optional<DiscImage> DiscImage::read(const fs::path& image, const ScanOptions& options,
                                         const fs::path& workingFolder, model::Progress& progress)
{
    const ScopedUtf8Names utf8;
    ArchivePtr a(archive_read_new());
    if (!a)
        fail(image, nullptr);
    archive_read_support_format_iso9660(a.get());
    // Reads the image in 65536-byte blocks.
    if (archive_read_open_filename(a.get(), image.c_str(), 65536) != ARCHIVE_OK)
        fail(image, a.get());

    DiscImage result;
    result.m_root.isFolder = true;
    // One fixed temporary name is overwritten for each member, and Cleanup removes the file on
    // every exit, including exceptions.
    const fs::path member = workingFolder / "image-member.tmp";
    struct Cleanup
    {
        fs::path path;
        ~Cleanup()
        {
            std::error_code ec;
            fs::remove(path, ec);
        }
    } cleanup{member};

    archive_entry* entry = nullptr;
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(a.get(), &entry)) == ARCHIVE_OK || status == ARCHIVE_WARN) {
        if (progress.cancelRequested())
            return std::nullopt;
        const std::string path = entryPath(entry);
        progress.setText(path);
        const auto parts = partsOf(path);
        // The root entry (no parts) and entries deeper than MaxDepth are left out.
        if (parts.empty() || parts.size() > MaxDepth)
            continue;
        const auto type = archive_entry_filetype(entry);
        if (type == AE_IFDIR) {
            result.folderAt(parts, parts.size());
            continue;
        }
        const bool isLink = type == AE_IFLNK || archive_entry_hardlink(entry) != nullptr;
        // The parent folders are created here too, because a file can come before its folder's
        // entry.
        result.folderAt(parts, parts.size() - 1)
            .children.push_back(std::make_unique<Node>(Node{parts.back(), false, isLink, {}}));
        const FileKind kind = classifyFileName(parts.back());
        // Only regular files that are not links and are of an enabled kind have their data read;
        // libarchive skips the data of the others at the next header.
        if (isLink || type != AE_IFREG || kind == FileKind::None || !isEnabled(kind, options))
            continue;
        if (!copyData(a.get(), member))
            fail(image, a.get());
        // The key is the joined path, such as "/DOCS/README.TXT", which has the same form as the
        // path DirectoryWalk builds from "/" when it looks up an image's lines.
        if (auto lines = SpecialFile::readLines(member, parts.back(), kind, options))
            result.m_lines[joined(parts)] = std::move(*lines);
    }
    // Normally the loop ends on ARCHIVE_EOF; any other status, such as a fatal error, means the
    // image could not be read to its end.
    if (status != ARCHIVE_EOF)
        fail(image, a.get());
    return result;
}

const std::vector<std::string>* DiscImage::linesOf(const std::string& path) const
{
    const auto found = m_lines.find(path);
    // The pointer refers into m_lines and stays valid as long as the image is neither destroyed
    // nor changed.
    return found == m_lines.end() ? nullptr : &found->second;
}

} // namespace qb::scan
