/*
 * Implements the settings store over a profile file: reads go straight to the file with a
 * fallback, and every write runs through attempt. attempt turns a storage or size error into
 * false, a lastError text and an entry in one process-wide failure record. That record and its
 * listeners live in a single mutex-guarded static shared by all stores. Only the first failure is
 * kept, and listeners run when it is noted. takeWriteFailure hands it out once until
 * forgetWriteFailures clears it. Byte blocks, integer lists and colours are turned into text here
 * before writing and checked when read back.
 */
#include "settings/SettingsStore.h"

#include "storage/StorageError.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace qb::settings {
namespace {

namespace fs = std::filesystem;

// Tries a non-empty HOME, then the home folder in the password entry of the real user, and only
// then the working folder.
fs::path homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return fs::current_path();
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A decimal number after leading blanks; no digits gives 0. Saturates at the
// int range instead of wrapping.
int parseListNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1LL << 31);
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

bool isColourComponent(int value)
{
    return value >= 0 && value <= 255;
}

std::string_view compareColorKey(int which)
{
    // Any value other than 2 selects the first colour key, the same split defaultCompareColor
    // makes.
    return which == 2 ? keys::CompareColor2 : keys::CompareColor1;
}

} // namespace

fs::path defaultSettingsPath()
{
    fs::path base;
    // Relative values are invalid for XDG variables and are ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && fs::path(config).is_absolute())
        base = config;
    else
        base = homeFolder() / ".config";
    return base / "quillerbrooke" / "quillerbrooke.ini";
}

std::string encodeLetters(std::span<const std::uint8_t> bytes)
{
    std::string letters;
    letters.reserve(bytes.size() * 2);
    for (const auto byte : bytes) {
        // Each byte becomes two letters from A to P, low four bits first: 0x3C gives 'M' (12),
        // then 'D' (3).
        letters += static_cast<char>('A' + (byte & 0x0F));
        letters += static_cast<char>('A' + (byte >> 4));
    }
    return letters;
}

std::vector<std::uint8_t> decodeLetters(std::string_view letters)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(letters.size() / 2);
    // Steps in pairs, so a trailing odd letter is dropped: "MDX" decodes to the single byte 0x3C.
    for (std::size_t i = 0; i + 1 < letters.size(); i += 2) {
        // Any other characters are taken modulo 256 like letters are.
        const auto low = static_cast<unsigned>(static_cast<unsigned char>(letters[i]) - 'A');
        const auto high = static_cast<unsigned>(static_cast<unsigned char>(letters[i + 1]) - 'A');
        // The uint8 cast keeps only the low byte, so letters outside A to P still decode without
        // an error, just to other values.
        bytes.push_back(static_cast<std::uint8_t>(low + 16 * high));
    }
    return bytes;
}

SettingsStore::SettingsStore() : SettingsStore(defaultSettingsPath()) {}

SettingsStore::SettingsStore(std::filesystem::path path) : m_file(std::move(path)) {}

namespace {

// The failure record shared by every store. first keeps only the earliest failure, and handedOut
// marks that takeWriteFailure returned it. listeners pair an id with its callback, and
// lastListener is the last id given out.
struct WriteFailures
{
    std::mutex mutex;
    std::optional<qb::Error> first;
    bool handedOut = false;
    std::vector<std::pair<int, std::function<void()>>> listeners;
    int lastListener = 0;
};

WriteFailures& writeFailures()
{
    // A function-local static, built on first use and shared by all threads and stores.
    static WriteFailures failures;
    return failures;
}

void noteWriteFailure(const fs::path& file, const std::string& detail)
{
    auto& failures = writeFailures();
    std::lock_guard lock(failures.mutex);
    // Only the first failure is recorded and only it wakes the listeners; later ones are dropped
    // until forgetWriteFailures.
    if (failures.first)
        return;
    failures.first.emplace(qb::ErrorCode::SettingsUnwritable,
                           std::vector<std::string>{file.parent_path().string()}, detail);
    // Listeners run with the mutex held, on the writing thread; they must not call the other
    // write-failure functions, which lock the same non-recursive mutex.
    for (const auto& listener : failures.listeners)
        listener.second();
}

// Whether a file could be made in the folder: an unnamed one, gone again
// when closed, so that a read-only mount or a folder of another user tells.
bool canCreateIn(const fs::path& folder)
{
    // O_TMPFILE makes an unnamed file in the folder that vanishes on close, so the check leaves
    // nothing behind.
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // Where the file system or kernel cannot make such files, access with W_OK decides from the
    // permissions instead.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        return ::access(folder.c_str(), W_OK) == 0;
    return false;
}

} // namespace

