#pragma once

#include "model/Icon.h"
#include "storage/ArchiveReader.h"
#include "storage/ArchiveWriter.h"

#include <vector>

namespace qb::storage {

// The image-list stream that holds the category icons at the head of a
// catalog file: a 28-byte list header, then a colour bitmap and a 1-bpp mask
// bitmap, each a complete BMP file whose picture is a grid of 32x32 slots.

// Reads one stream starting at in.position() and leaves the reader just after
// it. The grid shape and colour depth come from the bitmap headers (24 and
// 32 bpp, also 16 bpp and palette depths of 1, 4 and 8); the bitmaps' file
// sizes are not trusted. Masked pixels come back transparent with colour 0.
// Throws ReadError (EndOfDataError when the data runs out) on a malformed
// stream; every size is checked against the bytes that remain before use.
std::vector<model::Icon> readImageList(ArchiveReader& in);

// Writes the stream for these icons in the layout the catalog has always
// used: 24-bit colour with mask, growth 30, capacity and grid as the list
// would have after adding the icons one by one. Transparent pixels are
// stored as black with the mask bit set. Throws WriteError when there are
// more icons than the stream can count.
void writeImageList(ArchiveWriter& out, const std::vector<model::Icon>& icons);

} // namespace qb::storage
