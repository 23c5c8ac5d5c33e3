#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::features {

// One file or folder found. Texts are UTF-8, decoded as the views show them.
struct DiscSearchHit
{
    int collection = 0;     // category position of the disc collection
    int disc = 0;           // the disc's position in its collection
    std::int32_t depth = 0; // with position, the item key of the node
    std::int32_t position = 0;
    std::string name;
    bool folder = false; // the node has a folder image
    std::string path;    // ancestors, each followed by "\"; the node itself too when it has children
    // A hit inside the node's stored text: the line of a description (line
    // from 1), or the path of a member of an archive listing (line 0).
    // Empty for a hit on names and comments.
    std::string textMatch{};
    int textLine = 0;

    bool operator==(const DiscSearchHit&) const = default;
};

// One entry of an "Other" list found.
struct EntrySearchHit
{
    int list = 0; // the list's position in the "Other" collection
    int row = 0;
    std::string title;
    std::string listName;

    bool operator==(const EntrySearchHit&) const = default;
};

// A disc hit as a result window lists it: with the disc's tab text and
// its collection's name as the category bar showed them at the search.
struct ShownDiscHit
{
    DiscSearchHit hit;
    std::string discName;
    std::string categoryName;
};

struct SearchResult
{
    std::vector<DiscSearchHit> discHits;
    std::vector<EntrySearchHit> entryHits;
    bool cancelled = false;
    // Text hits are there, but the index of the texts was still being built.
    bool textIncomplete = false;
};

} // namespace qb::features
