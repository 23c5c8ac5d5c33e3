#include "features/search/TextIndex.h"

#include "features/search/SearchRequest.h"
#include "features/search/SqliteDatabase.h"
#include "features/search/StoredTexts.h"
#include "model/Text.h"
#include "storage/Container.h"
#include "storage/ContainerIndex.h"
#include "storage/ZipArchive.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <map>
#include <span>
#include <system_error>
#include <unordered_map>

namespace qb::features {

namespace {

// Changed whenever the tables or what goes into them change: an index of
// another version is made anew.
constexpr std::string_view SchemaVersion = "1";
// Members read between two commits: few commits keep the trigram index's
// segments large, and a search waits for at most one batch.
constexpr std::size_t BatchMembers = 4096;
constexpr std::size_t BatchBytes = 8u << 20;

std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes)
{
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string hex(std::uint64_t value)
{
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// A stored line as the index keeps it: one line, whatever bytes it holds.
std::string oneLine(std::string_view line)
{
    std::string out(line);
    std::replace(out.begin(), out.end(), '\n', ' ');
    std::replace(out.begin(), out.end(), '\r', ' ');
    return out;
}

void removeFiles(const std::filesystem::path& file)
{
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        std::filesystem::remove(file.string() + suffix, ec);
}

std::vector<std::string_view> splitLines(std::string_view body)
{
    std::vector<std::string_view> lines;
    for (;;) {
        const auto end = body.find('\n');
        lines.push_back(body.substr(0, end));
        if (end == std::string_view::npos)
            return lines;
        body.remove_prefix(end + 1);
    }
}

// The folded lines joined: what the trigram index holds for a record.
std::string foldedBody(std::string_view body)
{
    // Plain ASCII folds the same line by line or whole.
    if (std::all_of(body.begin(), body.end(),
                    [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }))
        return model::text::fold(body);
    std::string folded;
    folded.reserve(body.size());
    bool first = true;
    for (const std::string_view line : splitLines(body)) {
        if (!first)
            folded += '\n';
        first = false;
        folded += model::text::fold(line);
    }
    return folded;
}

std::vector<std::string_view> codePoints(std::string_view utf8)
{
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80)
            ++n;
        points.push_back(utf8.substr(i, n));
        i += n;
    }
    return points;
}

// The trigrams that cover the key, each quoted, joined by AND. Every record
// that holds the key holds them; the lines are checked afterwards.
std::string trigramQuery(const std::vector<std::string_view>& points)
{
    std::string query;
    auto add = [&](std::size_t at) {
        if (!query.empty())
            query += " AND ";
        query += '"';
        for (std::size_t i = at; i < at + 3; ++i)
            for (const char c : points[i]) {
                if (c == '"')
                    query += '"';
                query += c;
            }
        query += '"';
    };
    const std::size_t last = points.size() - 3;
    for (std::size_t at = 0; at < last; at += 3)
        add(at);
    add(last);
    return query;
}

// A disc member as the container lists it now.
struct WantedMember
{
    int collection = 0;
    int disc = 0;
    std::string name;
    int zipIndex = -1;
    std::int64_t crc = 0;
    std::int64_t size = 0;
};

// The container's members by name, read in one pass over its directory.
// Names are matched as ZipArchive::find matches them: the same bytes first,
// then without regard to ASCII letter case.
class MemberDirectory final
{
public:
    struct Info
    {
        int index = -1;
        std::int64_t crc = 0;
        std::int64_t size = 0;
    };

    explicit MemberDirectory(const storage::ZipArchive& zip)
    {
        for (int i = 0; i < zip.count(); ++i) {
            storage::ZipMemberInfo member;
            try {
                member = zip.info(i);
            } catch (const storage::ZipError&) {
                continue;
            }
            const Info info{i, member.crc, static_cast<std::int64_t>(member.uncompressedSize)};
            m_exact.try_emplace(member.name, info);
            m_folded.try_emplace(lowerAscii(member.name), info);
        }
    }

    const Info* find(const std::string& name) const
    {
        if (const auto it = m_exact.find(name); it != m_exact.end())
            return &it->second;
        const auto it = m_folded.find(lowerAscii(name));
        return it != m_folded.end() ? &it->second : nullptr;
    }

private:
    static std::string lowerAscii(std::string text)
    {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return text;
    }

