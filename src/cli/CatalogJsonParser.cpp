/*
 * Builds a JSON document from nlohmann's SAX events. It keeps a stack of pointers to the
 * containers being filled and, in step with it, the key each container has in its parent. Elements
 * of a list's "rows" array and of a disc's "tree" array go to their sink when they close and are
 * then erased, so those arrays come out empty.
 */
#include "cli/CatalogJsonParser.h"

#include <istream>
#include <stdexcept>
#include <utility>

namespace qb::cli {

CatalogJsonParser::CatalogJsonParser(int maxNesting, RowSink rowSink, NodeSink nodeSink)
    : m_maxNesting(maxNesting), m_rowSink(std::move(rowSink)), m_nodeSink(std::move(nodeSink))
{
}

nlohmann::json CatalogJsonParser::parse(std::istream& in)
{
    m_root = json();
    m_open.clear();
    m_keys.clear();
    json::sax_parse(in, this);
    return std::move(m_root);
}

nlohmann::json* CatalogJsonParser::add(json&& value)
{
    // No container is open only for the first value, which becomes the whole document.
    if (m_open.empty()) {
        m_root = std::move(value);
        return &m_root;
    }
    json& parent = *m_open.back();
    // In an array the value goes last, and the pointer is taken after push_back, so the array's
    // growth cannot leave it stale.
    if (parent.is_array()) {
        parent.push_back(std::move(value));
        return &parent.back();
    }
    // In an object the value goes under the last key seen, so a key given twice keeps its later
    // value.
    json& slot = parent[m_key];
    slot = std::move(value);
    return &slot;
}

void CatalogJsonParser::open(json&& container)
{
    // The check comes before the push. With maxNesting 2, a first, second and third nested
    // container are accepted, and a fourth, opened while three are open, throws.
    if (static_cast<int>(m_open.size()) > m_maxNesting)
        throw std::runtime_error("JSON nested deeper than " + std::to_string(m_maxNesting) +
                                 " levels: not a catalog dump");
    const bool inObject = !m_open.empty() && m_open.back()->is_object();
    m_keys.push_back(inObject ? m_key : std::string());
    m_open.push_back(add(std::move(container)));
}

bool CatalogJsonParser::null()
{
    add(json());
    return true;
}

bool CatalogJsonParser::boolean(bool value)
{
    add(json(value));
    return true;
}

bool CatalogJsonParser::number_integer(json::number_integer_t value)
{
    add(json(value));
    return true;
}

bool CatalogJsonParser::number_unsigned(json::number_unsigned_t value)
{
    add(json(value));
    return true;
}

bool CatalogJsonParser::number_float(json::number_float_t value, const std::string&)
{
    add(json(value));
    return true;
}

bool CatalogJsonParser::string(std::string& value)
{
    add(json(std::move(value)));
    return true;
}

bool CatalogJsonParser::binary(json::binary_t& value)
{
    add(json(std::move(value)));
    return true;
}

bool CatalogJsonParser::start_object(std::size_t)
{
    open(json::object());
    return true;
}

bool CatalogJsonParser::key(std::string& name)
{
    m_key = std::move(name);
    return true;
}

bool CatalogJsonParser::start_array(std::size_t)
{
    open(json::array());
    return true;
}

bool CatalogJsonParser::end_array()
{
    // The closing array is a tree node, m_open[6], which is also the tree's last element. The
    // category and disc being filled are the last elements of their arrays, hence size() - 1.
    if (closingItemOf("discs", "tree")) {
        json& nodes = *m_open[5];
        m_nodeSink(nodes.back(), {m_open[1]->size() - 1, m_open[3]->size() - 1});
        nodes.erase(nodes.size() - 1);
    }
    m_open.pop_back();
    m_keys.pop_back();
    return true;
}

// The container being closed is an element of
// categories[c].<collection>[i].<items>, the containers on the way being of
// the kinds a dump has.
bool CatalogJsonParser::closingItemOf(const char* collection, const char* items) const
{
    if (m_open.size() != 7)
        return false;
    const bool kinds = m_open[0]->is_object() && m_open[1]->is_array() && m_open[2]->is_object() &&
                       m_open[3]->is_array() && m_open[4]->is_object() && m_open[5]->is_array();
    // The key checks let a "rows" or "tree" array elsewhere in the document pass through
    // untouched.
    return kinds && m_keys[1] == "categories" && m_keys[3] == collection && m_keys[5] == items;
}

bool CatalogJsonParser::end_object()
{
    if (closingItemOf("lists", "rows")) {
        json& rows = *m_open[5];
        m_rowSink(*m_open[4], rows.back(), {m_open[1]->size() - 1, m_open[3]->size() - 1});
        rows.erase(rows.size() - 1);
    }
    m_open.pop_back();
    m_keys.pop_back();
    return true;
}

} // namespace qb::cli