std::optional<qb::Error> SettingsStore::takeWriteFailure()
{
    auto& failures = writeFailures();
    std::lock_guard lock(failures.mutex);
    // Nothing is handed out before a failure or after it was taken once. The record itself stays,
    // so writesFailed remains true.
    if (!failures.first || failures.handedOut)
        return std::nullopt;
    failures.handedOut = true;
    return failures.first;
}

bool SettingsStore::writesFailed()
{
    auto& failures = writeFailures();
    std::lock_guard lock(failures.mutex);
    return failures.first.has_value();
}

int SettingsStore::addWriteFailureListener(std::function<void()> listener)
{
    auto& failures = writeFailures();
    std::lock_guard lock(failures.mutex);
    // Pre-increment makes the first id 1 and ids are not reused; removing an unknown id does
    // nothing.
    failures.listeners.emplace_back(++failures.lastListener, std::move(listener));
    return failures.lastListener;
}

void SettingsStore::removeWriteFailureListener(int id)
{
    auto& failures = writeFailures();
    std::lock_guard lock(failures.mutex);
    std::erase_if(failures.listeners, [id](const auto& listener) { return listener.first == id; });
}

void SettingsStore::forgetWriteFailures()
{
    auto& failures = writeFailures();
    std::lock_guard lock(failures.mutex);
    // Listeners stay registered; only the record and its flag reset, so the next failure notifies
    // them again.
    failures.first.reset();
    failures.handedOut = false;
}

bool SettingsStore::checkWritable() const
{
    // The folder is made at the first write; until then its nearest
    // existing parent has to take it.
    fs::path folder = path().parent_path();
    std::error_code error;
    // Climbs to the nearest existing ancestor; the parent_path comparison stops at the root, whose
    // parent is itself. For example, for /a/b/quillerbrooke with only /a present, /a is tested.
    while (!folder.empty() && !fs::exists(folder, error) && folder != folder.parent_path())
        folder = folder.parent_path();
    // A relative path none of whose parts exist climbs to empty, which stands for the working
    // folder.
    if (folder.empty())
        folder = ".";
    if (fs::is_directory(folder, error) && canCreateIn(folder))
        return true;
    // noteWriteFailure records the settings file's own folder, while the detail names the folder
    // actually tested.
    noteWriteFailure(path(), folder.string() + " cannot be written");
    return false;
}

template <typename Change> bool SettingsStore::attempt(Change change)
{
    try {
        change();
        // A successful change clears lastError, so after attempt it describes only a failure of
        // this write.
        m_lastError.clear();
        return true;
    } catch (const storage::WriteError& error) {
        m_lastError = error.what();
    } catch (const qb::Error& error) {
        m_lastError = error.what(); // a file-size limit
    }
    // Both caught kinds feed the shared record; any other exception passes through without being
    // noted.
    noteWriteFailure(path(), m_lastError);
    return false;
}

int SettingsStore::getInt(std::string_view section, std::string_view key, int fallback) const
{
    return m_file.readInt(section, key, fallback);
}

bool SettingsStore::writeInt(std::string_view section, std::string_view key, int value)
{
    return attempt([&] { m_file.writeInt(section, key, value); });
}

std::string SettingsStore::getString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const
{
    return m_file.readString(section, key, fallback);
}

bool SettingsStore::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    return attempt([&] { m_file.writeString(section, key, value); });
}

bool SettingsStore::deleteKey(std::string_view section, std::string_view key)
{
    return attempt([&] { m_file.deleteKey(section, key); });
}

bool SettingsStore::deleteSection(std::string_view section)
{
    return attempt([&] { m_file.deleteSection(section); });
}

