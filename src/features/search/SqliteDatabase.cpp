/*
 * Wraps an SQLite connection and its prepared statements. Every failure throws DatabaseError with
 * the message and a flag telling corruption or a non-database file from other errors. A statement
 * keeps a reference to its database, so it must be destroyed before that database.
 */
#include "features/search/SqliteDatabase.h"

#include <sqlite3.h>

namespace qb::features {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file)
{
    // An empty path opens a private in-memory database.
    const std::string name = file.empty() ? std::string(":memory:") : file.string();
    // FULLMUTEX opens the connection in serialized mode, so SQLite locks each call internally.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(name.c_str(), &m_db, flags, nullptr) != SQLITE_OK) {
        const std::string message = m_db != nullptr ? sqlite3_errmsg(m_db) : "out of memory";
        // The mask keeps the primary code from an extended one, so the corruption check also
        // catches the extended variants.
        const int code = m_db != nullptr ? sqlite3_errcode(m_db) & 0xFF : SQLITE_NOMEM;
        // SQLite may return a handle even when opening fails, and that handle must still be
        // closed.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(name + ": " + message, code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Another program (the window and a command) may be writing the same file.
    sqlite3_busy_timeout(m_db, 5000);
}

SqliteDatabase::~SqliteDatabase()
{
    // With statements still unfinalized, close_v2 defers the close until they are finished instead
    // of failing.
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::fail(std::string_view what) const
{
    const int code = sqlite3_errcode(m_db) & 0xFF;
    throw DatabaseError(std::string(what) + ": " + sqlite3_errmsg(m_db),
                        code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
}

void SqliteDatabase::execute(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message != nullptr ? message : "failed";
        sqlite3_free(message);
        const int code = sqlite3_errcode(m_db) & 0xFF;
        throw DatabaseError(text, code == SQLITE_CORRUPT || code == SQLITE_NOTADB);
    }
}

std::int64_t SqliteDatabase::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

SqliteStatement::SqliteStatement(const SqliteDatabase& db, const std::string& sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db.handle(), sql.c_str(), static_cast<int>(sql.size()), &m_statement, nullptr) !=
        SQLITE_OK)
        db.fail("prepare");
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value)
{
    if (sqlite3_bind_int64(m_statement, index, value) != SQLITE_OK)
        m_db.fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call.
    if (sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        m_db.fail("bind");
    return *this;
}

SqliteStatement& SqliteStatement::bindBlob(int index, std::string_view bytes)
{
    if (sqlite3_bind_blob64(m_statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
        m_db.fail("bind");
    return *this;
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // fail() always throws, so no value is returned here.
    m_db.fail("step");
}

void SqliteStatement::run()
{
    // Meant for statements that return no rows. After the reset and cleared bindings, the
    // statement can be bound and run again.
    step();
    reset();
}

void SqliteStatement::reset()
{
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

std::int64_t SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::string_view SqliteStatement::text(int column) const
{
    // Read as a blob so the bytes come back exactly as stored. A NULL column gives an empty view,
    // and the view is valid only until the next step or reset.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    const int size = sqlite3_column_bytes(m_statement, column);
    return data != nullptr ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

} // namespace qb::features
