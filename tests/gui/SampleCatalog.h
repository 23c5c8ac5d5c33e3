/*
 * Test data for GUI tests: whole-file byte reading and writing, plus a catalog whose icons are
 * decoded from a stored image-list stream, with the raw stream kept beside them. The catalog also
 * has one disc with a small tree and one list with a single row.
 */
#pragma once

#include "model/Catalog.h"
#include "storage/ArchiveReader.h"
#include "storage/ImageListStream.h"

#include <QFile>
#include <QString>
#include <vector>

namespace qb::guitest {

// Returns an empty vector when the file cannot be opened, so a missing fixture reads the same as
// an empty one.
inline std::vector<std::uint8_t> readBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return {data.begin(), data.end()};
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // True only when the open succeeds and the count written equals the whole array; a short write
    // gives false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A catalog as another writer left it: the icon stream of a Windows image
// list (three 32x32 icons), two disc collections with a disc, and a list.
inline model::Catalog catalogWithStoredIcons()
{
    const std::vector<std::uint8_t> stream =
        readBytes(QStringLiteral(QB_FIXTURES) + QStringLiteral("/imagelist/il_3.bin"));
    storage::ArchiveReader in(stream);
    // The at() calls below throw std::out_of_range if fewer than three icons were decoded, rather
    // than reading past the end.
    const std::vector<model::Icon> icons = storage::readImageList(in);

    model::Catalog catalog;
    catalog.addDiscCollection("Programs", icons.at(0));
    catalog.addDiscCollection("Audio", icons.at(1));
    catalog.addOther("Books", icons.at(2));
    // The undecoded stream is kept as well, so a test can compare what gets written back against
    // these exact bytes.
    catalog.iconStream = stream;

    model::Disc disc;
    disc.setName("Utilities 1");
    const auto folder = disc.tree.append(model::DiscTree::None, "Tools", 0, 1);
    // The handle returned for the folder is the parent of the file, so the tree is two levels
    // deep.
    disc.tree.append(folder, "readme.txt", 2, 2);
    disc.tree.finish();
    catalog.collection(0).discs.push_back(std::move(disc));

    model::EntryList list("Novels");
    for (const char* header : {"Title", "Language", "Genre", "Comments", "Status"})
        list.insertColumn(99, {0, 90, header, false});
    model::EntryRow& row = list.appendRow();
    // Five texts, one for each of the five columns inserted above.
    row.texts = {"Emma", "English", "Novel", "", ""};
    catalog.other().lists.push_back(std::move(list));
    return catalog;
}

} // namespace qb::guitest
