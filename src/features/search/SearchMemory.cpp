/*
 * Keeps the search dialog's last request and the main search box's recent keys in the settings
 * store, all under one section. lastRequest and rememberRequest turn request fields into integer
 * and string values and back. recentKeys and rememberKey keep the recent keys in numbered slots,
 * newest first. Each call reads or writes the store directly, so nothing is cached here.
 */
#include "features/search/SearchMemory.h"

#include "model/Text.h"

#include <algorithm>

namespace qb::features {

namespace {

constexpr std::string_view Section = "Quillerbrooke";
constexpr std::string_view KeyKey = "SearchKey";
constexpr std::string_view AllKey = "SearchAllCategories";
constexpr std::string_view Mp3Key = "SearchMp3";
constexpr std::string_view CommentsKey = "SearchComments";
constexpr std::string_view PatternKey = "SearchPattern";
// Slot names run from 1, so list position 0 is stored as "SearchRecent1".
constexpr std::string_view RecentPrefix = "SearchRecent"; // followed by 1 ... RecentKeyCount

std::string recentKey(std::size_t position)
{
    return std::string(RecentPrefix) + std::to_string(position + 1);
}

// Any stored number that is not a known kind falls back to a plain search.
PatternKind patternOf(int stored)
{
    switch (stored) {
    case static_cast<int>(PatternKind::Wildcard):
        return PatternKind::Wildcard;
    case static_cast<int>(PatternKind::Regex):
        return PatternKind::Regex;
    default:
        return PatternKind::Plain;
    }
}

} // namespace

SearchRequest SearchMemory::lastRequest() const
{
    SearchRequest request;
    request.key = m_store.getString(Section, KeyKey);
    // A stored 0 means the last request was limited to one category. Its position is not stored,
    // so the request gets position 0. A missing value also reads as 0, so a fresh request gets
    // category 0 too.
    if (m_store.getInt(Section, AllKey, 0) == 0)
        request.category = 0;
    request.mp3 = m_store.getInt(Section, Mp3Key, 0) != 0;
    request.comments = m_store.getInt(Section, CommentsKey, 0) != 0;
    request.pattern = patternOf(m_store.getInt(Section, PatternKey, 0));
    return request;
}

void SearchMemory::rememberRequest(const SearchRequest& request)
{
    m_store.writeString(Section, KeyKey, request.key);
    m_store.writeInt(Section, AllKey, request.category ? 0 : 1);
    m_store.writeInt(Section, Mp3Key, request.mp3 ? 1 : 0);
    m_store.writeInt(Section, CommentsKey, request.comments ? 1 : 0);
    m_store.writeInt(Section, PatternKey, static_cast<int>(request.pattern));
}

std::vector<std::string> SearchMemory::recentKeys() const
{
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < RecentKeyCount; ++i) {
        std::string key = m_store.getString(Section, recentKey(i));
        // Empty slots are skipped, so gaps never show in the list.
        if (!key.empty())
            keys.push_back(std::move(key));
    }
    return keys;
}

void SearchMemory::rememberKey(const std::string& key)
{
    if (key.empty())
        return;
    std::vector<std::string> keys = recentKeys();
    // Example: with "abc", "Foo" and "bar" stored, remembering "foo" removes "Foo" and gives
    // "foo", "abc", "bar".
    std::erase_if(keys, [&](const std::string& k) { return model::text::equalsNoCase(k, key); });
    keys.insert(keys.begin(), key);
    keys.resize(std::min(keys.size(), RecentKeyCount));
    // Every slot is written or deleted, so entries left over from a longer list cannot reappear.
    for (std::size_t i = 0; i < RecentKeyCount; ++i) {
        if (i < keys.size())
            m_store.writeString(Section, recentKey(i), keys[i]);
        else
            m_store.deleteKey(Section, recentKey(i));
    }
}

} // namespace qb::features
