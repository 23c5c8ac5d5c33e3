#pragma once

#include "model/DiscTree.h"
#include "model/EntryList.h"
#include "model/Records.h"
#include "storage/ArchiveReader.h"
#include "storage/ArchiveWriter.h"

#include <memory>
#include <span>

namespace qb::storage {

// The stored records and the tree and entry-list encodings built on them.

void writeTreeItem(ArchiveWriter& out, const model::CTreeItem& item);
model::CTreeItem readTreeItem(ArchiveReader& in);

void writeFileObject(ArchiveWriter& out, const model::CFileObject& object);
model::CFileObject readFileObject(ArchiveReader& in);

void writeFileComment(ArchiveWriter& out, const model::CFileComment& comment);
model::CFileComment readFileComment(ArchiveReader& in);

// Writes every top-level subtree of the tree in pre-order; the caller writes
// the top-level count in front of it where the layout wants one. The tree's
// records are borrowed by out: the tree must outlive it unchanged.
void writeTree(ArchiveWriter& out, const model::DiscTree& tree);
// Reads topLevelCount subtrees into tree (replacing what it held).
// Iterative, so a hostile depth cannot exhaust the stack.
void readTree(ArchiveReader& in, std::int32_t topLevelCount, model::DiscTree& tree);

// Where a tree's records lie in the bytes read, and what they hold.
struct TreeExtent
{
    std::size_t start = 0;
    std::size_t end = 0;
    std::int32_t nodeCount = 0;
    std::int32_t topLevelCount = 0;
    std::int32_t maxDepth = 0;
};
// Checks topLevelCount subtrees of records from the reader's position as
// readTree does, and moves past them without building anything.
TreeExtent skimTree(ArchiveReader& in, std::int32_t topLevelCount);
// A tree over records that skimTree checked in bytes, which owner keeps alive.
model::DiscTree borrowTree(const TreeExtent& extent, std::shared_ptr<const void> owner,
                           std::span<const std::uint8_t> bytes);

void writeEntryList(ArchiveWriter& out, const model::EntryList& list);
// Returns false when the stream ends early or is malformed; the columns and
// rows read until then stay in list.
bool readEntryList(ArchiveReader& in, model::EntryList& list);

} // namespace qb::storage
