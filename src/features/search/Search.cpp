#include "features/search/Search.h"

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
using model::text::containsFolded;

struct Walk
{
    const std::string& key; // folded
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
    const bool ascii = std::none_of(stored.begin(), stored.end(),
                                    [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
    if (ascii)
        out.append(stored);
    else
        out += model::text::toUtf8(stored);
}

// Builds hits; keeps one buffer for the ancestor chains.
class HitMaker
{
public:
    explicit HitMaker(std::vector<DiscSearchHit>& out) : m_out(out) {}

    void add(int collection, int disc, const DiscTree& tree, Index node)
    {
        const auto& n = tree.node(node);
        DiscSearchHit hit{collection, disc, n.depth, node, {}, n.image == 1 || n.image == 2, {}};
        appendShown(hit.name, tree.name(node));
        m_chain.clear();
        if (n.childCount > 0)
            m_chain.push_back(node);
        for (Index up = n.parent; up != DiscTree::None; up = tree.node(up).parent)
            m_chain.push_back(up);
        for (auto it = m_chain.rbegin(); it != m_chain.rend(); ++it) {
            appendShown(hit.path, tree.name(*it));
            hit.path += '\\';
        }
        m_out.push_back(std::move(hit));
    }

private:
    std::vector<DiscSearchHit>& m_out;
    std::vector<Index> m_chain;
};

// Nodes whose file comment contains the key; the first comment of a key is
// the one the disc page shows.
std::vector<Index> commentHits(const model::Disc& disc, const std::string& key)
{
    std::vector<std::pair<Index, std::size_t>> keyed;
    for (std::size_t i = 0; i < disc.fileComments.size(); ++i) {
        const auto& c = disc.fileComments[i];
        const Index node = disc.tree.find({c.depth, c.position});
        if (node != DiscTree::None)
            keyed.emplace_back(node, i);
    }
    std::sort(keyed.begin(), keyed.end());
    std::vector<Index> hits;
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        if (i > 0 && keyed[i].first == keyed[i - 1].first)
            continue;
        if (containsFolded(disc.fileComments[keyed[i].second].text, key))
            hits.push_back(keyed[i].first);
    }
    return hits;
}

// ".mp3" nodes whose record has a field with the key. The member is read
// once; a disc without a readable member has no MP3 hits.
std::vector<Index> mp3Hits(int collection, int disc, const DiscTree& tree, const Walk& walk)
{
    std::vector<Index> hits;
    if (!walk.members)
        return hits;
    const auto member = walk.members(collection, disc);
    if (!member)
        return hits;
    const SearchMp3Records records(
        std::span(reinterpret_cast<const std::uint8_t*>(member->data()), member->size()));
    for (const auto& record : records.records()) {
        const Index node = tree.find({record.depth, record.position});
        if (node == DiscTree::None || !record.hasLine || !endsWithMp3(tree.name(node)))
            continue;
        if (SearchMp3Records::lineContains(record.firstLine, walk.key))
            hits.push_back(node);
    }
    return hits;
}

void searchDisc(int collection, int discIndex, const model::Disc& disc, const Walk& walk, HitMaker& hits)
{
    const DiscTree& tree = disc.tree;
    const std::vector<Index> none;
    const std::vector<Index> comments = walk.request.comments ? commentHits(disc, walk.key) : none;
    const std::vector<Index> mp3 = walk.request.mp3 ? mp3Hits(collection, discIndex, tree, walk) : none;
    const std::vector<Index>& names = walk.names.run(tree);

    // Merge in tree order: per node the comment hit, the MP3 hit, the name hit.
    using It = std::vector<Index>::const_iterator;
    constexpr Index Past = std::numeric_limits<Index>::max();
    auto head = [](It it, const std::vector<Index>& list) { return it != list.end() ? *it : Past; };
    auto take = [&](It& it, const std::vector<Index>& list, Index node) {
        if (it != list.end() && *it == node) {
            hits.add(collection, discIndex, tree, node);
            ++it;
        }
    };
    It c = comments.begin(), m = mp3.begin(), n = names.begin();
    for (;;) {
        const Index node = std::min({head(c, comments), head(m, mp3), head(n, names)});
        if (node == Past)
            break;
        take(c, comments, node);
        take(m, mp3, node);
        take(n, names, node);
    }
    if (walk.request.comments && !tree.empty() && containsFolded(disc.comment, walk.key))
        hits.add(collection, discIndex, tree, 0);
}

std::string cell(const model::EntryRow& row, std::size_t column)
{
    return column < row.texts.size() ? row.texts[column] : std::string();
}

void searchList(int listIndex, const model::EntryList& list, const std::string& key, bool comments,
                std::vector<EntrySearchHit>& out)
{
    constexpr std::size_t Title = 0, Genre = 2, Comments = 3;
    const std::string listName = model::text::toUtf8(list.name());
    auto add = [&](std::size_t row) {
        out.push_back(
            {listIndex, static_cast<int>(row), model::text::toUtf8(cell(list.rows()[row], Title)), listName});
    };
    const auto& rows = list.rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (containsFolded(cell(rows[r], Title), key))
            add(r);
        if (containsFolded(cell(rows[r], Genre), key))
            add(r);
    }
    if (!comments || list.columns().size() <= Comments)
        return;
    for (std::size_t r = 0; r < rows.size(); ++r)
        if (containsFolded(cell(rows[r], Comments), key))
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
    if (!request.hasValidKey())
        throw Error(ErrorCode::SearchKeyTooShort, {request.key});
    const Scope scope = scopeOf(request);
    const std::string key = model::text::fold(request.trimmedKey());
    SearchNameScan names(key);
    const Walk walk{key, request, m_members, names};

    SearchResult result;
    HitMaker hits(result.discHits);
    std::int64_t done = 0;
    progress.setRange(unitCount(request));
    auto nextUnit = [&] {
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
            searchDisc(c, static_cast<int>(d), discs[d], walk, hits);
        }
    }
    if (scope.other) {
        const auto& lists = m_catalog.other().lists;
        for (std::size_t k = 0; k < lists.size(); ++k) {
            if (!nextUnit())
                return result;
            searchList(static_cast<int>(k), lists[k], key, request.comments, result.entryHits);
        }
    }
    return result;
}

DiscMemberReader Search::membersOf(const storage::CompanionContainer& container)
{
    auto reader = std::make_shared<SearchContainerReader>(container);
    return [reader](int collection, int disc) { return reader->member(collection, disc); };
}

DiscMemberReader Search::membersAt(const std::filesystem::path& containerPath,
                                   const std::filesystem::path& workingFolder)
{
    return membersOf(storage::CompanionContainer(containerPath, workingFolder));
}

} // namespace qb::features
