#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

// A Windows-style profile ("ini") file: sections and keys are matched without
// regard to case, values are kept as bytes, lines end in CR LF. Every call
// reads the file afresh and every change is written back atomically, so two
// objects on the same file see each other's writes.
class ProfileFile final
{
public:
    explicit ProfileFile(std::filesystem::path path);

    const std::filesystem::path& path() const { return m_path; }

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback = {}) const;
    // Reads a leading decimal integer like the Windows call does: "12abc" is
    // 12, a value without digits gives 0, an absent key gives fallback.
    int readInt(std::string_view section, std::string_view key, int fallback) const;
    bool hasKey(std::string_view section, std::string_view key) const;

    // Throws WriteError when the file cannot be written.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInt(std::string_view section, std::string_view key, int value);
    void deleteKey(std::string_view section, std::string_view key);
    void deleteSection(std::string_view section);

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    struct Entry
    {
        std::string key;
        std::string value;
    };
    struct Block
    {
        std::string section;
        std::vector<Entry> entries;
    };
    // The whole file in one read: each section (the first of its name) with
    // its keys (the first of each name) and their values, as the single
    // reads above would find them.
    std::vector<Block> readAll() const;

private:
    std::filesystem::path m_path;
};

} // namespace qb::storage
