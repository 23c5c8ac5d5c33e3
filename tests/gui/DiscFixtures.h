#pragma once

#include "model/DiscTree.h"
#include "storage/ZipArchive.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <filesystem>
#include <string_view>

namespace qb::guitest {

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An MP3 file: three MPEG-1 layer III frames (128 kbit/s, 44100 Hz, joint
// stereo) and an ID3 version 1 tag.
inline QByteArray mp3Bytes(const QByteArray& title, const QByteArray& artist)
{
    QByteArray bytes;
    for (int frame = 0; frame < 3; ++frame) {
        bytes.append("\xFF\xFB\x90\x64", 4);
        bytes.append(QByteArray(413, '\0'));
    }
    QByteArray tag("TAG");
    const auto field = [&tag](QByteArray value, int size) {
        value.resize(size, '\0');
        tag += value;
    };
    field(title, 30);
    field(artist, 30);
    field("Album", 30);
    field("1999", 4);
    field("Nice", 30);
    tag.append(char(17)); // Rock
    return bytes + tag;
}

// A folder to scan: descriptions, an archive, two MP3 files and a plain
// file, in two subfolders and at the top.
inline void makeSampleDisc(const QString& root)
{
    writeFile(root + QStringLiteral("/docs/readme.txt"), "Hello\r\nWorld\r\n");
    writeFile(root + QStringLiteral("/docs/notes.nfo"), "Release notes\n");
    writeFile(root + QStringLiteral("/music/one.mp3"), mp3Bytes("First", "Band"));
    writeFile(root + QStringLiteral("/music/two.mp3"), mp3Bytes("Second", "Band"));
    writeFile(root + QStringLiteral("/plain.bin"), QByteArray(100, 'x'));

    const QString parts = root + QStringLiteral("/../zip-parts");
    writeFile(parts + QStringLiteral("/alpha.txt"), "12345");
    writeFile(parts + QStringLiteral("/beta.dat"), QByteArray(1234, 'b'));
    writeFile(parts + QStringLiteral("/gamma.dat"), QByteArray(200, 'g'));
    storage::ZipArchive zip;
    zip.open(std::filesystem::path((root + QStringLiteral("/pack.zip")).toStdString()),
             storage::ZipArchive::Mode::Create);
    for (const char* name : {"alpha.txt", "beta.dat", "gamma.dat"})
        zip.addFile(std::filesystem::path((parts + QLatin1Char('/') + QLatin1String(name)).toStdString()));
    zip.close();
}

// The first node of the tree with that name, or None.
inline model::DiscTree::Index findNode(const model::DiscTree& tree, std::string_view name)
{
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i)
        if (tree.name(i) == name)
            return i;
    return model::DiscTree::None;
}

} // namespace qb::guitest
