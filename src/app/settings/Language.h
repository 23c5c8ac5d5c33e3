#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>

class QCoreApplication;

namespace qb::settings {
class SettingsStore;
}

namespace qb::app {

// Interface languages as the main window counts them.
enum Language : int
{
    English = 1,
    Russian = 2,
    German = 3
};

// The language to start with: a stored 0, 1 or 2 selects English, Russian
// or German; any other value asks (the language dialog), and English is
// taken when the question gives no answer or there is none to ask.
int startLanguage(int stored, const std::function<std::optional<int>()>& ask = {});

// Puts the program's texts (and Qt's own) in the language: the translators
// of the language before are replaced, never stacked. English is the source
// language and needs none. False when a translation file was missing; the
// texts are then English.
bool installTranslation(int language);
// The language whose translation is installed.
int installedLanguage();

// The code page of stored texts that are not UTF-8: the "CodePage" setting
// when there is one, else Windows-1251 under the Russian interface and
// Windows-1252 under the others.
std::string legacyCodePageFor(const settings::SettingsStore& settings, int language);
void applyLegacyCodePage(const settings::SettingsStore& settings, int language);

} // namespace qb::app
