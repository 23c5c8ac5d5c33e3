#pragma once

#include "model/Catalog.h"

#include <iosfwd>
#include <nlohmann/json.hpp>

namespace qb::cli {

// A catalog as JSON and back. Texts that are valid UTF-8 are strings; other
// stored bytes become {"bytes": hex, "text": decoded} so that they survive
// the round trip unchanged. Trees are flat pre-order lists of
// [depth, name, image, selectedImage].
nlohmann::ordered_json catalogToJson(const model::Catalog& catalog);
// Throws std::runtime_error with a readable message on malformed input,
// numbers that the file cannot hold included.
model::Catalog catalogFromJson(const nlohmann::json& json);
// Parses a dump and converts it in one pass: the rows of entry lists go
// straight into the catalog, so memory grows with the catalog, not with
// its JSON. Input nested deeper than a dump ever is is refused. Throws as
// catalogFromJson does, and nlohmann's parse errors.
model::Catalog readCatalogJson(std::istream& in);
// The same, handing over the dump's "facts" (null when it has none).
model::Catalog readCatalogJson(std::istream& in, nlohmann::json& facts);

} // namespace qb::cli
