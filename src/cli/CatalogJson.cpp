/*
 * Converts a catalog to and from the JSON that the dump and build commands exchange. catalogToJson
 * writes each category in order, with disc collections giving their discs and trees and the other
 * category giving its lists. It also writes the debtors, the icon stream in base64 and the trailer
 * offsets, and keeps any stored text that is not valid UTF-8 as exact hex bytes. Reading runs
 * CatalogJsonParser, whose callbacks convert list rows and tree nodes during parsing into
 * Streamed, keyed by position. catalogFrom then builds the catalog from the document, placing the
 * streamed pieces first. Shape and range errors throw std::runtime_error naming the field.
 */
#include "cli/CatalogJson.h"

#include "cli/CatalogJsonParser.h"
#include "model/Text.h"
#include "storage/ArchiveReader.h"
#include "storage/ImageListStream.h"

#include <cstring>
#include <istream>
#include <limits>
#include <map>
#include <stdexcept>

namespace qb::cli {

using nlohmann::json;
using nlohmann::ordered_json;
using namespace qb::model;

namespace {

// Catalog JSON nests a few levels; far deeper input is hostile.
constexpr int MaxJsonNesting = 64;

constexpr char HexDigits[] = "0123456789abcdef";
constexpr char Base64Chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Writes two lowercase hex digits per byte, high half first.
std::string toHex(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += HexDigits[c >> 4];
        out += HexDigits[c & 15];
    }
    return out;
}

int hexValue(char c)
{
    const int value = text::hexDigit(c);
    if (value < 0)
        throw std::runtime_error("bad hex digit in \"bytes\"");
    return value;
}

// Reverses toHex, so "a7" gives the byte 167. An odd length or a non-hex digit throws, ending the
// whole read.
std::string fromHex(const std::string& hex)
{
    if (hex.size() % 2 != 0)
        throw std::runtime_error("odd number of hex digits in \"bytes\"");
    std::string out;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        out += static_cast<char>(hexValue(hex[i]) * 16 + hexValue(hex[i + 1]));
    return out;
}

// Packs each group of three bytes into a 24-bit number and writes four 6-bit indices. A last group
// of one or two bytes gets '=' for each missing byte, so 4 bytes give 8 characters ending in "==".
std::string toBase64(const std::vector<std::uint8_t>& data)
{
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::uint32_t n = (std::uint32_t{data[i]} << 16) |
                                (i + 1 < data.size() ? std::uint32_t{data[i + 1]} << 8 : 0) |
                                (i + 2 < data.size() ? std::uint32_t{data[i + 2]} : 0);
        out += Base64Chars[(n >> 18) & 63];
        out += Base64Chars[(n >> 12) & 63];
        out += i + 1 < data.size() ? Base64Chars[(n >> 6) & 63] : '=';
        out += i + 2 < data.size() ? Base64Chars[n & 63] : '=';
    }
    return out;
}

// Adds six bits per character and emits a byte whenever eight have gathered, so four characters
// give three bytes. The first '=' ends the input, and leftover bits under eight are dropped: two
// characters before "==" make 12 bits, giving one byte.
std::vector<std::uint8_t> fromBase64(const std::string& text)
{
    std::vector<std::uint8_t> out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        if (c == '=')
            break;
        const char* p = std::strchr(Base64Chars, c);
        // strchr also finds the table's terminating NUL, so a NUL character in the text has to be
        // rejected explicitly.
        if (!p || c == '\0')
            throw std::runtime_error("bad base64 in \"iconStream\"");
        // Bits shifted out of the 32-bit buffer are never needed, because each byte is taken from
        // at most its lowest 13 bits.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(p - Base64Chars);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    return out;
}

ordered_json textJson(std::string_view stored)
{
    // Valid UTF-8 stays a plain JSON string. Other bytes become an object with "bytes" in hex and
    // "text" as a UTF-8 rendering. textFrom reads back only "bytes", so the stored bytes return
    // exactly and "text" serves people reading the dump.
    if (text::isValidUtf8(stored))
        return std::string(stored);
    return ordered_json{{"bytes", toHex(stored)}, {"text", text::toUtf8(stored)}};
}

std::string textFrom(const json& j)
{
    if (j.is_string())
        return j.get<std::string>();
    if (j.is_object() && j.contains("bytes"))
        return fromHex(j.at("bytes").get<std::string>());
    // The type only: the value itself may be huge or nested without end.
    throw std::runtime_error(std::string("text expected, got ") + j.type_name());
}

