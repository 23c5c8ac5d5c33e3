#include "storage/ProfileFile.h"

#include "storage/AtomicFile.h"
#include "storage/StorageError.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <unordered_set>
#include <utility>

namespace qb::storage {
namespace {

namespace fs = std::filesystem;

// Profile files are small; anything far larger is not one of ours and is
// refused rather than read into memory.
constexpr std::uintmax_t MaxFileSize = 64u * 1024u * 1024u;

// Read-modify-write of the whole file must not interleave between two
// objects of this process, or one write would drop the other's change.
std::mutex& writeMutex()
{
    static std::mutex mutex;
    return mutex;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

// "[name]" (blanks around and inside the brackets ignored) gives name.
std::optional<std::string_view> sectionOf(std::string_view line)
{
    line = trim(line);
    if (line.size() < 2 || line.front() != '[')
        return std::nullopt;
    const auto close = line.rfind(']');
    if (close == 0 || close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

struct KeyLine
{
    std::string_view key;
    std::string_view value;
};

// "key = value" with blanks around both trimmed; lines without "=" are not
// keys and are kept as they are.
std::optional<KeyLine> keyOf(std::string_view line)
{
    const auto eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyLine{trim(line.substr(0, eq)), trim(line.substr(eq + 1))};
}

// The file as a list of lines without their line ends.
class ProfileText final
{
public:
    explicit ProfileText(const std::string& bytes) { split(bytes); }

    std::string join() const
    {
        std::string out;
        for (const auto& line : m_lines) {
            out += line;
            out += "\r\n";
        }
        return out;
    }

    // Index of the header line of the first section of that name.
    std::optional<std::size_t> findSection(std::string_view name) const
    {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const auto section = sectionOf(m_lines[i]);
            if (section && equalNoCase(*section, name))
                return i;
        }
        return std::nullopt;
    }

    // One past the last line belonging to the section headed at header.
    std::size_t sectionEnd(std::size_t header) const
    {
        std::size_t i = header + 1;
        while (i < m_lines.size() && !sectionOf(m_lines[i]))
            ++i;
        return i;
    }

    std::optional<std::size_t> findKey(std::size_t header, std::string_view key) const
    {
        const auto end = sectionEnd(header);
        for (std::size_t i = header + 1; i < end; ++i) {
            const auto entry = keyOf(m_lines[i]);
            if (entry && equalNoCase(entry->key, key))
                return i;
        }
        return std::nullopt;
    }

    std::optional<std::string> value(std::string_view section, std::string_view key) const
    {
        const auto header = findSection(section);
        if (!header)
            return std::nullopt;
        const auto line = findKey(*header, key);
        if (!line)
            return std::nullopt;
        return std::string(keyOf(m_lines[*line])->value);
    }

    void set(std::string_view section, std::string_view key, std::string_view value)
    {
        auto header = findSection(section);
        if (!header) {
            // Appended piece by piece: GCC 12 warns wrongly (-Wrestrict) on a chain of + here.
            std::string line = "[";
            line += section;
            line += ']';
            m_lines.push_back(std::move(line));
            header = m_lines.size() - 1;
        }
        if (const auto line = findKey(*header, key)) {
            // The key keeps the spelling it already has in the file.
            const std::string stored(keyOf(m_lines[*line])->key);
            m_lines[*line] = stored + "=" + std::string(value);
            return;
        }
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertionPoint(*header)),
                       std::string(key) + "=" + std::string(value));
    }

    // Removes every line of the key in the section; true when one was there.
    bool erase(std::string_view section, std::string_view key)
    {
        const auto header = findSection(section);
        if (!header)
            return false;
        bool erased = false;
        while (const auto line = findKey(*header, key)) {
            m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*line));
            erased = true;
        }
        return erased;
    }

    bool eraseSection(std::string_view section)
    {
        const auto header = findSection(section);
        if (!header)
            return false;
        const auto end = sectionEnd(*header);
        m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(*header),
                      m_lines.begin() + static_cast<std::ptrdiff_t>(end));
        return true;
    }

    std::vector<std::string> sectionNames() const
    {
        std::vector<std::string> names;
        for (const auto& line : m_lines) {
            if (const auto section = sectionOf(line))
                addUnique(names, *section);
        }
        return names;
    }

    std::vector<std::string> keyNames(std::string_view section) const
    {
        std::vector<std::string> names;
        const auto header = findSection(section);
        if (!header)
            return names;
        const auto end = sectionEnd(*header);
        for (std::size_t i = *header + 1; i < end; ++i) {
            if (const auto entry = keyOf(m_lines[i]))
                addUnique(names, entry->key);
        }
        return names;
    }

    std::vector<ProfileFile::Block> blocks() const
    {
        std::vector<ProfileFile::Block> result;
        std::unordered_set<std::string> sections;
        std::unordered_set<std::string> keys;
        ProfileFile::Block* current = nullptr;
        for (const auto& line : m_lines) {
            if (const auto section = sectionOf(line)) {
                current = nullptr;
                if (sections.insert(lowered(*section)).second) {
                    current = &result.emplace_back(ProfileFile::Block{std::string(*section), {}});
                    keys.clear();
                }
                continue;
            }
            const auto entry = current ? keyOf(line) : std::nullopt;
            if (entry && keys.insert(lowered(entry->key)).second)
                current->entries.push_back({std::string(entry->key), std::string(entry->value)});
        }
        return result;
    }

