#pragma once

#include "model/Icon.h"

#include <QColor>
#include <QImage>

namespace qb::toolkit {

// The colour that stored icons are flattened onto: the category bar's
// background, so that soft edges look right where the icons are shown.
inline const QColor IconBackground{0x80, 0x80, 0x80};

// A stored icon as a 32x32 image whose masked pixels are fully transparent.
QImage toImage(const model::Icon& icon);

// Any picture as a stored icon: scaled into 32x32 keeping its shape, drawn
// on the background colour; pixels that stay mostly transparent are masked.
model::Icon fromImage(const QImage& image, const QColor& background = IconBackground);

} // namespace qb::toolkit
