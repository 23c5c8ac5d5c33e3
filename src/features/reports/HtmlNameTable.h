#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace qb::features {

// The file names given out in one folder of the export. Two items whose
// safe names collide (or differ only in letter case, which some file
// systems do not tell apart) each get their own name: the later one gets
// "_2", "_3", ...
class HtmlNameTable final
{
public:
    // Marks a name as taken without giving it out (e.g. "images").
    void reserve(const std::string& name);
    // The base name itself when free, else the first free numbered form.
    std::string claim(const std::string& base);

private:
    bool taken(const std::string& name) const;

    std::unordered_set<std::string> m_folded;
    // Per folded base, the number below which every numbered form is taken.
    // Names are never given back, so the search for the next free form goes
    // on from there instead of from "_2": a thousand alike names cost a
    // thousand look-ups, not half a million.
    std::unordered_map<std::string, int> m_nextNumber;
};

} // namespace qb::features