// A whole number that a stored 32-bit field can hold; anything else (a
// fraction, 1e300, 2^31, 2^64) would wrap or be undefined on the way in.
std::int32_t int32From(const json& j, const char* what)
{
    // nlohmann's is_number_integer is also true for unsigned values, and non-negative integers
    // parse as unsigned. So 7 takes the unsigned branch and -7 the signed one, 2147483648 fails
    // the range check, and 1.5 reports its type, "number".
    const bool whole = j.is_number_integer() || j.is_number_unsigned();
    if (whole) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                return static_cast<std::int32_t>(v);
        } else {
            const auto v = j.get<std::int64_t>();
            if (v >= std::numeric_limits<std::int32_t>::min() &&
                v <= std::numeric_limits<std::int32_t>::max())
                return static_cast<std::int32_t>(v);
        }
    }
    throw std::runtime_error(std::string(what) +
                             ": a whole number from -2147483648 to 2147483647 expected, got " +
                             (whole ? "a number out of that range" : std::string(j.type_name())));
}

// A member that holds an array, without copying it (value() would).
const json& arrayField(const json& object, const char* key)
{
    // A missing key reads as this single empty array, so callers can loop over the result whether
    // or not the key exists.
    static const json none = json::array();
    const auto found = object.find(key);
    return found != object.end() ? *found : none;
}

std::int32_t int32Field(const json& object, const char* key, const char* what)
{
    // A missing field reads as 0, while a present one must fit in 32 bits.
    return object.contains(key) ? int32From(object.at(key), what) : 0;
}

ordered_json treeJson(const DiscTree& tree)
{
    ordered_json nodes = ordered_json::array();
    for (DiscTree::Index i = 0; i < tree.size(); ++i) {
        const auto& n = tree.node(i);
        // Each node becomes the compact array [depth, name, image, selectedImage] in the tree's
        // index order. appendNode relies on that order to rebuild parents from depths.
        nodes.push_back(ordered_json::array({n.depth, textJson(tree.name(i)), n.image, n.selectedImage}));
    }
    return nodes;
}

// A disc's tree while its nodes come in: path[d] is the last node of depth d.
struct GrowingTree
{
    DiscTree tree;
    std::vector<DiscTree::Index> path;
};

void appendNode(GrowingTree& growing, const json& n)
{
    auto& path = growing.path;
    const int depth = int32From(n.at(0), "tree node depth");
    // A node may go at most one level below the previous node. With path [A], depth 1 is accepted
    // and depth 2 throws, and depths must also stay under DiscTree::MaxDepth.
    if (depth < 0 || depth > static_cast<int>(path.size()) || depth >= DiscTree::MaxDepth)
        throw std::runtime_error("tree node depth " + std::to_string(depth) + " does not follow its parent");
    // Cutting the path to the new depth closes the deeper branches, so the parent is the last node
    // one level up. Depths 0, 1, 1, 0 give A, then B under A, then C under A, then a new root D,
    // leaving path [D].
    path.resize(static_cast<std::size_t>(depth));
    const DiscTree::Index parent = depth == 0 ? DiscTree::None : path.back();
    path.push_back(growing.tree.append(parent, textFrom(n.at(1)), int32From(n.at(2), "tree node image"),
                                       int32From(n.at(3), "tree node selected image")));
}

ordered_json discJson(const Disc& disc)
{
    ordered_json comments = ordered_json::array();
    for (const auto& c : disc.fileComments)
        comments.push_back(ordered_json::array({c.depth, c.position, textJson(c.text)}));
    return ordered_json{{"name", textJson(disc.name)},
                        {"comment", textJson(disc.comment)},
                        {"fileComments", comments},
                        {"tree", treeJson(disc.tree)}};
}

// Nodes read while the JSON was parsed come first; any left in the document
// follow them.
Disc discFrom(const json& j, GrowingTree* streamed)
{
    Disc disc;
    disc.setName(textFrom(j.at("name")));
    // Only name is required; a missing comment or fileComments array reads as empty.
    disc.comment = textFrom(j.value("comment", json("")));
    for (const auto& c : arrayField(j, "fileComments"))
        disc.fileComments.push_back({int32From(c.at(0), "file comment depth"),
                                     int32From(c.at(1), "file comment position"), textFrom(c.at(2))});
    GrowingTree own;
    // With a streamed tree, the document's own "tree" nodes are appended to it and continue from
    // its path, so parents carry over between the two sources.
    GrowingTree& growing = streamed ? *streamed : own;
    for (const auto& n : arrayField(j, "tree"))
        appendNode(growing, n);
    // finish runs once all nodes are in, whichever source they came from.
    growing.tree.finish();
    disc.tree = std::move(growing.tree);
    return disc;
}

