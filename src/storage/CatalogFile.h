#pragma once

#include "model/Catalog.h"
#include "storage/CatalogProgress.h"
#include "storage/StorageError.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace qb::storage {

struct LoadOptions
{
    // Headers of the columns added to three- and four-column entry lists;
    // the GUI passes its translated texts.
    std::string commentsHeader = "Comments";
    std::string statusHeader = "Status";
    // The column and lent-value adjustments made after loading. The command
    // line's dump turns them off so that dump and build give back the bytes.
    bool applyListAdjustments = true;
    // The text shown for each disc, list and the comments while loading.
    CatalogStepText stepText;
    // Map the file instead of reading it into memory: faster and lighter
    // for a reader that ends soon (the command line), but a file cut short
    // in place by another program while mapped ends the process, so the
    // window, which keeps a catalog open for long, reads it.
    bool mapFile = false;
};

// What a load found missing. Files of earlier layouts simply end after a
// section; a file that ends inside a section, or whose trailer disagrees
// with where the sections ended, was cut short or damaged and is reported
// here (the catalog read so far is still returned).
struct LoadReport
{
    bool incomplete = false;
    // What was not found, e.g. "categories", "discs", "debtors".
    std::vector<std::string> missing;
};

// Where the two trailer offsets point, read from the last 8 bytes.
struct Trailer
{
    std::uint32_t otherSectionOffset = 0;
    std::uint32_t endOffset = 0;
    // Both non-zero, inside the file, and the "Other" marker at the first.
    bool valid = false;
};

// The catalog file: everything shown in the views in one archive stream.
class CatalogFile final
{
public:
    // Throws ReadError when a data section is damaged; no partial catalog is
    // returned. A file of an earlier layout reads as far as its sections go;
    // one that was cut short is described in report when one is given.
    // progress hears of each disc and list (the bar counts kilobytes read)
    // and may cancel (qb::Error Cancelled).
    static model::Catalog load(const std::filesystem::path& path, const LoadOptions& options = {},
                               LoadReport* report = nullptr, model::Progress* progress = nullptr);
    static model::Catalog parse(std::span<const std::uint8_t> bytes, const LoadOptions& options = {},
                                LoadReport* report = nullptr, model::Progress* progress = nullptr);

    // Writes atomically: the previous file survives any failure (WriteError).
    // Updates the catalog's trailer offsets on success. progress counts the
    // discs and lists written; a cancel (qb::Error Cancelled) comes before
    // the file is replaced, so the previous file stays.
    static void save(model::Catalog& catalog, const std::filesystem::path& path,
                     model::Progress* progress = nullptr, const CatalogStepText& stepText = {});
    // The same without touching the catalog, for a writer that may only read
    // it; returns the trailer offsets of the file written.
    static Trailer write(const model::Catalog& catalog, const std::filesystem::path& path,
                         model::Progress* progress = nullptr, const CatalogStepText& stepText = {});
    static std::vector<std::uint8_t> serialize(const model::Catalog& catalog, Trailer* trailer = nullptr,
                                               const CatalogProgress& progress = CatalogProgress());

    static Trailer readTrailer(std::span<const std::uint8_t> bytes);
};

} // namespace qb::storage
