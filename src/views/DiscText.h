#pragma once

#include "model/DiscTree.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace qb::views {

// The figures of a disc: items whose image and selected image are both the
// folder image, and both the file image.
struct DiscFigures
{
    std::int64_t folders = 0;
    std::int64_t files = 0;
};

DiscFigures countFigures(const model::DiscTree& tree);

// The text of the info box for the disc, and the same figures as the tree's
// tool tip.
QString discText(const DiscFigures& figures, const QString& comment);
QString statisticsTip(const DiscFigures& figures, const QString& comment);

// The info box for one item: the disc text, then the item's file comment or
// a blank line when it has none.
QString itemInfoText(const QString& discText, const std::optional<QString>& fileComment);

// Whether a double-click on a file of this name asks for its stored details:
// by its last four (or, for ".me", three) characters, letter case ignored.
bool hasDetailEnding(QStringView name);
// Whether the item menu offers "Show detail": by the extension from the
// name's last dot, letter case ignored.
bool hasDetailExtension(QStringView name);

} // namespace qb::views