ordered_json listJson(const EntryList& list)
{
    ordered_json columns = ordered_json::array();
    for (const auto& c : list.columns())
        columns.push_back(ordered_json::array({c.format, c.width, textJson(c.header)}));
    ordered_json rows = ordered_json::array();
    for (const auto& r : list.rows()) {
        ordered_json texts = ordered_json::array();
        for (const auto& t : r.texts)
            texts.push_back(textJson(t));
        rows.push_back(ordered_json{{"value", r.value}, {"texts", texts}});
    }
    return ordered_json{{"name", textJson(list.name())}, {"columns", columns}, {"rows", rows}};
}

// Rows and tree nodes read while the JSON was parsed, by the place of their
// list or disc.
using Place = std::pair<std::size_t, std::size_t>;
// A Place is a category index and a list or disc index within that category, both positions in the
// JSON's categories array. catalogFrom looks the pieces up by these same positions.
struct Streamed
{
    std::map<Place, std::vector<EntryRow>> rows;
    std::map<Place, GrowingTree> trees;
};

std::size_t columnCount(const json& list)
{
    const auto columns = list.find("columns");
    // Until a "columns" array has been seen, the count is the largest size_t. rowFrom then keeps
    // every text, and listFrom later cuts them to the real column count.
    return columns != list.end() && columns->is_array() ? columns->size()
                                                        : std::numeric_limits<std::size_t>::max();
}

// Texts beyond the list's columns are not stored; when the columns are not
// known yet, all of them are read and cut later.
EntryRow rowFrom(const json& r, std::size_t columns)
{
    EntryRow row;
    row.value = int32Field(r, "value", "list row value");
    // texts is required, while value defaults to 0.
    const auto& texts = r.at("texts");
    for (std::size_t i = 0; i < texts.size() && i < columns; ++i)
        row.texts.push_back(textFrom(texts[i]));
    return row;
}

EntryList listFrom(const json& j, std::vector<EntryRow>* streamed)
{
    EntryList list(textFrom(j.at("name")));
    for (const auto& c : arrayField(j, "columns")) {
        const std::int32_t format = int32From(c.at(0), "list column format");
        // Formats are read as signed 32-bit numbers, but only zero and above are accepted.
        if (format < 0)
            throw std::runtime_error("list column format " + std::to_string(format) +
                                     ": negative formats cannot be stored");
        list.insertColumn(list.columns().size(),
                          {format, int32From(c.at(1), "list column width"), textFrom(c.at(2)), false});
    }
    if (streamed) {
        for (auto& row : *streamed)
            row.texts.resize(list.columns().size());
        list.rows() = std::move(*streamed);
    }
    // Rows still in the document are appended after any streamed rows, each brought to the column
    // count in the same way.
    for (const auto& r : arrayField(j, "rows")) {
        EntryRow row = rowFrom(r, list.columns().size());
        row.texts.resize(list.columns().size());
        list.rows().push_back(std::move(row));
    }
    return list;
}

ordered_json debtorJson(const DebtorRecord& d)
{
    ordered_json items = ordered_json::array();
    for (const auto& item : d.items)
        items.push_back(ordered_json::array({textJson(item.title), textJson(item.listName)}));
    return ordered_json{{"name", textJson(d.name)},
                        {"phone", textJson(d.phone)},
                        {"information", textJson(d.information)},
                        {"added", textJson(d.addedDate)},
                        {"changed", textJson(d.changedDate)},
                        {"email", textJson(d.email)},
                        {"items", items},
                        {"hasReturnDate", d.hasReturnDate},
                        {"day", d.day},
                        {"month", d.month},
                        {"year", d.year}};
}

DebtorRecord debtorFrom(const json& j)
{
    DebtorRecord d;
    // Only name is required; the other texts default to empty and the numbers to 0.
    d.name = textFrom(j.at("name"));
    d.phone = textFrom(j.value("phone", json("")));
    d.information = textFrom(j.value("information", json("")));
    d.addedDate = textFrom(j.value("added", json("")));
    d.changedDate = textFrom(j.value("changed", json("")));
    d.email = textFrom(j.value("email", json("")));
    for (const auto& item : arrayField(j, "items"))
        d.items.push_back({textFrom(item.at(0)), textFrom(item.at(1))});
    d.hasReturnDate = int32Field(j, "hasReturnDate", "debtor hasReturnDate");
    d.day = int32Field(j, "day", "debtor day");
    d.month = int32Field(j, "month", "debtor month");
    d.year = int32Field(j, "year", "debtor year");
    return d;
}

std::vector<Icon> iconsFrom(const std::vector<std::uint8_t>& stream)
{
    // An empty icon stream yields no icons, so catalogFrom gives every category the blank icon.
    if (stream.empty())
        return {};
    storage::ArchiveReader in(stream);
    return storage::readImageList(in);
}

} // namespace

