#include "views/DiscText.h"

#include <QCoreApplication>
#include <array>
#include <span>

namespace qb::views {
namespace {

constexpr std::int32_t FolderImage = 1;
constexpr std::int32_t FileImage = 3;

// Described files: descriptions, archives and MP3 files.
constexpr std::array<const char*, 13> DetailEndings = {".txt", ".nfo", ".diz", ".!!!", ".lst", ".rar", ".lha",
                                                       ".lzh", ".zip", ".arj", ".cab", ".mp3", ".me"};

bool isDetailEnding(QStringView ending)
{
    for (const char* known : DetailEndings)
        if (ending.compare(QLatin1StringView(known), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

// Read from the tree's records alone: every disc page counts its figures
// when it is made, and the links of a loaded tree are built only when the
// tree is walked. A record is the name with its length in front (one byte
// below 0xFF, else 0xFF and 16 bits, else 0xFF 0xFFFF and 32 bits), then
// image, selected image and child count as little-endian 32-bit values.
DiscFigures countFigures(const model::DiscTree& tree)
{
    const std::span<const std::uint8_t> records = tree.records();
    const std::uint8_t* p = records.data();
    const auto u32 = [](const std::uint8_t* q) {
        return static_cast<std::uint32_t>(q[0]) | (static_cast<std::uint32_t>(q[1]) << 8) |
               (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[3]) << 24);
    };
    DiscFigures figures;
    for (std::int32_t i = 0; i < tree.size(); ++i) {
        std::size_t length = p[0];
        std::size_t head = 1;
        if (length == 0xFF) {
            length = static_cast<std::size_t>(p[1]) | (static_cast<std::size_t>(p[2]) << 8);
            head = 3;
            if (length == 0xFFFF) {
                length = u32(p + 3);
                head = 7;
            }
        }
        const std::uint8_t* fields = p + head + length;
        const auto image = static_cast<std::int32_t>(u32(fields));
        const auto selectedImage = static_cast<std::int32_t>(u32(fields + 4));
        if (image == FolderImage && selectedImage == FolderImage)
            ++figures.folders;
        else if (image == FileImage && selectedImage == FileImage)
            ++figures.files;
        p = fields + 12;
    }
    return figures;
}

QString discText(const DiscFigures& figures, const QString& comment)
{
    return QCoreApplication::translate("CDiscTreePage", "\nFolders : %1\n\nFiles : %2\n\nCD Comments:\n\n%3")
        .arg(QString::number(figures.folders), QString::number(figures.files), comment);
}

QString statisticsTip(const DiscFigures& figures, const QString& comment)
{
    return QCoreApplication::translate(
               "CDiscTreePage",
               "-- Statistics --\nFolders : %1\nFiles : %2\n---------------\nCD Comments:\n\n%3")
        .arg(QString::number(figures.folders), QString::number(figures.files), comment);
}

QString itemInfoText(const QString& discText, const std::optional<QString>& fileComment)
{
    const QString middle = fileComment ? QCoreApplication::translate("CDiscTreePage", "\nFile comment: ") +
                                             *fileComment + QLatin1Char('\n')
                                       : QStringLiteral(" \n");
    return discText + QLatin1Char('\n') + middle + QLatin1Char('\n');
}

bool hasDetailEnding(QStringView name)
{
    return (name.size() >= 4 && isDetailEnding(name.right(4))) ||
           (name.size() >= 3 && name.right(3).compare(QLatin1StringView(".me"), Qt::CaseInsensitive) == 0);
}

bool hasDetailExtension(QStringView name)
{
    const auto dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && isDetailEnding(name.mid(dot));
}

} // namespace qb::views
