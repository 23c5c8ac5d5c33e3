#pragma once

#include "settings/SettingsStore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace qb::document {
class CatalogDocument;
}

namespace qb::app {

class Navigator;

// Notes the category, disc tab and tree node shown for the catalog's file,
// so that the next start can return there.
void rememberPlace(const Navigator& navigator, const document::CatalogDocument& document,
                   settings::SettingsStore store);
// Returns to the place noted for this catalog file. A place of another file,
// a disc or folder no longer there, leaves the view as it is.
void returnToPlace(Navigator& navigator, const document::CatalogDocument& document,
                   const settings::SettingsStore& store);

// The folder a disc of the document's file was last scanned from, kept in
// the settings by catalog path and disc name; nothing for an unnamed catalog.
std::optional<std::string> lastScanFolder(const document::CatalogDocument& document,
                                          const settings::SettingsStore& store, const std::string& disc);
void rememberScanFolder(const document::CatalogDocument& document, settings::SettingsStore store,
                        const std::string& disc, const std::filesystem::path& folder);

} // namespace qb::app
