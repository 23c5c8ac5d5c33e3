#pragma once

#include <set>
#include <string>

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

    std::set<std::string> m_folded;
};

} // namespace qb::features