std::vector<std::uint8_t> SettingsStore::getBinary(std::string_view section, std::string_view key) const
{
    // An absent key reads as empty and decodes to no bytes.
    return decodeLetters(m_file.readString(section, key));
}

bool SettingsStore::writeBinary(std::string_view section, std::string_view key,
                                std::span<const std::uint8_t> bytes)
{
    return writeString(section, key, encodeLetters(bytes));
}

std::optional<std::vector<int>> SettingsStore::getIntList(std::string_view section, std::string_view key,
                                                          std::size_t capacity) const
{
    // Texts longer than the program writes are read the same way; the
    // capacity bounds what a foreign text can make us hold.
    const auto text = m_file.readString(section, key);
    // Absent and empty keys look alike here, as readString defaults to empty.
    if (text.empty())
        return std::nullopt;
    std::vector<int> values;
    std::size_t start = 0;
    while (true) {
        // Checked before each push, so capacity+1 fields fail: with capacity 3, "1,2,3" gives
        // three values but "1,2,3,4" gives nullopt.
        if (values.size() == capacity)
            return std::nullopt;
        const auto comma = text.find(',', start);
        // With no comma left, comma - start wraps, but substr clamps the count, so the last field
        // runs to the end. Empty fields, as in "1,,2", parse as 0.
        values.push_back(parseListNumber(std::string_view(text).substr(start, comma - start)));
        if (comma == std::string::npos)
            return values;
        start = comma + 1;
    }
}

bool SettingsStore::writeIntList(std::string_view section, std::string_view key, std::span<const int> values)
{
    std::string text;
    for (const auto value : values) {
        if (!text.empty())
            text += ',';
        text += std::to_string(value);
    }
    // This rejection sets lastError directly but notes no process-wide failure, since nothing
    // reached the file.
    if (text.size() > MaxIntListText) {
        m_lastError = "the list of " + std::to_string(values.size()) + " numbers is longer than " +
                      std::to_string(MaxIntListText) + " characters";
        return false;
    }
    return writeString(section, key, text);
}

std::string SettingsStore::recentFileKey(int position)
{
    return std::string(keys::RecentFilePrefix) + std::to_string(position);
}

bool SettingsStore::setRecentFile(int position, std::string_view path)
{
    return writeString(keys::Main, recentFileKey(position), path);
}

std::vector<std::string> SettingsStore::recentFiles() const
{
    // A stored count out of range is clamped: 9 reads positions 1 to 5, and -1 reads none.
    const int count = std::clamp(recentFileCount(), 0, MaxRecentFiles);
    std::vector<std::string> paths;
    for (int position = 1; position <= count; ++position) {
        // Empty positions are skipped, so the result can be shorter than count and its indices
        // differ from the stored positions.
        if (auto path = recentFile(position); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

std::string_view SettingsStore::genreKey(int language)
{
    switch (language) {
    case 0:
        return keys::GenreENG;
    case 1:
        return keys::GenreRUS;
    default:
        // Any language other than 0 or 1, LanguageUnset included, uses the German key.
        return keys::GenreGER;
    }
}

bool SettingsStore::setAddedGenres(int language, std::string_view genres)
{
    return writeString(keys::Main, genreKey(language), genres);
}

Rgb SettingsStore::defaultCompareColor(int which)
{
    return which == 2 ? Rgb{0, 0, 128} : Rgb{205, 138, 109};
}

std::optional<Rgb> SettingsStore::storedCompareColor(int which) const
{
    const auto values = getIntList(keys::Main, compareColorKey(which), 3);
    // Capacity 3 rejects four or more values; the size check rejects fewer than three.
    if (!values || values->size() != 3)
        return std::nullopt;
    const Rgb colour{(*values)[0], (*values)[1], (*values)[2]};
    if (!isColourComponent(colour.red) || !isColourComponent(colour.green) || !isColourComponent(colour.blue))
        return std::nullopt;
    return colour;
}

bool SettingsStore::setCompareColor(int which, Rgb colour)
{
    const int values[] = {colour.red, colour.green, colour.blue};
    // Three ints of at most 11 characters each, with two commas, make at most 35 characters, well
    // under MaxIntListText.
    return writeIntList(keys::Main, compareColorKey(which), values);
}

} // namespace qb::settings
