#pragma once

#include "features/search/SearchRequest.h"
#include "settings/SettingsStore.h"

#include <string>
#include <vector>

namespace qb::features {

// What the search remembers between runs of the program, in the settings
// file's section of our own: the search dialog's last request (key, all
// categories or one, MP3 fields, comments, pattern kind) and the recent
// keys of the main window's search box, newest first.
class SearchMemory final
{
public:
    static constexpr std::size_t RecentKeyCount = 10;

    explicit SearchMemory(settings::SettingsStore& store) : m_store(store) {}

    // The last request of the dialog; a fresh one when none is stored. The
    // category is not remembered: the dialog starts on the one shown.
    SearchRequest lastRequest() const;
    void rememberRequest(const SearchRequest& request);

    std::vector<std::string> recentKeys() const;
    // Puts key first; an equal key (letter case ignored) moves up, the
    // oldest beyond RecentKeyCount is dropped.
    void rememberKey(const std::string& key);

private:
    settings::SettingsStore& m_store;
};

} // namespace qb::features