ordered_json catalogToJson(const Catalog& catalog)
{
    ordered_json categories = ordered_json::array();
    // Counts disc categories only, matching each one to its collection in the order they appear.
    std::size_t collection = 0;
    for (const auto& c : catalog.categories()) {
        ordered_json entry{{"name", textJson(c.name)},
                           {"type", c.type == CategoryType::Other ? "other" : "discs"}};
        if (c.type == CategoryType::DiscCollection) {
            ordered_json discs = ordered_json::array();
            for (const auto& disc : catalog.collection(collection++).discs)
                discs.push_back(discJson(disc));
            entry["discs"] = discs;
        } else {
            ordered_json lists = ordered_json::array();
            for (const auto& list : catalog.other().lists)
                lists.push_back(listJson(list));
            entry["lists"] = lists;
        }
        categories.push_back(entry);
    }
    ordered_json debtors = ordered_json::array();
    for (const auto& d : catalog.debtors)
        debtors.push_back(debtorJson(d));
    // iconStream holds the stored stream in base64. catalogFrom decodes it back and also parses it
    // for the categories' icons.
    return ordered_json{
        {"format", "quillerbrooke-catalog"},
        {"version", 1},
        {"iconStream", toBase64(catalog.iconStream)},
        {"categories", categories},
        {"debtors", debtors},
        {"trailer", {{"otherSectionOffset", catalog.otherSectionOffset}, {"endOffset", catalog.endOffset}}}};
}

namespace {

Catalog catalogFrom(const json& j, Streamed& streamed)
{
    // A missing or different format key rejects the input before anything is built.
    if (j.value("format", std::string()) != "quillerbrooke-catalog")
        throw std::runtime_error("not a catalog dump (\"format\" is not \"quillerbrooke-catalog\")");
    Catalog catalog;
    catalog.iconStream = fromBase64(j.value("iconStream", std::string()));
    const auto icons = iconsFrom(catalog.iconStream);
    const auto& categories = j.at("categories");
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const auto& c = categories[i];
        // Icons are matched to categories by position. Categories beyond the stream's icons get a
        // blank one.
        const Icon icon = i < icons.size() ? icons[i] : Icon::blank();
        if (c.at("type").get<std::string>() == "other") {
            // The other category must be the last entry, and addOther must also accept it;
            // otherwise the input is rejected.
            if (i + 1 != categories.size() || !catalog.addOther(textFrom(c.at("name")), icon))
                throw std::runtime_error("the \"other\" category must be the last and only one");
            const auto& lists = arrayField(c, "lists");
            for (std::size_t l = 0; l < lists.size(); ++l) {
                // Streamed rows are looked up by category index i and list index l, the positions
                // the parser reported.
                const auto rows = streamed.rows.find({i, l});
                catalog.other().lists.push_back(
                    listFrom(lists[l], rows == streamed.rows.end() ? nullptr : &rows->second));
            }
        } else {
            const std::size_t index = catalog.addDiscCollection(textFrom(c.at("name")), icon);
            const auto& discs = arrayField(c, "discs");
            for (std::size_t d = 0; d < discs.size(); ++d) {
                const auto tree = streamed.trees.find({i, d});
                catalog.collection(index).discs.push_back(
                    discFrom(discs[d], tree == streamed.trees.end() ? nullptr : &tree->second));
                // Each streamed tree is erased from the map once its content has moved into its
                // disc.
                if (tree != streamed.trees.end())
                    streamed.trees.erase(tree);
            }
        }
    }
    // Debtors are optional, but each one needs a name.
    for (const auto& d : arrayField(j, "debtors"))
        catalog.debtors.push_back(debtorFrom(d));
    return catalog;
}

} // namespace

Catalog catalogFromJson(const json& j)
{
    // Nothing is streamed here, so every row and node comes from the parsed document.
    Streamed none;
    return catalogFrom(j, none);
}

Catalog readCatalogJson(std::istream& in)
{
    // The facts array is read and then discarded.
    json facts;
    return readCatalogJson(in, facts);
}

Catalog readCatalogJson(std::istream& in, json& facts)
{
    Streamed streamed;
    // The callbacks fire as the parser reaches each list row and tree node, so rows and nodes are
    // converted into Streamed while the input is still being read. The row callback gets the list
    // object as parsed so far, to learn its column count.
    CatalogJsonParser parser(
        MaxJsonNesting,
        [&streamed](const json& list, json& row, ItemPlace place) {
            streamed.rows[{place.category, place.item}].push_back(rowFrom(row, columnCount(list)));
        },
        [&streamed](json& node, ItemPlace place) {
            appendNode(streamed.trees[{place.category, place.item}], node);
        });
    json document = parser.parse(in);
    // facts belongs to the build command, not to the catalog, so it is moved out before
    // catalogFrom reads the rest.
    if (document.is_object() && document.contains("facts"))
        facts = std::move(document["facts"]);
    return catalogFrom(document, streamed);
}

} // namespace qb::cli
