#pragma once

#include "model/Icon.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QStringList>

namespace qb::toolkit {

// The program's own artwork is compiled in; call this once before using it
// (the resources live in a static library).
void ensureArtworkLoaded();

// An icon from the user's freedesktop icon theme, or our own picture
// ":/icons/<own>.svg" when the theme has none.
QIcon themedIcon(const QString& themeName, const QString& own);
QIcon ownIcon(const QString& name);

// Renders a picture file (SVG or any image format Qt reads) to size x size.
QImage renderPicture(const QString& path, int size);

// The program's own category pictures, the icon picker's default source.
QString ownIconSetName();
QStringList ownIconSet();

// A picture of the icon set as a stored icon.
model::Icon ownCategoryIcon(const QString& name);

} // namespace qb::toolkit
