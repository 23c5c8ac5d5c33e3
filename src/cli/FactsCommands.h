#pragma once

#include "cli/CliCommand.h"
#include "features/facts/DiscFiles.h"
#include "features/facts/FactsFilter.h"
#include "model/Catalog.h"

#include <filesystem>
#include <iosfwd>
#include <string>

namespace qb::cli {

// The facts stored in the container beside a catalog file, read disc by disc.
features::FactsLoader factsBeside(const std::filesystem::path& catalogFile, const model::Catalog& catalog);

// A disc's tree with size, modification time (ISO 8601, UTC) and, when
// stored, the checksum before each item; "—" where the disc has none.
void printLongTree(const model::DiscTree& tree, const model::DiscFacts* facts, std::ostream& out);

// The size and date bounds of a search as given: "10K", "2M", "1G";
// "2026-01-31" or "2026-01-31T12:00:00" (UTC).
struct FactsFilterWords
{
    std::string minSize, maxSize, newer, older;
};
void addFactsFilterOptions(CLI::App& sub, FactsFilterWords& words);
// The bounds of words checked by addFactsFilterOptions.
features::FactsFilter factsFilterOf(const FactsFilterWords& words);

void addDuplicatesCommand(CLI::App& app, int& exitCode);
void addVerifyCommand(CLI::App& app, int& exitCode);

} // namespace qb::cli
