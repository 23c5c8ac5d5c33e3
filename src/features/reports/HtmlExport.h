#pragma once

#include "features/reports/ColourModel.h"
#include "model/Catalog.h"
#include "model/Progress.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qb::features {

struct HtmlExportOptions
{
    Rgb background{255, 255, 255};
    Rgb text{0, 0, 0};
    // Disc pages list only the top level of each tree.
    bool rootLevelOnly = false;
    // Where "file.gif" and "folder.gif" are taken from; see htmlImagesFolder().
    std::filesystem::path imagesFolder;
    // The progress text while a disc page is written (category name as the
    // views show it, disc number from 1); the window passes a translated one.
    std::function<std::string(const std::string& category, int disc)> discText;
};

struct HtmlWriteFailure
{
    std::string path;
    std::string reason;
};

struct HtmlExportResult
{
    // False when "file.gif" was not in the images folder: nothing was copied.
    bool imagesFound = false;
    std::size_t pagesWritten = 0;
    // Pages, folders and icons that could not be written; the first few
    // with their reasons, and how many in all.
    std::vector<HtmlWriteFailure> failures;
    std::size_t failureCount = 0;

    bool complete() const { return failureCount == 0; }
};

// Writes the catalog as a static web site under a destination folder: an
// index page, one folder per category with its page, one page per disc and
// per entry list, and the two icons. Every page is streamed to its file.
class HtmlExport final
{
public:
    HtmlExport(const model::Catalog& catalog, HtmlExportOptions options);

    // Throws qb::Error(Cancelled) when progress asks to stop; the pages
    // written until then stay.
    HtmlExportResult run(const std::filesystem::path& destination, model::Progress& progress);

private:
    const model::Catalog& m_catalog;
    HtmlExportOptions m_options;
};

// The program's "images" folder: <program folder>/../share/quillerbrooke/images
// when installed, else <program folder>/images, else the source tree's
// resources/images when the program runs from its build folder. Empty when
// none holds "file.gif".
std::filesystem::path htmlImagesFolder(const std::filesystem::path& programFolder);

} // namespace qb::features
