#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb::storage {

// The index "data.ini" of a companion container, held in memory while one
// operation changes it: a section "Category<k>" per disc collection with
// "Disk_Count" and one key "Disk_<d>" per disc naming its member "<k>_<d>.obj".
// Sections and keys are matched without regard to case, like profile files.
// The file is read once and keys are found through hash maps, so an index of
// many thousand discs loads and answers at once; the whole index is written
// back at once, so an operation touching hundreds of keys writes it once.
class ContainerIndex final
{
public:
    // Disc counts beyond this are taken as this, so that a damaged index
    // cannot make an operation loop or allocate without bound.
    static constexpr int kMaxDiscs = 1 << 16;

    struct Key
    {
        std::string name;
        std::string value;
    };
    struct Section
    {
        std::string name;
        std::vector<Key> keys;
    };

    // A missing file gives an empty index.
    static ContainerIndex load(const std::filesystem::path& iniPath);
    // Profile text with CR LF line ends.
    std::string toText() const;
    void save(const std::filesystem::path& iniPath) const;

    static std::string sectionName(int collection);          // "Category<k>"
    static std::string discKey(int disc);                    // "Disk_<d>"
    static std::string memberName(int collection, int disc); // "<k>_<d>.obj"
    // Whether a stored member name is a bare file name that we can safely
    // use in the working folder.
    static bool isPlainMemberName(std::string_view name);

    const std::vector<Section>& sections() const;
    // Empty when absent.
    std::string value(std::string_view section, std::string_view key) const;
    void set(std::string_view section, std::string_view key, std::string value);
    void erase(std::string_view section, std::string_view key);
    void eraseSection(std::string_view section);
    bool hasSection(std::string_view section) const;
    void renameSection(std::string_view from, std::string to);

    // The "Disk_Count" of a collection read like a profile integer (leading
    // decimal digits, 0 when absent) and kept within 0 ... kMaxDiscs.
    int discCount(int collection) const;
    // One past the last disc the collection's section mentions: its count or
    // a higher "Disk_<d>" key, whichever is larger (at most kMaxDiscs).
    int discExtent(int collection) const;
    void setDiscCount(int collection, int count);
    std::string discMember(int collection, int disc) const;
    void setDiscMember(int collection, int disc, std::string member);
    void eraseDisc(int collection, int disc);

    // The collection numbers of the "Category<k>" sections, ascending.
    std::vector<int> collections() const;

    bool changed() const { return m_changed; }

private:
    using Lookup = std::unordered_map<std::string, std::size_t>;

    std::optional<std::size_t> findSection(std::string_view name) const;
    std::size_t sectionFor(std::string_view name);
    const Key* findKey(std::size_t section, std::string_view key) const;
    void addKey(std::size_t section, std::string name, std::string value);
    // Drops the keys erased since the last call and renumbers the maps.
    void compact() const;
    void rebuildLookups() const;

    // Erased keys keep their place with an empty name until compact().
    mutable std::vector<Section> m_sections;
    mutable Lookup m_sectionLookup;          // lower-case name -> section
    mutable std::vector<Lookup> m_keyLookup; // per section: lower-case key -> key
    mutable std::size_t m_erasedKeys = 0;
    bool m_changed = false;
};

} // namespace qb::storage
