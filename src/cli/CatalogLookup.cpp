/*
 * Finds the catalog, and the disc collection or disc, that a command names. readCatalog loads a
 * file mapped into memory and turns any load failure into an open error; a partial load is still
 * returned, with a note and ExitIncomplete. A number is tried first, then a name: the stored name
 * exactly, then without regard to letter case, then as UTF-8.
 */
#include "cli/CatalogLookup.h"

#include "cli/CliCommand.h"
#include "cli/ErrorText.h"
#include "cli/Printable.h"
#include "document/OpenError.h"
#include "model/Error.h"
#include "model/Text.h"

#include <charconv>
#include <iostream>

namespace qb::cli {

std::string joinMissing(const std::vector<std::string>& missing)
{
    // The list {"categories", "discs"} gives "categories, discs"; an empty list gives "some
    // parts".
    std::string text;
    for (const auto& part : missing)
        text += (text.empty() ? "" : ", ") + part;
    return text.empty() ? std::string("some parts") : text;
}

model::Catalog readCatalog(const std::filesystem::path& path, int& exitStatus,
                           const storage::LoadOptions& options)
{
    storage::LoadReport report;
    model::Catalog catalog;
    try {
        // A command ends soon: the file is mapped, not read into memory.
        storage::LoadOptions mapped = options;
        mapped.mapFile = true;
        catalog = storage::CatalogFile::load(path, mapped, &report);
    } catch (...) {
        // Any exception, not only qb::Error, is replaced by what document::currentOpenError makes
        // of it for path, and exitStatus is then left as it was.
        throw document::currentOpenError(path);
    }
    exitStatus = ExitDone;
    if (report.incomplete) {
        std::cerr << "quillerbrooke-cli: "
                  << errorText(
                         Error(ErrorCode::CatalogIncomplete, {path.string(), joinMissing(report.missing)}))
                  << "\n";
        exitStatus = ExitIncomplete;
    }
    return catalog;
}

std::optional<std::size_t> parseIndex(const std::string& text)
{
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no sign, space or "+": "-1", " 3" and "12a" give nullopt, and so does a
    // number too large for size_t.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::size_t> matchCollection(const model::Catalog& catalog, const std::string& which)
{
    // A number in range wins over a name: with two collections, "1" is the second collection even
    // if the first is named "1", while "5" falls through to the names.
    if (const auto number = parseIndex(which); number && *number < catalog.collectionCount())
        return *number;
    // Disc collections alone are counted, so categories of other types do not shift the numbers.
    std::size_t collection = 0;
    for (const auto& category : catalog.categories()) {
        if (category.type != model::CategoryType::DiscCollection)
            continue;
        if (category.name == which || model::text::equalsNoCase(category.name, which) ||
            model::text::toUtf8(category.name) == which)
            return collection;
        ++collection;
    }
    return std::nullopt;
}

std::size_t findCollection(const model::Catalog& catalog, const std::string& which)
{
    if (const auto found = matchCollection(catalog, which))
        return *found;
    std::string known;
    std::size_t collection = 0;
    for (const auto& category : catalog.categories())
        if (category.type == model::CategoryType::DiscCollection)
            known += " " + std::to_string(collection++) + " \"" + printable(category.name) + "\"";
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
        // Only the first 20 discs are listed: with 25 discs the message ends after disc 19 with "
        // ...".
        if (d < 20)
            known += " " + std::to_string(d) + " \"" + printable(discs[d].name) + "\"";
    }
    if (discs.size() > 20)
        known += " ...";
    throw Error(ErrorCode::NoSuchDisc, {std::to_string(collection), "\"" + which + "\""},
                discs.empty() ? "it has no discs" : "it has:" + known);
}

} // namespace qb::cli
