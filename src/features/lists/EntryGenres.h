#pragma once

#include "settings/SettingsStore.h"

#include <string>
#include <string_view>
#include <vector>

namespace qb::features {

// The language codes and genres the entry editor offers. Languages of the
// interface count as the settings do: 0 English, 1 Russian, any other German.
class EntryGenres final
{
public:
    static const std::vector<std::string>& languageCodes();
    static std::vector<std::string> builtIn(int language);
    // The stored text split at ",", each part trimmed, empty parts skipped.
    static std::vector<std::string> parseStored(std::string_view stored);

    EntryGenres(settings::SettingsStore store, int language) : m_store(std::move(store)), m_language(language)
    {
    }

    // Built-in genres first, then the remembered ones in stored order.
    std::vector<std::string> offered() const;
    // Appends a genre to the remembered ones of the language; a blank one or
    // one offered already (letter case ignored) is not kept again. False when the settings could not be
    // written.
    bool remember(const std::string& genre);

private:
    settings::SettingsStore m_store;
    int m_language;
};

} // namespace qb::features
