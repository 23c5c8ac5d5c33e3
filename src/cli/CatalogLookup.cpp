#include "cli/CatalogLookup.h"

#include "cli/Printable.h"
#include "document/OpenError.h"
#include "model/Error.h"
#include "model/Text.h"

#include <charconv>

namespace qb::cli {

model::Catalog readCatalog(const std::filesystem::path& path, const storage::LoadOptions& options)
{
    try {
        return storage::CatalogFile::load(path, options);
    } catch (...) {
        throw document::currentOpenError(path);
    }
}

std::optional<std::size_t> parseIndex(const std::string& text)
{
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::size_t findCollection(const model::Catalog& catalog, const std::string& which)
{
    if (const auto number = parseIndex(which); number && *number < catalog.collectionCount())
        return *number;
    std::string known;
    std::size_t collection = 0;
    for (const auto& category : catalog.categories()) {
        if (category.type != model::CategoryType::DiscCollection)
            continue;
        if (category.name == which || model::text::equalsNoCase(category.name, which) ||
            model::text::toUtf8(category.name) == which)
            return collection;
        known += " " + std::to_string(collection++) + " \"" + printable(category.name) + "\"";
    }
    throw Error(ErrorCode::NoSuchCategory, {"\"" + which + "\""}, "the catalog has:" + known);
}

std::size_t findDisc(const model::Catalog& catalog, std::size_t collection, const std::string& which)
{
    const auto& discs = catalog.collection(collection).discs;
    if (const auto number = parseIndex(which); number && *number < discs.size())
        return *number;
    std::string known;
    for (std::size_t d = 0; d < discs.size(); ++d) {
        if (discs[d].name == which || model::text::equalsNoCase(discs[d].name, which) ||
            model::text::toUtf8(discs[d].name) == which)
            return d;
        if (d < 20)
            known += " " + std::to_string(d) + " \"" + printable(discs[d].name) + "\"";
    }
    if (discs.size() > 20)
        known += " ...";
    throw Error(ErrorCode::NoSuchDisc, {std::to_string(collection), "\"" + which + "\""},
                discs.empty() ? "it has no discs" : "it has:" + known);
}

} // namespace qb::cli
