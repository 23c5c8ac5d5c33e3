#pragma once

#include "model/DiscTree.h"
#include "model/EntryList.h"
#include "model/Records.h"
#include "storage/ArchiveReader.h"
#include "storage/ArchiveWriter.h"

namespace qb::storage {

// The stored records and the tree and entry-list encodings built on them.

void writeTreeItem(ArchiveWriter& out, const model::CTreeItem& item);
model::CTreeItem readTreeItem(ArchiveReader& in);

void writeFileObject(ArchiveWriter& out, const model::CFileObject& object);
model::CFileObject readFileObject(ArchiveReader& in);

void writeFileComment(ArchiveWriter& out, const model::CFileComment& comment);
model::CFileComment readFileComment(ArchiveReader& in);

// Writes every top-level subtree of the tree in pre-order; the caller writes
// the top-level count in front of it where the layout wants one.
void writeTree(ArchiveWriter& out, const model::DiscTree& tree);
// Reads topLevelCount subtrees and appends them to tree (which is finished
// afterwards). Iterative, so a hostile depth cannot exhaust the stack.
void readTree(ArchiveReader& in, std::int32_t topLevelCount, model::DiscTree& tree);

void writeEntryList(ArchiveWriter& out, const model::EntryList& list);
// Returns false when the stream ends early or is malformed; the columns and
// rows read until then stay in list.
bool readEntryList(ArchiveReader& in, model::EntryList& list);

} // namespace qb::storage
