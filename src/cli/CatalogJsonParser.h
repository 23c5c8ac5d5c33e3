#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qb::cli {

// Where an entry list's row or a disc's tree node stands in a catalog dump:
// the index of its category, and of the list within that category's
// "lists" or of the disc within its "discs".
struct ItemPlace
{
    std::size_t category = 0;
    std::size_t item = 0;
};

// Parses a catalog dump into a JSON document, except the rows of entry
// lists and the nodes of disc trees: each is handed to its sink as soon as
// it is complete and is not kept, so a list or tree of a million items never
// exists as JSON all at once. The row sink also gets the list as parsed so
// far (its columns, when they came first). Input nested deeper than
// maxNesting is refused before it is followed.
class CatalogJsonParser final
{
public:
    using json = nlohmann::json;
    using RowSink = std::function<void(const json& list, json& row, ItemPlace place)>;
    using NodeSink = std::function<void(json& node, ItemPlace place)>;

    CatalogJsonParser(int maxNesting, RowSink rowSink, NodeSink nodeSink);

    // Throws nlohmann's parse errors, and what the sink throws.
    json parse(std::istream& in);

    // The SAX interface of nlohmann::json.
    bool null();
    bool boolean(bool value);
    bool number_integer(json::number_integer_t value);
    bool number_unsigned(json::number_unsigned_t value);
    bool number_float(json::number_float_t value, const std::string& text);
    bool string(std::string& value);
    bool binary(json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& error)
    {
        throw error;
    }

private:
    json* add(json&& value);
    void open(json&& container);
    bool closingItemOf(const char* collection, const char* items) const;

    int m_maxNesting;
    RowSink m_rowSink;
    NodeSink m_nodeSink;
    json m_root;
    std::vector<json*> m_open;       // the containers being filled, outermost first
    std::vector<std::string> m_keys; // the key each open container has in its parent
    std::string m_key;               // the key of the next value in an object
};

} // namespace qb::cli
