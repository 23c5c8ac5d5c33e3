#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace qb::settings {

// Reads tips one at a time from a tips file. Every line is a tip except
// those beginning with a blank, a tab, a line break or ";". A line longer
// than MaxTipLength is read in parts, each part taken as a line of its own.
// At the end of the file reading goes on from its start; a file holding no
// tip at all gives an empty tip instead of going round for ever.
class TipReader final
{
public:
    static constexpr std::size_t MaxTipLength = 999;

    explicit TipReader(const std::filesystem::path& file);

    bool isOpen() const { return m_open; }
    std::int64_t size() const { return m_size; }
    // False when the position lies outside the file.
    bool seek(std::int64_t position);
    // The byte position where the next tip is read.
    std::int64_t position() const { return m_position; }
    // The next tip without its line break; nullopt when going back to the
    // start failed.
    std::optional<std::string> next();

private:
    // The next line or part of a line, with its line break when it has one;
    // nullopt at the end of the file.
    std::optional<std::string> readPart();
    static bool isSkipped(const std::string& part);

    std::ifstream m_in;
    bool m_open = false;
    std::int64_t m_size = 0;
    std::int64_t m_position = 0;
};

} // namespace qb::settings
