#pragma once

#include "app/help/HelpQuestions.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace qb::guitest {

// Records what the help, tips and language windows were asked to show.
class ScriptedHelpQuestions final : public app::HelpQuestions
{
public:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> tipsShown; // tips file, settings
    QStringList helpShown;
    bool helpOpens = true;
    std::deque<std::optional<app::LanguageChoice>> languageChoices;
    std::function<void()> onTips; // looks at the program while the tip would be open

    void showTips(const std::filesystem::path& tipsFile, const std::filesystem::path& settingsFile) override
    {
        tipsShown.emplace_back(tipsFile, settingsFile);
        if (onTips)
            onTips();
    }
    bool showHelp(const QString& helpFile) override
    {
        helpShown << helpFile;
        return helpOpens;
    }
    std::optional<app::LanguageChoice> chooseLanguage() override
    {
        if (languageChoices.empty())
            return std::nullopt;
        auto choice = languageChoices.front();
        languageChoices.pop_front();
        return choice;
    }
};

} // namespace qb::guitest
