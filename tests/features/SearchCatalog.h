#pragma once

// One small catalog for the search tests of the core, the command line and
// the window, and the description member of its first disc.

#include "model/Catalog.h"
#include "model/Records.h"
#include "storage/ArchiveWriter.h"
#include "storage/RecordCodec.h"

#include <cstdint>
#include <vector>

namespace qb::test {

// Collection 0 "Software", disc 0 "Disc A" (comment "Key disc"):
//   0 Docs\            3 keys (empty folder)   6 dup.mp3
//   1 KeyNotes\        4 mykey.txt (comment)   7 Ärger key.doc
//   2 inner.txt        5 song.mp3              8 Жук.txt   9 "\xC4rgerlich.txt" (CP1252)
// Collection 0, disc 1 "Disc B": 0 ANOTHER KEY
// Collection 1 "Music", disc 0 "Tunes": 0 Keyboard.wav
// "Other": "Books" (Title, Language, Genre, Comments, Status) and "Games"
// (Title, Language, Genre).
inline model::Catalog makeSearchCatalog()
{
    using model::DiscTree;
    model::Catalog catalog;
    catalog.addDiscCollection("Software");
    catalog.addDiscCollection("Music");
    catalog.addOther("Other");

    model::Disc a;
    a.setName("Disc A");
    a.comment = "Key disc";
    auto& t = a.tree;
    const auto docs = t.append(DiscTree::None, "Docs", 1, 1);
    const auto notes = t.append(docs, "KeyNotes", 1, 1);
    t.append(notes, "inner.txt", 3, 3);
    t.append(docs, "keys", 2, 2);
    t.append(docs, "mykey.txt", 3, 3);
    t.append(docs, "song.mp3", 3, 3);
    t.append(DiscTree::None, "dup.mp3", 3, 3);
    t.append(DiscTree::None, "\xC3\x84rger key.doc", 3, 3);
    t.append(DiscTree::None, "\xD0\x96\xD1\x83\xD0\xBA.txt", 3, 3);
    t.append(DiscTree::None, "\xC4rgerlich.txt", 3, 3);
    t.finish();
    a.fileComments.push_back({1, 4, "the KEY file"});
    catalog.collection(0).discs.push_back(std::move(a));

    model::Disc b;
    b.setName("Disc B");
    b.tree.append(DiscTree::None, "ANOTHER KEY", 3, 3);
    b.tree.finish();
    catalog.collection(0).discs.push_back(std::move(b));

    model::Disc tunes;
    tunes.setName("Tunes");
    tunes.tree.append(DiscTree::None, "Keyboard.wav", 3, 3);
    tunes.tree.finish();
    catalog.collection(1).discs.push_back(std::move(tunes));

    model::EntryList books("Books");
    for (const char* header : {"Title", "Language", "Genre", "Comments", "Status"})
        books.insertColumn(99, {0, 80, header, false});
    books.appendRow().texts = {"Key Largo", "English", "Keystone", "", ""};
    books.appendRow().texts = {"Dune", "English", "SF", "a key book", ""};
    books.appendRow().texts = {"Plain", "", "Novel", "", ""};
    catalog.other().lists.push_back(std::move(books));

    model::EntryList games("Games");
    for (const char* header : {"Title", "Language", "Genre"})
        games.insertColumn(99, {0, 80, header, false});
    games.appendRow().texts = {"Monkey Island", "English", "Adventure"};
    catalog.other().lists.push_back(std::move(games));
    return catalog;
}

// Records of "Disc A": song.mp3 by "Keymaker"; dup.mp3 twice, first by
// "Queen", then by "Keymaker"; a text description of mykey.txt.
inline std::vector<std::uint8_t> searchCatalogMember()
{
    storage::ArchiveWriter out;
    auto add = [&](const char* key, const char* file, std::vector<std::string> lines) {
        model::CFileObject record{key, file, static_cast<std::int32_t>(lines.size()), std::move(lines)};
        storage::writeFileObject(out, record);
    };
    add("[1,4]\n", "mykey.txt", {"Keymaker wrote this"});
    add("[1,5]\n", "song.mp3", {"song.mp3~128~44100~Stereo~Song~Keymaker~Album~2001~~Pop~"});
    add("[0,6]\n", "dup.mp3", {"dup.mp3~128~44100~Stereo~Dup~Queen~Album~1980~~Rock~"});
    add("[0,6]\n", "dup.mp3", {"dup.mp3~128~44100~Stereo~Dup~Keymaker~Album~1980~~Rock~"});
    return out.take();
}

} // namespace qb::test
