#pragma once

#include "model/Catalog.h"
#include "storage/CatalogFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qb::cli {

// Reads a catalog for a command that only reads it (no lock). Throws
// qb::Error saying in plain words why the file cannot be read. A file cut
// short is read as far as it goes, with a note on standard error, and
// exitStatus becomes ExitIncomplete.
model::Catalog readCatalog(const std::filesystem::path& path, int& exitStatus,
                           const storage::LoadOptions& options = {});

// "categories, discs" for the note of an incomplete catalog.
std::string joinMissing(const std::vector<std::string>& missing);

// A whole number from 0, or nullopt when the text is anything else.
std::optional<std::size_t> parseIndex(const std::string& text);

// The disc collection named by its number (from 0) or its name (letter
// case ignored), or nullopt.
std::optional<std::size_t> matchCollection(const model::Catalog& catalog, const std::string& which);

// The disc collection named by its number (from 0) or its name (letter case
// ignored). Throws qb::Error NoSuchCategory listing the collections.
std::size_t findCollection(const model::Catalog& catalog, const std::string& which);

// The disc of a collection named by its position (from 0) or its name.
// Throws qb::Error NoSuchDisc listing the discs.
std::size_t findDisc(const model::Catalog& catalog, std::size_t collection, const std::string& which);

} // namespace qb::cli
