/*
 * Searches a catalog. Each disc of the chosen collections is walked once with DiscRecordWalk,
 * which checks per node a file comment, an MP3 record line and the name, and each "Other" entry
 * list is scanned row by row. One SearchNameScan, built from the pattern's required text, is
 * reused for each disc to pick candidate names and to bound the walk. run sets the progress range
 * from unitCount and checks for cancellation before each disc or list.
 */
#include "features/search/Search.h"

#include "features/search/DiscRecordWalk.h"
#include "features/search/SearchContainerReader.h"
#include "features/search/SearchMp3Records.h"
#include "features/search/SearchNameScan.h"
#include "model/Error.h"
#include "model/Text.h"
#include "storage/Container.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace qb::features {

namespace {

using model::DiscTree;
using Index = DiscTree::Index;

// Holds references only, so it must not outlive the run call that builds it.
struct Walk
{
    const SearchPattern& pattern;
    const SearchRequest& request;
    const DiscMemberReader& members;
    SearchNameScan& names;
};

// The folded form of a name ends in ".mp3" exactly when its last four
// bytes are ".mp3" in any case: no other character folds to these letters.
bool endsWithMp3(std::string_view name)
{
    if (name.size() < 4)
        return false;
    const std::string_view ending = name.substr(name.size() - 4);
    return std::equal(ending.begin(), ending.end(), ".mp3", [](char c, char wanted) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c) == wanted;
    });
}