private:
    static std::string lowered(std::string_view s)
    {
        std::string out(s);
        for (auto& c : out)
            c = lowerAscii(c);
        return out;
    }

    void split(const std::string& bytes)
    {
        std::size_t start = 0;
        while (start < bytes.size()) {
            auto end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::string line = bytes.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            m_lines.push_back(std::move(line));
            start = end + 1;
        }
    }

    // New keys go after the last non-blank line of the section, so blank
    // lines that separate it from the next section stay where they are.
    std::size_t insertionPoint(std::size_t header) const
    {
        auto end = sectionEnd(header);
        while (end > header + 1 && trim(m_lines[end - 1]).empty())
            --end;
        return end;
    }

    static void addUnique(std::vector<std::string>& names, std::string_view name)
    {
        for (const auto& known : names) {
            if (equalNoCase(known, name))
                return;
        }
        names.emplace_back(name);
    }

    std::vector<std::string> m_lines;
};

// The file's bytes; nullopt when there is no such file. Throws ReadError
// when the file exists but cannot be read.
std::optional<std::string> loadBytes(const fs::path& path)
{
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status))
        return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw ReadError("cannot read " + path.string(), 0);
    if (size > MaxFileSize)
        throw ReadError("profile file " + path.string() + " is too large", MaxFileSize);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ReadError("cannot open " + path.string(), 0);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        throw ReadError("cannot read " + path.string(), 0);
    return std::move(content).str();
}

// A read never fails: a file that cannot be read gives the defaults, as the
// profile functions do.
ProfileText loadForRead(const fs::path& path)
{
    try {
        return ProfileText(loadBytes(path).value_or(std::string()));
    } catch (const ReadError&) {
        return ProfileText(std::string());
    }
}

// A write must not replace a file it could not read, or its content is lost.
ProfileText loadForWrite(const fs::path& path)
{
    try {
        return ProfileText(loadBytes(path).value_or(std::string()));
    } catch (const ReadError& error) {
        throw WriteError(std::string("profile file not changed: ") + error.what());
    }
}

// Writes aside, flushes and renames, so the old file survives any failure.
void storeAtomically(const fs::path& path, const std::string& bytes)
{
    std::error_code ec;
    if (!path.parent_path().empty())
        fs::create_directories(path.parent_path(), ec);
    writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// Line ends or separators inside a name or value would change the file's
// structure, so such writes are refused.
void checkWritable(std::string_view section, std::string_view key, std::string_view value)
{
    const auto hasLineEnd = [](std::string_view s) {
        return s.find_first_of("\r\n") != std::string_view::npos;
    };
    if (hasLineEnd(section) || section.find(']') != std::string_view::npos || trim(section) != section)
        throw WriteError("invalid profile section name \"" + std::string(section) + "\"");
    if (key.empty() || hasLineEnd(key) || key.find('=') != std::string_view::npos || trim(key) != key ||
        key.front() == '[')
        throw WriteError("invalid profile key name \"" + std::string(key) + "\"");
    if (hasLineEnd(value))
        throw WriteError("a profile value cannot hold a line end");
}

// A leading decimal integer with optional sign; saturates at the int range.
int parseLeadingInt(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > static_cast<std::int64_t>(INT_MAX) + 1)
            value = static_cast<std::int64_t>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

} // namespace

ProfileFile::ProfileFile(std::filesystem::path path) : m_path(std::move(path)) {}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback) const
{
    auto value = loadForRead(m_path).value(section, key);
    return value ? std::move(*value) : std::string(fallback);
}

int ProfileFile::readInt(std::string_view section, std::string_view key, int fallback) const
{
    const auto value = loadForRead(m_path).value(section, key);
    if (!value || value->empty())
        return fallback;
    return parseLeadingInt(*value);
}

bool ProfileFile::hasKey(std::string_view section, std::string_view key) const
{
    return loadForRead(m_path).value(section, key).has_value();
}

void ProfileFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    // Stored values lose surrounding blanks on reading; write what will be read.
    value = trim(value);
    checkWritable(section, key, value);
    std::lock_guard lock(writeMutex());
    auto text = loadForWrite(m_path);
    text.set(section, key, value);
    storeAtomically(m_path, text.join());
}

void ProfileFile::writeInt(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void ProfileFile::deleteKey(std::string_view section, std::string_view key)
{
    std::lock_guard lock(writeMutex());
    auto text = loadForWrite(m_path);
    if (text.erase(section, key))
        storeAtomically(m_path, text.join());
}

void ProfileFile::deleteSection(std::string_view section)
{
    std::lock_guard lock(writeMutex());
    auto text = loadForWrite(m_path);
    if (text.eraseSection(section))
        storeAtomically(m_path, text.join());
}

std::vector<std::string> ProfileFile::sections() const
{
    return loadForRead(m_path).sectionNames();
}

std::vector<std::string> ProfileFile::keys(std::string_view section) const
{
    return loadForRead(m_path).keyNames(section);
}

} // namespace qb::storage

namespace qb::storage {

std::vector<ProfileFile::Block> ProfileFile::readAll() const
{
    return loadForRead(m_path).blocks();
}

std::vector<ProfileFile::Block> ProfileFile::parseAll(const std::string& text)
{
    return ProfileText(text).blocks();
}

} // namespace qb::storage
