/*
 * Holds a profile-style index as ordered sections of ordered keys, with hash maps from lower-cased
 * names to positions so that lookups ignore ASCII case. load fills the sections and builds the
 * maps; set, erase and the section edits keep the maps in step; toText and save write the sections
 * back in their stored order. Erasing a key only blanks its name and counts it, so the positions
 * held by the maps stay valid. compact, which sections, toText and eraseSection run first, drops
 * the blanked keys and renumbers the maps. The disc helpers put the Category<k> and Disk_<d>
 * naming on top of value and set.
 */
#include "storage/ContainerIndex.h"

#include "storage/ProfileFile.h"
#include "storage/StorageError.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>

namespace qb::storage {
namespace {

constexpr std::string_view kSectionPrefix = "Category";
constexpr std::string_view kCountKey = "Disk_Count";
constexpr std::string_view kDiscKeyPrefix = "Disk_";

// Folds only A to Z; every other byte, including non-ASCII ones, stays as it is, so case is
// ignored for ASCII names alone.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// Leading decimal digits after an optional sign, as profile integers read.
long long leadingInteger(std::string_view text)
{
    // Each step is capped at kMaxDiscs, so the value never overflows however many digits follow:
    // "12abc" gives 12, "-5" gives -5, "99999999" gives 65536, and text without leading digits
    // gives 0.
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), ContainerIndex::kMaxDiscs);
    return negative ? -value : value;
}

// The number after prefix in "<prefix><number>", compared without case.
std::optional<int> numberAfter(std::string_view prefix, std::string_view name)
{
    // The name must be longer than the prefix, so "Disk_" alone fails. from_chars must use every
    // remaining character and rejects a leading plus: "disk_7" and "Disk_07" give 7, "Disk_7x" and
    // "Disk_Count" give nothing, and "Disk_-1" parses but is refused as negative.
    if (name.size() <= prefix.size() || !equalNoCase(name.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const auto digits = name.substr(prefix.size());
    int n = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 0)
        return std::nullopt;
    return n;
}

} // namespace

// Gives the key form of every map entry; each lookup lowers the requested name the same way before
// searching.
std::string lowered(std::string_view text)
{
    std::string out(text);
    for (auto& c : out)
        c = lowerAscii(c);
    return out;
}

ContainerIndex ContainerIndex::load(const std::filesystem::path& iniPath)
{
    ContainerIndex index;
    std::error_code ec;
    // A path whose existence cannot be determined also yields an empty index, since exists then
    // returns false.
    if (!std::filesystem::exists(iniPath, ec))
        return index;
    for (auto& block : ProfileFile(iniPath).readAll()) {
        Section section{std::move(block.section), {}};
        section.keys.reserve(block.entries.size());
        for (auto& entry : block.entries)
            section.keys.push_back({std::move(entry.key), std::move(entry.value)});
        index.m_sections.push_back(std::move(section));
    }
    // Built once, after all sections are in place. emplace keeps the first entry of a duplicated
    // section or key name, so later duplicates are still written back but are never found.
    index.rebuildLookups();
    return index;
}

const std::vector<ContainerIndex::Section>& ContainerIndex::sections() const
{
    // Compacting first keeps blanked keys out of what callers iterate.
    compact();
    return m_sections;
}

void ContainerIndex::rebuildLookups() const
{
    m_sectionLookup.clear();
    // There is one key map per section, indexed like m_sections, so the two vectors must always
    // change together.
    m_keyLookup.assign(m_sections.size(), {});
    for (std::size_t s = 0; s < m_sections.size(); ++s) {
        m_sectionLookup.emplace(lowered(m_sections[s].name), s);
        const auto& keys = m_sections[s].keys;
        m_keyLookup[s].reserve(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k)
            m_keyLookup[s].emplace(lowered(keys[k].name), k);
    }
}

void ContainerIndex::compact() const
{
    if (m_erasedKeys == 0)
        return;
    for (auto& section : m_sections)
        std::erase_if(section.keys, [](const Key& k) { return k.name.empty(); });
    m_erasedKeys = 0;
    rebuildLookups();
}

std::string ContainerIndex::toText() const
{
    compact();
    std::string text;
    for (const auto& section : m_sections) {
        // A blank line separates sections: sections A and B with one key x=1 each give
        // "[A]\r\nx=1\r\n\r\n[B]\r\nx=1\r\n".
        if (!text.empty())
            text += "\r\n";
        text += "[" + section.name + "]\r\n";
        for (const auto& key : section.keys)
            text += key.name + "=" + key.value + "\r\n";
    }
    return text;
}

void ContainerIndex::save(const std::filesystem::path& iniPath) const
{
    std::ofstream out(iniPath, std::ios::binary | std::ios::trunc);
    const std::string text = toText();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // Checked after close, so errors from flushing the buffered text are caught as well as a
    // failed open.
    if (!out)
        throw WriteError("cannot write " + iniPath.string());
}

std::string ContainerIndex::sectionName(int collection)
{
    return std::string(kSectionPrefix) + std::to_string(collection);
}

std::string ContainerIndex::discKey(int disc)
{
    return std::string(kDiscKeyPrefix) + std::to_string(disc);
}

std::string ContainerIndex::memberName(int collection, int disc)
{
    // For collection 3 and disc 5 this gives "3_5.obj".
    return std::to_string(collection) + "_" + std::to_string(disc) + ".obj";
}

