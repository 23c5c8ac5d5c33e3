/*
 * Turns a disc's description member into searchable records. Each entry is a key text, a file
 * name, a stored line count and then a counted string array. Entries with an invalid key or a name
 * ending in ".mp3" are skipped. Archive listings keep only the member paths their lines yield;
 * other records keep their lines minus line ends. A read error stops the loop and keeps the
 * entries read before it.
 */
#include "features/search/StoredTexts.h"

#include "storage/ArchiveReader.h"

#include <algorithm>
#include <array>

namespace qb::features {

namespace {

std::string lowerEnding(std::string_view name)
{
    // Names shorter than four characters are compared whole, so a name such as "zip" never matches
    // ".zip".
    std::string ending(name.size() >= 4 ? name.substr(name.size() - 4) : name);
    for (char& c : ending)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ending;
}

std::string_view withoutLineEnd(std::string_view line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

std::vector<std::string_view> readLines(storage::ArchiveReader& in)
{
    // A 16-bit count of 0xFFFF means the real count follows as 32 bits.
    std::uint64_t count = in.readU16();
    if (count == 0xFFFF)
        count = in.readU32();
    in.requireItems(count, 1, "string array");
    std::vector<std::string_view> lines;
    lines.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i)
        lines.push_back(in.readTextView());
    return lines;
}

StoredText textOf(model::ItemKey key, std::string_view fileName, const std::vector<std::string_view>& lines)
{
    StoredText text{key, std::string(fileName), isArchiveName(fileName), {}};
    text.lines.reserve(lines.size());
    for (const std::string_view line : lines) {
        std::string shown =
            text.archive ? archiveMemberPath(withoutLineEnd(line)) : std::string(withoutLineEnd(line));
        if (!text.archive || !shown.empty())
            text.lines.push_back(std::move(shown));
    }
    return text;
}

} // namespace

bool isArchiveName(std::string_view fileName)
{
    static constexpr std::array<std::string_view, 6> endings{".rar", ".lha", ".lzh", ".zip", ".arj", ".cab"};
    const std::string ending = lowerEnding(fileName);
    return std::find(endings.begin(), endings.end(), ending) != endings.end();
}

bool isMp3Name(std::string_view fileName)
{
    return lowerEnding(fileName) == ".mp3";
}

std::string archiveMemberPath(std::string_view entryLine)
{
    // Fields are split from the right, so commas inside the name survive: "a,b.txt,dir,120" gives
    // name "a,b.txt", folder "dir" and path "dir\a,b.txt".
    const auto sizeComma = entryLine.rfind(',');
    if (sizeComma == std::string_view::npos || sizeComma == 0)
        return {};
    const std::string_view rest = entryLine.substr(0, sizeComma);
    const auto folderComma = rest.rfind(',');
    if (folderComma == std::string_view::npos)
        return {};
    const std::string_view name = rest.substr(0, folderComma);
    const std::string_view folder = rest.substr(folderComma + 1);
    if (name == "Error" && folder == "Error" && entryLine.substr(sizeComma + 1) == "Error")
        return {};
    // "x.txt, ,5" has the single-blank folder of a top-level entry and yields "x.txt".
    if (folder == " " || folder.empty())
        return std::string(name);
    return std::string(folder) + '\\' + std::string(name);
}

std::vector<StoredText> readStoredTexts(std::span<const std::uint8_t> member)
{
    std::vector<StoredText> texts;
    storage::ArchiveReader in(member);
    try {
        while (!in.atEnd()) {
            const std::string keyText(in.readTextView());
            const std::string_view fileName = in.readTextView();
            // The array carries its own count, which readLines uses instead of this one.
            in.readU32(); // line count as stored
            const std::vector<std::string_view> lines = readLines(in);
            // The key is checked only after the lines are read, so a skipped entry is still
            // consumed and the next entry starts at the right byte.
            const model::ItemKey key = model::ItemKey::fromRecordKey(keyText);
            if (key.isValid() && !isMp3Name(fileName))
                texts.push_back(textOf(key, fileName, lines));
        }
    } catch (const storage::ReadError&) {
        // Damaged data ends the member; what was read stays.
    }
    return texts;
}

} // namespace qb::features