void appendShown(std::string& out, std::string_view stored)
{
    // Pure ASCII is appended without conversion; a single byte with the high bit set sends the
    // whole text through toUtf8.
    const bool ascii = std::none_of(stored.begin(), stored.end(),
                                    [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
    if (ascii)
        out.append(stored);
    else
        out += model::text::toUtf8(stored);
}

// A hit for the walk's current node.
void addHit(std::vector<DiscSearchHit>& out, int collection, int disc, const DiscRecordWalk& node)
{
    const std::int32_t image = node.image();
    // Name and path are filled below; the flag is set for image numbers 1 and 2 only.
    DiscSearchHit hit{collection, disc, node.depth(), node.index(), {}, image == 1 || image == 2, {}};
    appendShown(hit.name, node.name());
    // Each path name is followed by a backslash: a top-level file gets an empty path, and a node
    // with children ends its path with its own name.
    node.forEachPathName([&](std::string_view name) {
        appendShown(hit.path, name);
        hit.path += '\\';
    });
    out.push_back(std::move(hit));
}

// Item keys that the walk checks at their node: file comments (the first
// comment of a key is the one the disc page shows) or MP3 records. A key
// whose depth is not its node's names no node.
struct KeyedMark
{
    std::int32_t position = 0;
    std::int32_t depth = 0;
    std::size_t source = 0; // the comment's or record's index
};

// The marks are sorted once by position and then read with a cursor that only moves forward, so
// one walk costs one pass over them. The stable sort keeps marks of equal position in their first
// order.
class KeyedMarks
{
public:
    explicit KeyedMarks(std::vector<KeyedMark> marks) : m_marks(std::move(marks))
    {
        std::stable_sort(m_marks.begin(), m_marks.end(),
                         [](const KeyedMark& a, const KeyedMark& b) { return a.position < b.position; });
    }

    Index last() const { return m_marks.empty() ? -1 : m_marks.back().position; }

    // The first mark for this node, or null; nodes must come in order.
    const KeyedMark* at(Index position, std::int32_t depth)
    {
        // The walk asks in rising node order, so marks of positions already passed are never
        // needed again.
        while (m_at < m_marks.size() && m_marks[m_at].position < position)
            ++m_at;
        // Marks may share a position with different depths: marks (5, depth 1) and (5, depth 2) at
        // node 5, depth 2, give the second.
        for (std::size_t i = m_at; i < m_marks.size() && m_marks[i].position == position; ++i)
            if (m_marks[i].depth == depth)
                return &m_marks[i];
        return nullptr;
    }

private:
    std::vector<KeyedMark> m_marks;
    std::size_t m_at = 0;
};

KeyedMarks commentMarks(const model::Disc& disc)
{
    std::vector<KeyedMark> marks;
    marks.reserve(disc.fileComments.size());
    for (std::size_t i = 0; i < disc.fileComments.size(); ++i)
        marks.push_back({disc.fileComments[i].position, disc.fileComments[i].depth, i});
    return KeyedMarks(std::move(marks));
}

KeyedMarks mp3Marks(const SearchMp3Records& records)
{
    std::vector<KeyedMark> marks;
    const auto& all = records.records();
    marks.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        marks.push_back({all[i].position, all[i].depth, i});
    return KeyedMarks(std::move(marks));
}

// The disc's description member when MP3 records are searched; a disc
// without a readable member has no MP3 hits.
std::optional<std::string> mp3Member(int collection, int disc, const Walk& walk)
{
    if (!walk.request.mp3 || !walk.members)
        return std::nullopt;
    return walk.members(collection, disc);
}

// One forward walk over the disc's records, per node in the order comment,
// MP3 record, name; it ends after the last node that can still match.
void searchDisc(int collection, int discIndex, const model::Disc& disc, const Walk& walk,
                std::vector<DiscSearchHit>& hits)
{
    const DiscTree& tree = disc.tree;
    const bool comments = walk.request.comments;
    KeyedMarks commentAt = comments ? commentMarks(disc) : KeyedMarks({});

    const std::optional<std::string> member = mp3Member(collection, discIndex, walk);
    // Without a member the span is empty, so there are no records and mp3At.last() is -1.
    const SearchMp3Records records(
        member ? std::span(reinterpret_cast<const std::uint8_t*>(member->data()), member->size())
               : std::span<const std::uint8_t>());
    KeyedMarks mp3At = mp3Marks(records);

    // The scan finds the names holding the pattern's required text; a plain
    // key needs nothing more, a wildcard is then tried on those names only.
    const bool plain = walk.pattern.kind() == PatternKind::Plain;
    const bool scanned = !walk.pattern.requiredText().empty();
    // Without required text, every name up to the end of the pool is a candidate; with it, names
    // end after the last candidate found, or at 0 when there is none.
    std::size_t namesEnd = tree.namePool().size();
    if (scanned) {
        walk.names.scan(tree);
        namesEnd = walk.names.none() ? 0 : walk.names.lastCandidateEnd();
    }
    const Index marksEnd = std::max(commentAt.last(), mp3At.last());

    DiscRecordWalk node(tree);
    // The walk stops once past both bounds: if the last candidate ends at pool byte 900 and the
    // last mark is at node 40, node 41 with its record at byte 950 ends it.
    while (node.next() && (node.recordOffset() < namesEnd || node.index() <= marksEnd)) {
        const Index i = node.index();
        const std::int32_t depth = node.depth();
        if (const KeyedMark* mark = i <= commentAt.last() ? commentAt.at(i, depth) : nullptr)
            if (walk.pattern.matches(disc.fileComments[mark->source].text))
                addHit(hits, collection, discIndex, node);
        if (const KeyedMark* mark = i <= mp3At.last() ? mp3At.at(i, depth) : nullptr) {
            const auto& record = records.records()[mark->source];
            // An MP3 record counts only on a node whose name ends in .mp3 and only when it has a
            // first line.
            if (record.hasLine && endsWithMp3(node.name()) &&
                SearchMp3Records::lineMatches(record.firstLine, walk.pattern))
                addHit(hits, collection, discIndex, node);
        }
        // A name hits when its record starts before namesEnd, when the scan, if one was made,
        // accepts it and, for a pattern that is not plain, when the pattern matches it.
        if (node.recordOffset() < namesEnd && (!scanned || walk.names.nameMatches(node)) &&
            (plain || walk.pattern.matches(node.name())))
            addHit(hits, collection, discIndex, node);
    }
    // The disc comment is checked after the walk and attached to the first node, so its hit comes
    // last for the disc.
    if (comments && !tree.empty() && walk.pattern.matches(disc.comment)) {
        DiscRecordWalk first(tree);
        first.next();
        addHit(hits, collection, discIndex, first);
    }
}

std::string cell(const model::EntryRow& row, std::size_t column)
{
    return column < row.texts.size() ? row.texts[column] : std::string();
}

void searchList(int listIndex, const model::EntryList& list, const SearchPattern& pattern, bool comments,
                std::vector<EntrySearchHit>& out)
{
    // Column 1 is never searched.
    constexpr std::size_t Title = 0, Genre = 2, Comments = 3;
    const std::string listName = model::text::toUtf8(list.name());
    auto add = [&](std::size_t row) {
        out.push_back(
            {listIndex, static_cast<int>(row), model::text::toUtf8(cell(list.rows()[row], Title)), listName});
    };
    const auto& rows = list.rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (pattern.matches(cell(rows[r], Title)))
            add(r);
        if (pattern.matches(cell(rows[r], Genre)))
            add(r);
    }
    // Comments are searched only when asked for and only when the list has a fourth column. They
    // get a pass of their own after the titles and genres.
    if (!comments || list.columns().size() <= Comments)
        return;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (pattern.matches(cell(rows[r], Comments)))
            add(r);
}

} // namespace

