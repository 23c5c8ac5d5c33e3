#pragma once

#include "app/help/HelpQuestions.h"
#include "settings/SettingsStore.h"

namespace qb::app {

// The language to start with (1 English, 2 Russian, 3 German). A stored
// choice is used as it is; otherwise the language dialog asks, and its
// answer is stored only when "Do not show this Dialog at next Start-up" is
// checked, so that the dialog comes again otherwise. Without an answer, or
// without anyone to ask, English.
int chooseStartLanguage(settings::SettingsStore& settings, HelpQuestions* questions);

} // namespace qb::app
