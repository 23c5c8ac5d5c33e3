/*
 * Supplies the program's bundled pictures as icons and images. Each function that reads the bundle
 * first registers it through ensureArtworkLoaded, then builds paths under :/icons or :/categories;
 * renderPicture turns any picture file into an image bounded by a square.
 */
#include "toolkit/Artwork.h"

#include "toolkit/IconImage.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

// Q_INIT_RESOURCE must be used outside any namespace, hence this global helper.
static void initArtworkResource()
{
    Q_INIT_RESOURCE(quillerbrooke);
}

namespace qb::toolkit {

namespace {
const QString CategoryFolder = QStringLiteral(":/categories");
}

void ensureArtworkLoaded()
{
    // A function-local static makes the registration run once, even when several threads arrive
    // here first.
    static const bool loaded = (initArtworkResource(), true);
    (void)loaded;
}

QIcon ownIcon(const QString& name)
{
    ensureArtworkLoaded();
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(name));
}

QIcon themedIcon(const QString& themeName, const QString& own)
{
    return QIcon::fromTheme(themeName, ownIcon(own));
}

QImage renderPicture(const QString& path, int size)
{
    ensureArtworkLoaded();
    // SVG files, matched by suffix in any case, are drawn over the whole transparent square. Other
    // images keep their aspect ratio, so a 64 x 32 picture at size 32 becomes 32 x 16. A null
    // image means the file could not be read.
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        QSvgRenderer renderer(path);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!renderer.isValid())
            return {};
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    QImage image(path);
    if (image.isNull())
        return image;
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString ownIconSetName()
{
    return QObject::tr("Quillerbrooke icons");
}

QStringList ownIconSet()
{
    ensureArtworkLoaded();
    QStringList paths;
    const QDir folder(CategoryFolder);
    for (const QString& name : folder.entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

model::Icon ownCategoryIcon(const QString& name)
{
    return fromImage(renderPicture(QStringLiteral("%1/%2.svg").arg(CategoryFolder, name), model::Icon::Size));
}

} // namespace qb::toolkit