Search::Search(const model::Catalog& catalog, DiscMemberReader members)
    : m_catalog(catalog), m_members(std::move(members))
{
}

Search::Scope Search::scopeOf(const SearchRequest& request) const
{
    Scope scope;
    const int collections = static_cast<int>(m_catalog.collectionCount());
    if (!request.category) {
        for (int c = 0; c < collections; ++c)
            scope.collections.push_back(c);
        scope.other = m_catalog.hasOther();
        return scope;
    }
    const int category = *request.category;
    const int categories = static_cast<int>(m_catalog.categories().size());
    // Numbers below the collection count name collections; the last category is the Other lists
    // when they exist; any other number throws.
    if (category >= 0 && category < collections)
        scope.collections.push_back(category);
    else if (m_catalog.hasOther() && category == categories - 1)
        scope.other = true;
    else
        throw Error(ErrorCode::SearchUnknownCategory, {std::to_string(category)});
    return scope;
}

std::int64_t Search::unitCount(const SearchRequest& request) const
{
    const Scope scope = scopeOf(request);
    std::int64_t units = 0;
    for (const int c : scope.collections)
        units += static_cast<std::int64_t>(m_catalog.collection(static_cast<std::size_t>(c)).discs.size());
    if (scope.other)
        units += static_cast<std::int64_t>(m_catalog.other().lists.size());
    return units;
}

SearchResult Search::run(const SearchRequest& request) const
{
    model::Progress quiet;
    return run(request, quiet);
}

SearchResult Search::run(const SearchRequest& request, model::Progress& progress) const
{
    return run(request, progress, {});
}

SearchResult Search::run(const SearchRequest& request, model::Progress& progress, const HitBatch& batch) const
{
    if (!request.hasValidKey())
        throw Error(ErrorCode::SearchKeyTooShort, {request.key});
    const Scope scope = scopeOf(request);
    const SearchPattern pattern(request.trimmedKey(), request.pattern);
    SearchNameScan names(pattern.requiredText());
    const Walk walk{pattern, request, m_members, names};

    SearchResult result;
    std::int64_t done = 0;
    progress.setRange(unitCount(request));
    // Without a batch, the hits stay in the returned result.
    auto handOver = [&] {
        if (batch && (!result.discHits.empty() || !result.entryHits.empty())) {
            batch(result);
            result.discHits.clear();
            result.entryHits.clear();
        }
    };
    // Runs before each unit: it hands over the previous unit's hits, then stops on cancellation
    // before the step count goes up.
    auto nextUnit = [&] {
        handOver();
        if (progress.cancelRequested()) {
            result.cancelled = true;
            return false;
        }
        progress.setStep(++done);
        return true;
    };
    for (const int c : scope.collections) {
        const auto& discs = m_catalog.collection(static_cast<std::size_t>(c)).discs;
        for (std::size_t d = 0; d < discs.size(); ++d) {
            if (!nextUnit())
                return result;
            searchDisc(c, static_cast<int>(d), discs[d], walk, result.discHits);
        }
    }
    if (scope.other) {
        const auto& lists = m_catalog.other().lists;
        for (std::size_t k = 0; k < lists.size(); ++k) {
            if (!nextUnit())
                return result;
            searchList(static_cast<int>(k), lists[k], pattern, request.comments, result.entryHits);
        }
    }
    // The last unit's hits are handed over here, because no later nextUnit call does it.
    handOver();
    return result;
}

DiscMemberReader Search::membersOf(const storage::CompanionContainer& container)
{
    // Every copy of the returned function shares this one reader, so the container is opened once
    // however often the function is copied.
    auto reader = std::make_shared<SearchContainerReader>(container);
    return [reader](int collection, int disc) { return reader->member(collection, disc); };
}

DiscMemberReader Search::membersAt(const std::filesystem::path& containerPath,
                                   const std::filesystem::path& workingFolder)
{
    return membersOf(storage::CompanionContainer(containerPath, workingFolder));
}

} // namespace qb::features
