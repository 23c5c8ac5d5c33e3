/*
 * Encodes and decodes the stored records field by field in a fixed order, each reader mirroring
 * its writer, and builds the disc-tree and entry-list encodings on top of them. A tree is stored
 * as flat pre-order records, each carrying its own child count. skimTree walks those records once
 * with a stack of pending counts to check and measure them. readTree or borrowTree then wrap the
 * checked byte range in a DiscTree without parsing it again. An entry list is stored as its
 * columns ended by a -1 format, then a row count, then each row's texts and value.
 */
#include "storage/RecordCodec.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

namespace qb::storage {

using model::CFileComment;
using model::CFileObject;
using model::CTreeItem;
using model::DiscTree;
using model::EntryList;

namespace {
// The smallest stored tree record: empty text, three int32.
constexpr std::size_t MinTreeItemBytes = 13;
} // namespace

// The field order here (text, image, selected image, child count) must match readTreeItem and the
// four reads in skimTree.
void writeTreeItem(ArchiveWriter& out, const CTreeItem& item)
{
    out.writeText(item.text);
    out.writeI32(item.image);
    out.writeI32(item.selectedImage);
    out.writeI32(item.children);
}

CTreeItem readTreeItem(ArchiveReader& in)
{
    CTreeItem item;
    item.text = in.readText();
    item.image = in.readI32();
    item.selectedImage = in.readI32();
    item.children = in.readI32();
    return item;
}

void writeFileObject(ArchiveWriter& out, const CFileObject& object)
{
    out.writeText(object.key);
    out.writeText(object.fileName);
    // The count is stored as unsigned 32 bits and cast back on read, so any int32 value, negative
    // ones included, comes back with the same bit pattern.
    out.writeU32(static_cast<std::uint32_t>(object.lineCount));
    out.writeStringArray(object.lines);
}

CFileObject readFileObject(ArchiveReader& in)
{
    CFileObject object;
    object.key = in.readText();
    object.fileName = in.readText();
    object.lineCount = static_cast<std::int32_t>(in.readU32());
    object.lines = in.readStringArray();
    return object;
}

void writeFileComment(ArchiveWriter& out, const CFileComment& comment)
{
    out.writeI32(comment.depth);
    out.writeI32(comment.position);
    out.writeText(comment.text);
}

CFileComment readFileComment(ArchiveReader& in)
{
    CFileComment comment;
    comment.depth = in.readI32();
    comment.position = in.readI32();
    comment.text = in.readText();
    return comment;
}

void writeTree(ArchiveWriter& out, const DiscTree& tree)
{
    // Nothing is encoded here: the tree's records are handed to out as they are.
    out.writeBorrowed(tree.records());
}

TreeExtent skimTree(ArchiveReader& in, std::int32_t topLevelCount)
{
    if (topLevelCount < 0)
        throw ReadError("negative top-level count", in.position());
    // Fails early when the stream cannot hold topLevelCount records of even the smallest size,
    // before any loop runs on a damaged count.
    in.requireItems(static_cast<std::uint64_t>(topLevelCount), MinTreeItemBytes, "disc tree");

    // Each open level owes this many children still; the top level is the
    // first entry.
    std::vector<std::int64_t> pending{topLevelCount};
    pending.reserve(64);
    TreeExtent extent;
    extent.start = in.position();
    std::int64_t nodes = 0;
    // Example: with topLevelCount 2 and a first item with 3 children, pending goes [2], then [1],
    // then [1,3]. The next three records use up the 3, the zero is popped, and the record after
    // them is the second top-level item.
    while (!pending.empty()) {
        if (pending.back() == 0) {
            pending.pop_back();
            continue;
        }
        const std::size_t at = in.position();
        (void)in.readTextView();
        in.readU32(); // image
        in.readU32(); // selected image
        const std::int32_t children = in.readI32();
        if (children < 0)
            throw ReadError("negative child count in disc tree", at);
        in.requireItems(static_cast<std::uint64_t>(children), MinTreeItemBytes, "disc tree");
        // The parent's slot is used up before its children are pushed, so the counts stay in
        // pre-order.
        --pending.back();
        // nodes is 64-bit, so this check fires before nodeCount could overflow int32; the byte
        // range must also fit in 32 bits.
        if (++nodes > std::numeric_limits<std::int32_t>::max() || in.position() - extent.start > UINT32_MAX)
            throw ReadError("disc tree too large", at);
        if (children > 0) {
            // A deeper tree is damage, and would hurt every recursive view of it.
            if (pending.size() >= static_cast<std::size_t>(DiscTree::MaxDepth))
                throw ReadError("disc tree deeper than " + std::to_string(DiscTree::MaxDepth) + " levels",
                                at);
            pending.push_back(children);
            // The top level counts as 0, so a flat list leaves maxDepth at 0, and the check above
            // keeps it below DiscTree::MaxDepth.
            extent.maxDepth = std::max(extent.maxDepth, static_cast<std::int32_t>(pending.size()) - 1);
        }
    }
    extent.end = in.position();
    extent.nodeCount = static_cast<std::int32_t>(nodes);
    extent.topLevelCount = topLevelCount;
    return extent;
}

DiscTree borrowTree(const TreeExtent& extent, std::shared_ptr<const void> owner,
                    std::span<const std::uint8_t> bytes)
{
    // The extent's offsets are reader positions, so bytes must be the very buffer the reader ran
    // over, indexed from its start.
    return DiscTree::borrow({std::move(owner), bytes.subspan(extent.start, extent.end - extent.start),
                             extent.nodeCount, extent.topLevelCount, extent.maxDepth});
}

void readTree(ArchiveReader& in, std::int32_t topLevelCount, DiscTree& tree)
{
    const TreeExtent extent = skimTree(in, topLevelCount);
    // The skim already checked these bytes, so the reader goes back over them only to copy them.
    in.seek(extent.start);
    const auto records = in.readBytes(extent.end - extent.start);
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(records.begin(), records.end());
    // The span is taken before the shared_ptr is moved; the move leaves the vector where it is, so
    // the span stays valid.
    const std::span<const std::uint8_t> bytes(*copy);
    // tree is assigned only after the skim and the copy have both succeeded, so a ReadError leaves
    // the old tree in place.
    tree = DiscTree::borrow({std::move(copy), bytes, extent.nodeCount, topLevelCount, extent.maxDepth});
}

void writeEntryList(ArchiveWriter& out, const EntryList& list)
{
    const auto& columns = list.columns();
    for (const auto& column : columns) {
        out.writeI32(column.format);
        out.writeI32(column.width);
        // Headers longer than EntryList::MaxHeaderLength are cut on write.
        out.writeText(column.header.substr(0, EntryList::MaxHeaderLength));
    }
    // readEntryList stops at the first negative format it meets.
    out.writeI32(-1);
    out.writeU32(static_cast<std::uint32_t>(list.rows().size()));
    for (const auto& row : list.rows()) {
        // Short rows are padded with empty texts and extra texts are dropped, so every stored row
        // has exactly one text per column.
        for (std::size_t c = 0; c < columns.size(); ++c)
            out.writeText(c < row.texts.size() ? row.texts[c] : std::string());
        out.writeI32(row.value);
    }
}

bool readEntryList(ArchiveReader& in, EntryList& list)
{
    try {
        for (;;) {
            const std::int32_t format = in.readI32();
            if (format < 0)
                break;
            model::EntryColumn column;
            column.format = format;
            column.width = in.readI32();
            column.header = in.readText();
            list.insertColumn(list.columns().size(), std::move(column));
        }
        const std::uint32_t rowCount = in.readU32();
        const std::size_t columnCount = list.columns().size();
        // Every row takes at least one byte per text and four for its value.
        in.requireItems(rowCount, columnCount + 4, "entry list rows");
        for (std::uint32_t r = 0; r < rowCount; ++r) {
            model::EntryRow& row = list.appendRow();
            for (std::size_t c = 0; c < columnCount; ++c)
                row.texts[c] = in.readText();
            row.value = in.readI32();
        }
        return true;
    } catch (const ReadError&) {
        return false;
    }
}

} // namespace qb::storage
