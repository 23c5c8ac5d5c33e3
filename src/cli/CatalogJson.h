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
// Parses JSON, refusing input nested deeper than a catalog dump ever is.
nlohmann::json readCatalogJson(std::istream& in);

} // namespace qb::cli
