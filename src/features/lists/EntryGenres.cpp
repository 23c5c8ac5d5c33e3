/*
 * Supplies the language codes and genre names the entry editor offers, and remembers the genres
 * the user adds for each interface language as one comma-separated text in the settings store.
 * offered builds its list afresh from the built-in genres plus the stored text, and remember
 * checks a genre against that same list before appending it, so the stored text grows only by new
 * names.
 */
#include "features/lists/EntryGenres.h"

#include "model/Text.h"

#include <algorithm>

namespace qb::features {

namespace {

// Trims only spaces and tabs; a text that is all blanks gives an empty view.
std::string_view trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

} // namespace

const std::vector<std::string>& EntryGenres::languageCodes()
{
    static const std::vector<std::string> codes = {"GER", "ENG", "RUS", "UKR", "LAT", "BLR", "ESP",
                                                   "ITA", "FRA", "NOR", "AUT", "BUL", "SWE"};
    return codes;
}

std::vector<std::string> EntryGenres::builtIn(int language)
{
    switch (language) {
    case 0:
        return {"action", "comedy", "thriller", "programm", "videotape", "game"};
    case 1:
        return {"боевик", "комедия", "ужасы", "программа", "видеокассета", "игра"};
    default:
        return {"Action",   "Horror", "Komödie",         "Thriller",
                "Programm", "Spiel",  "Science Fiction", "Videokassette"};
    }
}

std::vector<std::string> EntryGenres::parseStored(std::string_view stored)
{
    std::vector<std::string> genres;
    std::size_t from = 0;
    // The loop runs once past the last comma so the final part is kept; for example "a, b,,c"
    // gives a, b and c, and an empty text gives nothing.
    while (from <= stored.size()) {
        const auto comma = std::min(stored.find(',', from), stored.size());
        const auto part = trimmed(stored.substr(from, comma - from));
        if (!part.empty())
            genres.emplace_back(part);
        from = comma + 1;
    }
    return genres;
}

std::vector<std::string> EntryGenres::offered() const
{
    std::vector<std::string> genres = builtIn(m_language);
    for (auto& genre : parseStored(m_store.addedGenres(m_language)))
        genres.push_back(std::move(genre));
    return genres;
}

bool EntryGenres::remember(const std::string& genre)
{
    // A blank genre counts as stored and the settings are not written.
    if (trimmed(genre).empty())
        return true;
    // Confirming twice with an empty title must not store the genre twice.
    const auto known = offered();
    if (std::any_of(known.begin(), known.end(),
                    [&](const std::string& g) { return model::text::equalsNoCase(g, genre); }))
        return true;
    const std::string stored = m_store.addedGenres(m_language);
    // The first added genre is stored alone and later ones are joined with a comma, so parseStored
    // reads them back in order.
    return m_store.setAddedGenres(m_language, stored.empty() ? genre : stored + "," + genre);
}

} // namespace qb::features
