#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qb::features {

// Any failure of the database: a file that is not a database, damaged
// pages, a full disk, another writer that holds it too long.
class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const std::string& what, bool damaged = false)
        : std::runtime_error(what), m_damaged(damaged)
    {
    }
    // The file is not a sound database (as opposed to busy, read-only, full).
    bool damaged() const { return m_damaged; }

private:
    bool m_damaged;
};

// One SQLite connection. Closed by the destructor.
class SqliteDatabase final
{
public:
    // An empty path opens a database in memory. Throws DatabaseError.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    void execute(const std::string& sql);
    std::int64_t lastInsertId() const;
    sqlite3* handle() const { return m_db; }
    [[noreturn]] void fail(std::string_view what) const;

private:
    sqlite3* m_db = nullptr;
};

// One prepared statement; bind, then step through the rows.
class SqliteStatement final
{
public:
    SqliteStatement(const SqliteDatabase& db, const std::string& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bindBlob(int index, std::string_view bytes);
    // True while a row is there.
    bool step();
    // Steps once and resets, for statements without rows.
    void run();
    void reset();

    std::int64_t integer(int column) const;
    std::string_view text(int column) const;

private:
    const SqliteDatabase& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace qb::features
