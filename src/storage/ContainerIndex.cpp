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

ContainerIndex ContainerIndex::load(const std::filesystem::path& iniPath)
{
    ContainerIndex index;
    std::error_code ec;
    if (!std::filesystem::exists(iniPath, ec))
        return index;
    const ProfileFile profile(iniPath);
    for (auto& sectionName : profile.sections()) {
        Section section{sectionName, {}};
        for (auto& key : profile.keys(sectionName))
            section.keys.push_back({key, profile.readString(sectionName, key)});
        index.m_sections.push_back(std::move(section));
    }
    return index;
}

std::string ContainerIndex::toText() const
{
    std::string text;
    for (const auto& section : m_sections) {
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
    return std::to_string(collection) + "_" + std::to_string(disc) + ".obj";
}

bool ContainerIndex::isPlainMemberName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\:") == std::string_view::npos;
}

ContainerIndex::Section* ContainerIndex::findSection(std::string_view name)
{
    auto it = std::find_if(m_sections.begin(), m_sections.end(),
                           [&](const Section& s) { return equalNoCase(s.name, name); });
    return it == m_sections.end() ? nullptr : &*it;
}

const ContainerIndex::Section* ContainerIndex::findSection(std::string_view name) const
{
    return const_cast<ContainerIndex*>(this)->findSection(name);
}

std::string ContainerIndex::value(std::string_view section, std::string_view key) const
{
    if (const Section* s = findSection(section)) {
        for (const auto& k : s->keys) {
            if (equalNoCase(k.name, key))
                return k.value;
        }
    }
    return {};
}

void ContainerIndex::set(std::string_view section, std::string_view key, std::string value)
{
    Section* s = findSection(section);
    if (s == nullptr)
        s = &m_sections.emplace_back(Section{std::string(section), {}});
    m_changed = true;
    for (auto& k : s->keys) {
        if (equalNoCase(k.name, key)) {
            k.value = std::move(value);
            return;
        }
    }
    s->keys.push_back({std::string(key), std::move(value)});
}

void ContainerIndex::erase(std::string_view section, std::string_view key)
{
    if (Section* s = findSection(section)) {
        const auto removed = std::erase_if(s->keys, [&](const Key& k) { return equalNoCase(k.name, key); });
        m_changed = m_changed || removed != 0;
    }
}

void ContainerIndex::eraseSection(std::string_view section)
{
    const auto removed =
        std::erase_if(m_sections, [&](const Section& s) { return equalNoCase(s.name, section); });
    m_changed = m_changed || removed != 0;
}

bool ContainerIndex::hasSection(std::string_view section) const
{
    return findSection(section) != nullptr;
}

void ContainerIndex::renameSection(std::string_view from, std::string to)
{
    if (Section* s = findSection(from)) {
        s->name = std::move(to);
        m_changed = true;
    }
}

int ContainerIndex::discCount(int collection) const
{
    const long long n = leadingInteger(value(sectionName(collection), kCountKey));
    return static_cast<int>(std::clamp<long long>(n, 0, kMaxDiscs));
}

void ContainerIndex::setDiscCount(int collection, int count)
{
    set(sectionName(collection), kCountKey, std::to_string(count));
}

int ContainerIndex::discExtent(int collection) const
{
    int extent = discCount(collection);
    if (const Section* s = findSection(sectionName(collection))) {
        for (const auto& key : s->keys) {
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
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

} // namespace qb::storage
