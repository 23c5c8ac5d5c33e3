#include "storage/RecordCodec.h"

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
    for (DiscTree::Index i = 0; i < tree.size(); ++i) {
        const DiscTree::Node& n = tree.node(i);
        out.writeText(tree.name(i));
        out.writeI32(n.image);
        out.writeI32(n.selectedImage);
        out.writeI32(n.childCount);
    }
}

void readTree(ArchiveReader& in, std::int32_t topLevelCount, DiscTree& tree)
{
    if (topLevelCount < 0)
        throw ReadError("negative top-level count", in.position());
    in.requireItems(static_cast<std::uint64_t>(topLevelCount), MinTreeItemBytes, "disc tree");

    // Each open level remembers its node and how many children it still owes.
    struct Open
    {
        DiscTree::Index node;
        std::int64_t pending;
    };
    std::vector<Open> stack;
    std::int64_t topLevelPending = topLevelCount;
    while (topLevelPending > 0 || !stack.empty()) {
        if (!stack.empty() && stack.back().pending == 0) {
            stack.pop_back();
            continue;
        }
        const std::size_t at = in.position();
        const std::string_view text = in.readTextView();
        const std::int32_t image = in.readI32();
        const std::int32_t selectedImage = in.readI32();
        const std::int32_t children = in.readI32();
        if (children < 0)
            throw ReadError("negative child count in disc tree", at);
        in.requireItems(static_cast<std::uint64_t>(children), MinTreeItemBytes, "disc tree");

        DiscTree::Index parent = DiscTree::None;
        if (stack.empty())
            --topLevelPending;
        else {
            parent = stack.back().node;
            --stack.back().pending;
        }
        const DiscTree::Index node = tree.append(parent, text, image, selectedImage);
        if (children > 0) {
            // A deeper tree is damage, and would hurt every recursive view of it.
            if (stack.size() + 1 >= static_cast<std::size_t>(DiscTree::MaxDepth))
                throw ReadError("disc tree deeper than " + std::to_string(DiscTree::MaxDepth) + " levels",
                                at);
            stack.push_back({node, children});
        }
    }
    tree.finish();
}

void writeEntryList(ArchiveWriter& out, const EntryList& list)
{
    const auto& columns = list.columns();
    for (const auto& column : columns) {
        out.writeI32(column.format);
        out.writeI32(column.width);
        out.writeText(column.header.substr(0, EntryList::MaxHeaderLength));
    }
    out.writeI32(-1);
    out.writeU32(static_cast<std::uint32_t>(list.rows().size()));
    for (const auto& row : list.rows()) {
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