bool ContainerIndex::isPlainMemberName(std::string_view name)
{
    // Rejects slashes, backslashes and colons, so a stored name cannot reach another folder or
    // drive, and rejects the two dot names that stand for folders.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

std::optional<std::size_t> ContainerIndex::findSection(std::string_view name) const
{
    const auto it = m_sectionLookup.find(lowered(name));
    return it == m_sectionLookup.end() ? std::nullopt : std::optional<std::size_t>(it->second);
}

std::size_t ContainerIndex::sectionFor(std::string_view name)
{
    if (const auto s = findSection(name))
        return *s;
    // A new section keeps the caller's spelling and gets an empty key map at the same position.
    m_sections.push_back(Section{std::string(name), {}});
    m_keyLookup.emplace_back();
    m_sectionLookup.emplace(lowered(name), m_sections.size() - 1);
    return m_sections.size() - 1;
}

const ContainerIndex::Key* ContainerIndex::findKey(std::size_t section, std::string_view key) const
{
    // section must be a position returned by findSection or sectionFor; it is not range-checked.
    const auto& lookup = m_keyLookup[section];
    const auto it = lookup.find(lowered(key));
    return it == lookup.end() ? nullptr : &m_sections[section].keys[it->second];
}

void ContainerIndex::addKey(std::size_t section, std::string name, std::string value)
{
    auto& keys = m_sections[section].keys;
    // keys.size() before the push is the position the new key takes. Callers add only names that
    // are not already present.
    m_keyLookup[section].emplace(lowered(name), keys.size());
    keys.push_back({std::move(name), std::move(value)});
}

std::string ContainerIndex::value(std::string_view section, std::string_view key) const
{
    const auto s = findSection(section);
    const Key* k = s ? findKey(*s, key) : nullptr;
    return k ? k->value : std::string();
}

void ContainerIndex::set(std::string_view section, std::string_view key, std::string value)
{
    const std::size_t s = sectionFor(section);
    // Marked as changed even when the new value equals the old one.
    m_changed = true;
    if (const Key* k = findKey(s, key)) {
        // The pointer comes from findKey, which only hands out const access; the key itself lives
        // in m_sections and may be written.
        const_cast<Key*>(k)->value = std::move(value);
        return;
    }
    addKey(s, std::string(key), std::move(value));
}

void ContainerIndex::erase(std::string_view section, std::string_view key)
{
    const auto s = findSection(section);
    if (!s)
        return;
    auto& lookup = m_keyLookup[*s];
    const auto it = lookup.find(lowered(key));
    if (it == lookup.end())
        return;
    // The key stays in place with an empty name so that the positions stored in this section's map
    // remain correct; compact removes it later.
    m_sections[*s].keys[it->second].name.clear();
    lookup.erase(it);
    ++m_erasedKeys;
    m_changed = true;
}

void ContainerIndex::eraseSection(std::string_view section)
{
    const auto s = findSection(section);
    if (!s)
        return;
    // Compacting first removes blanked keys, which rebuildLookups would otherwise enter under the
    // empty name. Erasing the section shifts every later position, so all maps are rebuilt.
    compact();
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(*s));
    rebuildLookups();
    m_changed = true;
}

bool ContainerIndex::hasSection(std::string_view section) const
{
    return findSection(section).has_value();
}

void ContainerIndex::renameSection(std::string_view from, std::string to)
{
    const auto s = findSection(from);
    if (!s)
        return;
    // The key maps stay as they are, since the section keeps its position; only the name map is
    // rebuilt.
    m_sections[*s].name = std::move(to);
    // The first section of a name is the one found, as in profile files.
    m_sectionLookup.clear();
    for (std::size_t i = 0; i < m_sections.size(); ++i)
        m_sectionLookup.emplace(lowered(m_sections[i].name), i);
    m_changed = true;
}

int ContainerIndex::discCount(int collection) const
{
    const long long n = leadingInteger(value(sectionName(collection), kCountKey));
    // A missing or negative count gives 0, and anything above the cap gives kMaxDiscs.
    return static_cast<int>(std::clamp<long long>(n, 0, kMaxDiscs));
}

void ContainerIndex::setDiscCount(int collection, int count)
{
    set(sectionName(collection), kCountKey, std::to_string(count));
}

int ContainerIndex::discExtent(int collection) const
{
    // Example: a Disk_Count of 3 with keys Disk_0 and Disk_7 gives 8. A key numbered kMaxDiscs or
    // more is ignored, so the result stays within the cap.
    int extent = discCount(collection);
    if (const auto s = findSection(sectionName(collection))) {
        for (const auto& key : m_sections[*s].keys) {
            const auto d = numberAfter(kDiscKeyPrefix, key.name);
            if (d && *d < kMaxDiscs)
                extent = std::max(extent, *d + 1);
        }
    }
    return extent;
}

std::string ContainerIndex::discMember(int collection, int disc) const
{
    return value(sectionName(collection), discKey(disc));
}

void ContainerIndex::setDiscMember(int collection, int disc, std::string member)
{
    set(sectionName(collection), discKey(disc), std::move(member));
}

void ContainerIndex::eraseDisc(int collection, int disc)
{
    erase(sectionName(collection), discKey(disc));
}

std::vector<int> ContainerIndex::collections() const
{
    std::vector<int> result;
    for (const auto& section : m_sections) {
        if (const auto k = numberAfter(kSectionPrefix, section.name))
            result.push_back(*k);
    }
    std::sort(result.begin(), result.end());
    // "Category1" and "category01" both give 1, so duplicates are removed after sorting.
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

} // namespace qb::storage
