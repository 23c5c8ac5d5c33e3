#pragma once

#include "model/Error.h"
#include "storage/ProfileFile.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::settings {

// Where the user's settings file lives: $XDG_CONFIG_HOME/quillerbrooke/
// quillerbrooke.ini, with ~/.config standing in for an unset or relative
// XDG_CONFIG_HOME.
std::filesystem::path defaultSettingsPath();

// Sections and keys of the settings file.
namespace keys {
inline constexpr std::string_view Main = "Main";
inline constexpr std::string_view Other = "Other";

inline constexpr std::string_view Language = "Language";
inline constexpr std::string_view OpenAtStart = "OpenAtStart";
inline constexpr std::string_view RecentFiles = "RecentFiles";
inline constexpr std::string_view RecentFilePrefix = "RecentFile"; // followed by 1 ... RecentFiles
inline constexpr std::string_view Scan = "Scan";
inline constexpr std::string_view GenreENG = "GenreENG";
inline constexpr std::string_view GenreRUS = "GenreRUS";
inline constexpr std::string_view GenreGER = "GenreGER";
inline constexpr std::string_view CompareColor1 = "CompareColor1";
inline constexpr std::string_view CompareColor2 = "CompareColor2";
inline constexpr std::string_view TipsStartUp = "Tips_StartUp";
inline constexpr std::string_view TipsFilePos = "Tips_FilePos";
inline constexpr std::string_view TipsTimeStamp = "Tips_TimeStamp";
} // namespace keys

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The program's settings file. The store keeps no copy: every read goes to
// the file and every write changes it at once, so stores made anywhere in the
// program see each other's writes. Writes report success; lastError() says
// why the last one failed.
class SettingsStore final
{
public:
    static constexpr std::size_t MaxIntListText = 512;
    static constexpr int MaxRecentFiles = 5;
    static constexpr int LanguageUnset = -1;

    SettingsStore();
    explicit SettingsStore(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_file.path(); }
    const std::string& lastError() const { return m_lastError; }

    // The first failed write of this process (an unwritable settings folder,
    // a full disk), handed out once so that the window tells the user once
    // instead of silently losing recent files and options; nullopt after
    // that and while every write succeeded.
    static std::optional<qb::Error> takeWriteFailure();
    // Whether any write of this process failed.
    static bool writesFailed();
    // Called on the writing thread when the first write of this process
    // fails, so that the window can schedule its one warning.
    static int addWriteFailureListener(std::function<void()> listener);
    static void removeWriteFailureListener(int id);
    // Notes a failure, as a failed write would, when the settings folder (or
    // the nearest folder it would be made in) cannot be written. Writes
    // nothing.
    bool checkWritable() const;
    // Forgets the failures noted so far, as at the start of a run (tests).
    static void forgetWriteFailures();

    // The value forms.
    int getInt(std::string_view section, std::string_view key, int fallback) const;
    bool writeInt(std::string_view section, std::string_view key, int value);
    std::string getString(std::string_view section, std::string_view key,
                          std::string_view fallback = {}) const;
    bool writeString(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool deleteSection(std::string_view section);
    // Two capital letters per byte, low four bits first; empty when absent.
    std::vector<std::uint8_t> getBinary(std::string_view section, std::string_view key) const;
    bool writeBinary(std::string_view section, std::string_view key, std::span<const std::uint8_t> bytes);
    // nullopt when the key is absent or empty, or holds more than capacity values.
    std::optional<std::vector<int>> getIntList(std::string_view section, std::string_view key,
                                               std::size_t capacity) const;
    // Writes "1,2,3"; fails without writing when that is longer than 512 characters.
    bool writeIntList(std::string_view section, std::string_view key, std::span<const int> values);

    // The keys the program uses, with their defaults.
    int language() const { return getInt(keys::Main, keys::Language, LanguageUnset); }
    bool setLanguage(int language) { return writeInt(keys::Main, keys::Language, language); }

    std::string openAtStart() const { return getString(keys::Main, keys::OpenAtStart); }
    bool setOpenAtStart(std::string_view path) { return writeString(keys::Main, keys::OpenAtStart, path); }
    bool clearOpenAtStart() { return deleteKey(keys::Main, keys::OpenAtStart); }

    // The stored count, as written; recentFiles() keeps it within 0 ... 5.
    int recentFileCount() const { return getInt(keys::Main, keys::RecentFiles, 0); }
    bool setRecentFileCount(int count) { return writeInt(keys::Main, keys::RecentFiles, count); }
    static std::string recentFileKey(int position); // "RecentFile<position>", 1-based
    std::string recentFile(int position) const { return getString(keys::Main, recentFileKey(position)); }
    bool setRecentFile(int position, std::string_view path);
    bool deleteRecentFile(int position) { return deleteKey(keys::Main, recentFileKey(position)); }
    // The non-empty paths of positions 1 ... count.
    std::vector<std::string> recentFiles() const;

    // Genres added by the user, per interface language (0 English, 1 Russian,
    // anything else German), separated by ",".
    static std::string_view genreKey(int language);
    std::string addedGenres(int language) const { return getString(keys::Main, genreKey(language)); }
    bool setAddedGenres(int language, std::string_view genres);

    // Highlight colours of the comparison, which = 1 or 2.
    static Rgb defaultCompareColor(int which);
    // The stored colour when it is three components within 0 ... 255.
    std::optional<Rgb> storedCompareColor(int which) const;
    Rgb compareColor(int which) const
    {
        return storedCompareColor(which).value_or(defaultCompareColor(which));
    }
    bool setCompareColor(int which, Rgb colour);

    int tipsStartUp() const { return getInt(keys::Other, keys::TipsStartUp, 0); }
    bool setTipsStartUp(int value) { return writeInt(keys::Other, keys::TipsStartUp, value); }
    int tipsFilePos() const { return getInt(keys::Other, keys::TipsFilePos, 0); }
    bool setTipsFilePos(int value) { return writeInt(keys::Other, keys::TipsFilePos, value); }
    std::string tipsTimeStamp() const { return getString(keys::Other, keys::TipsTimeStamp); }
    bool setTipsTimeStamp(std::string_view text)
    {
        return writeString(keys::Other, keys::TipsTimeStamp, text);
    }

private:
    template <typename Change> bool attempt(Change change);

    storage::ProfileFile m_file;
    std::string m_lastError;
};

// The letter form of bytes and back; an odd last letter is ignored.
std::string encodeLetters(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> decodeLetters(std::string_view letters);

} // namespace qb::settings
