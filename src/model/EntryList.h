#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qb::model {

struct EntryColumn
{
    std::int32_t format = 0;
    std::int32_t width = 0;
    std::string header;
    bool hidden = false; // shown state only: a column of width 0 when loaded

    bool operator==(const EntryColumn& o) const
    {
        return format == o.format && width == o.width && header == o.header;
    }
};

struct EntryRow
{
    std::vector<std::string> texts; // one per column
    std::int32_t value = 0;         // LentValue when the entry is lent

    bool operator==(const EntryRow&) const = default;
};

// One named list of the "Other" collection: a table of columns and rows.
class EntryList final
{
public:
    static constexpr std::int32_t LentValue = 100;
    static constexpr std::size_t MaxNameLength = 63;
    static constexpr std::size_t MaxHeaderLength = 259;

    EntryList() = default;
    explicit EntryList(std::string name) { setName(std::move(name)); }

    const std::string& name() const { return m_name; }
    void setName(std::string name);

    const std::vector<EntryColumn>& columns() const { return m_columns; }
    std::vector<EntryRow>& rows() { return m_rows; }
    const std::vector<EntryRow>& rows() const { return m_rows; }

    // Adds a column at position (at the end when out of range); every row
    // gets an empty text there.
    void insertColumn(std::size_t position, EntryColumn column);
    EntryColumn& column(std::size_t i) { return m_columns[i]; }
    // Appends a row with one empty text per column.
    EntryRow& appendRow();

    bool operator==(const EntryList&) const = default;

private:
    std::string m_name;
    std::vector<EntryColumn> m_columns;
    std::vector<EntryRow> m_rows;
};

// Cuts a stored name to at most maxBytes bytes, never inside a UTF-8 sequence.
std::string truncateStoredName(std::string text, std::size_t maxBytes);

} // namespace qb::model
