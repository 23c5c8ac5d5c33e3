#pragma once

#include "storage/StoredDetails.h"
#include "storage/TextEncoding.h"

// What the window reads of a file's stored description (the viewer to use,
// MP3 fields, archive listing lines, the text encodings of the viewer),
// under the document's names, so that window code needs no storage header.
namespace qb::document {

using storage::ArchiveListingRow;
using storage::DetailsOutcome;
using storage::DetailsViewer;
using storage::kMp3FieldCount;
using storage::Mp3Fields;
using storage::splitArchiveLine;
using storage::splitMp3Line;
using storage::StoredDetails;
using storage::viewerFor;

namespace encoding = storage::encoding;

} // namespace qb::document
