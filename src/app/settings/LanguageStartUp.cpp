/*
 * Wraps startLanguage() so that the question goes to the HelpQuestions dialog and a confirmed
 * answer is stored.
 */
#include "app/settings/LanguageStartUp.h"

#include "app/settings/Language.h"

namespace qb::app {

int chooseStartLanguage(settings::SettingsStore& settings, HelpQuestions* questions)
{
    if (questions == nullptr)
        return startLanguage(settings.language());
    return startLanguage(settings.language(), [&]() -> std::optional<int> {
        const std::optional<LanguageChoice> choice = questions->chooseLanguage();
        if (!choice)
            return std::nullopt;
        // Stored zero-based: German (3) is written as 2, which startLanguage() reads back as 3.
        if (choice->doNotShowAgain)
            settings.setLanguage(choice->language - 1);
        return choice->language;
    });
}

} // namespace qb::app
