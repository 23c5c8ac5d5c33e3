#pragma once

#include "settings/TipReader.h"

#include <filesystem>
#include <memory>
#include <string>

namespace qb::settings {

// What the tip-of-the-day window shows and remembers, without the window:
// it opens the tips file, continues where the last one stopped (unless the
// file changed since), reads tip after tip, and on finishing stores the read
// position and, when asked to, the start-up choice.
class TipsSession final
{
public:
    enum class State
    {
        Ready,      // a tip is shown
        NoFile,     // "Tips file does not exist"
        ReadFailed, // "Error reading the tips file"; the tip is empty
    };

    TipsSession(std::filesystem::path tipsFile, std::filesystem::path settingsFile);
    ~TipsSession();
    TipsSession(const TipsSession&) = delete;
    TipsSession& operator=(const TipsSession&) = delete;

    State state() const { return m_state; }
    bool fileOpen() const { return m_reader != nullptr; }
    const std::string& tip() const { return m_tip; }
    bool showAtStartUp() const { return m_showAtStartUp; }

    // Reads the next tip; false (and ReadFailed) when the file could not be
    // read from its start again.
    bool nextTip();
    // The close button: stores the start-up choice, then finishes.
    void close(bool showAtStartUp);
    // Stores the read position while the file is open; the destructor does it
    // too, so leaving by Escape keeps the position.
    void finish();

private:
    std::filesystem::path m_settingsFile;
    std::unique_ptr<TipReader> m_reader;
    State m_state = State::Ready;
    std::string m_tip;
    bool m_showAtStartUp = true;
};

} // namespace qb::settings