    std::unordered_map<std::string, Info> m_exact;
    std::unordered_map<std::string, Info> m_folded;
};

struct ContainerState
{
    std::string identity;
    std::vector<WantedMember> members;
};

// The members that data.ini names for discs, with their CRC and size, and
// a text that changes whenever any of them, the index or the code page do.
ContainerState readState(storage::ZipArchive& zip, const std::filesystem::path& container)
{
    ContainerState state;
    std::uint64_t hash = fnv1a(14695981039346656037ull, model::text::legacyCodePage());
    hash = fnv1a(hash, std::filesystem::absolute(container).string());
    std::error_code ec;
    if (!std::filesystem::exists(container, ec)) {
        state.identity = hex(hash) + "-none";
        return state;
    }
    zip.open(container, storage::ZipArchive::Mode::ReadOnly);
    const int dataIni = zip.find("data.ini");
    if (dataIni < 0) {
        state.identity = hex(hash) + "-empty";
        return state;
    }
    const auto index = storage::ContainerIndex::fromText(zip.read(dataIni, 1u << 26));
    const MemberDirectory directory(zip);
    for (const int c : index.collections()) {
        const int discs = index.discExtent(c);
        for (int d = 0; d < discs; ++d) {
            const std::string name = index.discMember(c, d);
            const auto* info =
                storage::ContainerIndex::isPlainMemberName(name) ? directory.find(name) : nullptr;
            if (info == nullptr)
                continue;
            state.members.push_back({c, d, name, info->index, info->crc, info->size});
            hash = fnv1a(hash, std::to_string(c) + ',' + std::to_string(d) + ',' + name + ',' +
                                   std::to_string(info->crc) + ',' + std::to_string(info->size) + ';');
        }
    }
    state.identity = hex(hash);
    return state;
}

struct StoredMember
{
    std::int64_t id = 0;
    std::string name;
    std::int64_t crc = 0;
    std::int64_t size = 0;
    bool claimed = false;
};

std::string metaValue(const SqliteDatabase& db, std::string_view key)
{
    SqliteStatement select(db, "SELECT value FROM meta WHERE key = ?1");
    select.bind(1, key);
    return select.step() ? std::string(select.text(0)) : std::string();
}

void setMeta(const SqliteDatabase& db, std::string_view key, std::string_view value)
{
    SqliteStatement(db, "INSERT OR REPLACE INTO meta(key, value) VALUES(?1, ?2)")
        .bind(1, key)
        .bind(2, value)
        .run();
}

// Removes a member with its records and their trigrams.
void dropMember(const SqliteDatabase& db, std::int64_t member)
{
    SqliteStatement records(db, "SELECT id, body FROM records WHERE member = ?1");
    SqliteStatement unindex(db, "INSERT INTO texts(texts, rowid, folded) VALUES('delete', ?1, ?2)");
    records.bind(1, member);
    while (records.step())
        unindex.bind(1, records.integer(0)).bind(2, foldedBody(records.text(1))).run();
    SqliteStatement(db, "DELETE FROM records WHERE member = ?1").bind(1, member).run();
    SqliteStatement(db, "DELETE FROM members WHERE id = ?1").bind(1, member).run();
}

// A member read and prepared outside the lock, stored under it.
struct ReadMember
{
    WantedMember member;
    struct Record
    {
        StoredText text;
        std::string body;
        std::string folded;
    };
    std::vector<Record> records;
};

ReadMember prepare(const storage::ZipArchive& zip, const WantedMember& member)
{
    ReadMember read{member, {}};
    std::string bytes;
    try {
        bytes = zip.read(member.zipIndex, storage::CompanionContainer::kMaxMemberBytes);
    } catch (const std::exception&) {
        return read; // a member that cannot be read has no texts
    }
    for (auto& text :
         readStoredTexts(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
        std::string body;
        for (std::size_t i = 0; i < text.lines.size(); ++i) {
            if (i > 0)
                body += '\n';
            body += oneLine(text.lines[i]);
        }
        std::string folded = foldedBody(body);
        text.lines.clear();
        read.records.push_back({std::move(text), std::move(body), std::move(folded)});
    }
    return read;
}

// The statements that store members, prepared once per batch.
class MemberStore final
{
public:
    explicit MemberStore(const SqliteDatabase& db)
        : m_db(db),
          m_member(db, "INSERT INTO members(name, crc, size, collection, disc) VALUES(?1, ?2, ?3, ?4, ?5)"),
          m_record(db, "INSERT INTO records(member, depth, position, archive, fileName, body) "
                       "VALUES(?1, ?2, ?3, ?4, ?5, ?6)"),
          m_text(db, "INSERT INTO texts(rowid, folded) VALUES(?1, ?2)")
    {
    }

    void store(const ReadMember& read)
    {
        const auto& m = read.member;
        m_member.bindBlob(1, m.name)
            .bind(2, m.crc)
            .bind(3, m.size)
            .bind(4, m.collection)
            .bind(5, m.disc)
            .run();
        const std::int64_t member = m_db.lastInsertId();
        for (const auto& record : read.records) {
            m_record.bind(1, member)
                .bind(2, record.text.key.depth)
                .bind(3, record.text.key.position)
                .bind(4, record.text.archive ? 1 : 0)
                .bindBlob(5, record.text.fileName)
                .bindBlob(6, record.body)
                .run();
            m_text.bind(1, m_db.lastInsertId()).bind(2, record.folded).run();
        }
    }

private:
    const SqliteDatabase& m_db;
    SqliteStatement m_member;
    SqliteStatement m_record;
    SqliteStatement m_text;
};

struct Batch
{
    std::vector<ReadMember> members;
    std::size_t end = 0; // the index of the first member after it
};

std::size_t textBytes(const ReadMember& read)
{
    std::size_t bytes = 0;
    for (const auto& record : read.records)
        bytes += record.body.size();
    return bytes;
}

} // namespace

TextIndex::TextIndex(std::filesystem::path cacheFile) : m_file(std::move(cacheFile))
{
    std::lock_guard lock(m_mutex);
    open();
}

TextIndex::~TextIndex() = default;

std::filesystem::path TextIndex::cacheFileFor(const std::filesystem::path& cacheFolder,
                                              const std::filesystem::path& container)
{
    const std::string path = std::filesystem::absolute(container).lexically_normal().string();
    return cacheFolder / ("text-" + hex(fnv1a(14695981039346656037ull, path)) + ".sqlite");
}

bool TextIndex::inMemory() const
{
    std::lock_guard lock(m_mutex);
    return m_inMemory;
}

// The cache file when it can be used, else a new one in place of a damaged
// one, else memory. A file is used only when SQLite finds it sound; one of
// another version is emptied.
void TextIndex::open()
{
    if (!m_file.empty()) {
        try {
            openAt(m_file);
            return;
        } catch (const DatabaseError& e) {
            m_db.reset();
            if (e.damaged())
                try {
                    removeFiles(m_file);
                    openAt(m_file);
                    return;
                } catch (const DatabaseError&) {
                    m_db.reset();
                }
        }
    }
    // No file, or one that cannot be written now (read-only, full, held by
    // another program): memory, and the file is left as it is.
    m_inMemory = true;
    openAt({});
}

void TextIndex::openAt(const std::filesystem::path& file)
{
    if (!file.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    m_db = std::make_unique<SqliteDatabase>(file);
    if (!file.empty()) {
        // A cache, checked when opened and made anew when damaged: its
        // writes need not wait for the disk.
        m_db->execute("PRAGMA journal_mode=TRUNCATE; PRAGMA synchronous=OFF; PRAGMA cache_size=-32768");
        SqliteStatement check(*m_db, "PRAGMA quick_check");
        if (!check.step() || check.text(0) != "ok")
            throw DatabaseError("the index is damaged", true);
    }
    m_db->execute("CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT)");
    if (metaValue(*m_db, "schema") != SchemaVersion)
        wipe();
}

void TextIndex::createSchema()
{
    m_db->execute(
        "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT);"
        "CREATE TABLE members(id INTEGER PRIMARY KEY, name BLOB, crc INTEGER, size INTEGER, "
        "  collection INTEGER, disc INTEGER);"
        "CREATE TABLE records(id INTEGER PRIMARY KEY, member INTEGER, depth INTEGER, position INTEGER, "
        "  archive INTEGER, fileName BLOB, body BLOB);"
        "CREATE INDEX records_member ON records(member);"
        "CREATE VIRTUAL TABLE texts USING fts5(folded, content='', detail=none, columnsize=0, "
        "  tokenize='trigram case_sensitive 1');");
    setMeta(*m_db, "schema", SchemaVersion);
}

void TextIndex::wipe()
{
    m_db->execute("BEGIN; DROP TABLE IF EXISTS texts; DROP TABLE IF EXISTS records; "
                  "DROP TABLE IF EXISTS members; DROP TABLE IF EXISTS meta;");
    createSchema();
    m_db->execute("COMMIT");
}

void TextIndex::markStale()
{
    ++m_generation;
    m_complete = false;
}

bool TextIndex::refresh(const std::filesystem::path& container)
{
    model::Progress quiet;
    return refresh(container, quiet);
}

// A database found damaged half way is made anew and filled again from the
// container; when that fails too, in memory.
bool TextIndex::refresh(const std::filesystem::path& container, model::Progress& progress)
{
    for (int attempt = 0;; ++attempt) {
        try {
            return refreshOnce(container, progress);
        } catch (const DatabaseError& e) {
            if (attempt >= 2)
                throw;
            std::lock_guard lock(m_mutex);
            m_db.reset();
            if (attempt == 0 && e.damaged() && !m_file.empty() && !m_inMemory) {
                removeFiles(m_file);
                open();
            } else {
                m_inMemory = true;
                openAt({});
            }
        }
    }
}

namespace {

struct Plan
{
    std::vector<WantedMember> toRead;
    std::vector<std::int64_t> toDrop;
    // Rows kept for a member that is now at another place or name.
    std::vector<std::pair<std::int64_t, WantedMember>> toMove;
};

// Matches the container's members to the stored ones by CRC and size, the
// same name first: a member renamed when discs moved keeps its rows.
void match(std::vector<StoredMember>& stored, const std::vector<WantedMember>& wanted,
           std::vector<WantedMember>& toRead, std::vector<std::pair<std::int64_t, WantedMember>>& toMove)
{
    std::map<std::pair<std::int64_t, std::int64_t>, std::vector<StoredMember*>> byContent;
    for (auto& s : stored)
        byContent[{s.crc, s.size}].push_back(&s);
    std::vector<const WantedMember*> unmatched;
    auto claim = [&](const WantedMember& w, bool sameName) {
        const auto it = byContent.find({w.crc, w.size});
        if (it == byContent.end())
            return false;
        for (StoredMember* s : it->second)
            if (!s->claimed && (!sameName || s->name == w.name)) {
                s->claimed = true;
                toMove.emplace_back(s->id, w);
                return true;
            }
        return false;
    };
    for (const auto& w : wanted)
        if (!claim(w, true))
            unmatched.push_back(&w);
    for (const WantedMember* w : unmatched)
        if (!claim(*w, false))
            toRead.push_back(*w);
}

} // namespace

bool TextIndex::refreshOnce(const std::filesystem::path& container, model::Progress& progress)
{
    const std::uint64_t generation = m_generation.load();
    m_membersRead = 0;
    if (m_damaged.exchange(false))
        throw DatabaseError("a search found the index damaged", true);
    storage::ZipArchive zip;
    ContainerState state;
    try {
        state = readState(zip, container);
    } catch (const std::exception&) {
        state = {"unreadable", {}}; // no texts can be read from it
    }

    Plan plan;
    {
        std::lock_guard lock(m_mutex);
        // Texts are folded as decoded from the code page: another one
        // makes every text anew.
        const std::string codePage = model::text::legacyCodePage();
        if (metaValue(*m_db, "codepage") != codePage) {
            wipe();
            setMeta(*m_db, "codepage", codePage);
        }
        if (metaValue(*m_db, "container") == state.identity && metaValue(*m_db, "complete") == "1") {
            m_complete = m_generation.load() == generation;
            return true;
        }
        std::vector<StoredMember> stored;
        SqliteStatement select(*m_db, "SELECT id, name, crc, size FROM members");
        while (select.step())
            stored.push_back(
                {select.integer(0), std::string(select.text(1)), select.integer(2), select.integer(3)});
        match(stored, state.members, plan.toRead, plan.toMove);
        m_db->execute("BEGIN");
        setMeta(*m_db, "complete", "0");
        for (const auto& s : stored)
            if (!s.claimed)
                dropMember(*m_db, s.id);
        SqliteStatement move(*m_db, "UPDATE members SET name = ?1, collection = ?2, disc = ?3 WHERE id = ?4");
        for (const auto& [id, w] : plan.toMove)
            move.bindBlob(1, w.name).bind(2, w.collection).bind(3, w.disc).bind(4, id).run();
        m_db->execute("COMMIT");
    }

    // The next batch is read and folded on a thread of its own while the
    // database stores this one, so a build takes little more than the
    // slower of the two.
    progress.setRange(static_cast<std::int64_t>(plan.toRead.size()));
    const auto readFrom = [&zip, &plan](std::size_t next) {
        Batch batch;
        std::size_t bytes = 0;
        while (next < plan.toRead.size() && batch.members.size() < BatchMembers && bytes < BatchBytes) {
            batch.members.push_back(prepare(zip, plan.toRead[next++]));
            bytes += textBytes(batch.members.back());
        }
        batch.end = next;
        return batch;
    };
    std::future<Batch> pending;
    if (!plan.toRead.empty())
        pending = std::async(std::launch::async, readFrom, std::size_t{0});
    while (pending.valid()) {
        const Batch batch = pending.get();
        if (progress.cancelRequested())
            return false;
        if (batch.end < plan.toRead.size())
            pending = std::async(std::launch::async, readFrom, batch.end);
        std::lock_guard lock(m_mutex);
        m_db->execute("BEGIN");
        MemberStore store(*m_db);
        for (const auto& read : batch.members)
            store.store(read);
        m_db->execute("COMMIT");
        m_membersRead += static_cast<std::int64_t>(batch.members.size());
        progress.setStep(static_cast<std::int64_t>(batch.end));
    }

    std::lock_guard lock(m_mutex);
    m_db->execute("BEGIN");
    setMeta(*m_db, "container", state.identity);
    setMeta(*m_db, "complete", "1");
    m_db->execute("COMMIT");
    m_complete = m_generation.load() == generation;
    return true;
}

TextMatches TextIndex::search(std::string_view key, std::optional<int> collection) const
{
    TextMatches out;
    out.complete = m_complete.load();
    std::lock_guard lock(m_mutex);
    try {
        searchInto(key, collection, out);
    } catch (const DatabaseError& e) {
        // A damaged index finds nothing; the next refresh makes it anew.
        out.matches.clear();
        out.complete = false;
        if (e.damaged()) {
            m_damaged = true;
            m_complete = false;
        }
    }
    return out;
}

void TextIndex::searchInto(std::string_view key, std::optional<int> collection, TextMatches& out) const
{
    const std::string folded = model::text::fold(trimKey(key));
    if (folded.empty())
        return;
    const auto points = codePoints(folded);
    const bool indexed = points.size() >= 3;
    std::string sql = "SELECT m.collection, m.disc, r.depth, r.position, r.archive, r.fileName, r.body ";
    sql += indexed ? "FROM texts JOIN records r ON r.id = texts.rowid " : "FROM records r ";
    sql += "JOIN members m ON m.id = r.member WHERE ";
    sql += indexed ? "texts MATCH ?1 " : "1 ";
    if (collection)
        sql += "AND m.collection = ?2 ";
    sql += "ORDER BY m.collection, m.disc, r.position, r.depth";
    SqliteStatement select(*m_db, sql);
    if (indexed)
        select.bind(1, trigramQuery(points));
    if (collection)
        select.bind(2, *collection);
    while (select.step()) {
        const auto lines = splitLines(select.text(6));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!model::text::containsFolded(lines[i], folded))
                continue;
            const bool archive = select.integer(4) != 0;
            out.matches.push_back(
                {static_cast<int>(select.integer(0)),
                 static_cast<int>(select.integer(1)),
                 {static_cast<std::int32_t>(select.integer(2)), static_cast<std::int32_t>(select.integer(3))},
                 std::string(select.text(5)),
                 archive,
                 archive ? 0 : static_cast<int>(i + 1),
                 std::string(lines[i])});
        }
    }
}

} // namespace qb::features
