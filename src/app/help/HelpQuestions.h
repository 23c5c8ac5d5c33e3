#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace qb::app {

// What the language dialog hands back.
struct LanguageChoice
{
    int language = 1;           // 1 English, 2 Russian, 3 German
    bool doNotShowAgain = true; // "Do not show this Dialog at next Start-up"
};

// The windows of the help, the tips and the language choice, behind one
// interface so that tests can script them.
class HelpQuestions
{
public:
    virtual ~HelpQuestions() = default;

    // Runs the tip-of-the-day window on the tips file; it stores its own state.
    virtual void showTips(const std::filesystem::path& tipsFile,
                          const std::filesystem::path& settingsFile) = 0;
    // Opens the help window on the contents of a help file; false when it
    // cannot be read.
    virtual bool showHelp(const QString& helpFile) = 0;
    // The language dialog; nullopt when it was left without OK.
    virtual std::optional<LanguageChoice> chooseLanguage() = 0;
};

} // namespace qb::app
