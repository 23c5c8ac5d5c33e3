#pragma once

#include "model/ItemKey.h"

#include <cstddef>
#include <limits>

namespace qb::document {

// What a change to the open catalog touched. Views read the catalog again
// for the parts a change names and leave the rest alone.
enum class ChangeKind
{
    CatalogReplaced,     // new or opened catalog: everything is new
    FileStateChanged,    // path, title, has-file or changed flag
    CategoryAdded,       // category, collection (when a disc collection)
    CategoryRemoved,     // category, collection (when a disc collection)
    CategoryRenamed,     // category
    CategoryIconChanged, // category
    DiscAdded,           // collection, disc
    DiscRemoved,         // collection, disc (later discs moved down by one)
    DiscRenamed,         // collection, disc
    DiscMoved,           // collection, disc -> targetCollection, targetDisc
    DiscRescanned,       // collection, disc (tree, name, comments replaced)
    DiscCommentChanged,  // collection, disc
    FileCommentChanged,  // collection, disc, key
    FileDetailsChanged,  // collection, disc, key (stored MP3 data corrected)
    EntryListsChanged,   // list (npos: any or all lists of the "Other" category)
    DebtorsChanged,      // debtor (npos: any or all)
};

struct Change
{
    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

    ChangeKind kind = ChangeKind::CatalogReplaced;
    std::size_t category = npos;   // position in the category bar
    std::size_t collection = npos; // disc collection number
    std::size_t disc = npos;
    std::size_t targetCollection = npos;
    std::size_t targetDisc = npos;
    model::ItemKey key;
    std::size_t list = npos;
    std::size_t debtor = npos;

    static Change of(ChangeKind kind)
    {
        Change change;
        change.kind = kind;
        return change;
    }
    static Change ofCategory(ChangeKind kind, std::size_t category, std::size_t collection = npos)
    {
        Change change = of(kind);
        change.category = category;
        change.collection = collection;
        return change;
    }
    static Change ofDisc(ChangeKind kind, std::size_t collection, std::size_t disc, model::ItemKey key = {})
    {
        Change change = of(kind);
        change.collection = collection;
        change.disc = disc;
        change.key = key;
        return change;
    }
};

// Told of every change the document makes, after it is made, on the thread
// that made it.
class DocumentObserver
{
public:
    virtual ~DocumentObserver() = default;
    virtual void documentChanged(const Change& change) = 0;
};

} // namespace qb::document
