#include "views/DiscText.h"

#include <QCoreApplication>
#include <array>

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

DiscFigures countFigures(const model::DiscTree& tree)
{
    DiscFigures figures;
    for (model::DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& node = tree.node(i);
        if (node.image == FolderImage && node.selectedImage == FolderImage)
            ++figures.folders;
        else if (node.image == FileImage && node.selectedImage == FileImage)
            ++figures.files;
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
