/*
 * Runs the export-html subcommand. The parsed arguments go into a shared ExportHtmlArguments.
 * runExportHtml reads the catalog, turns the checked colour strings into HtmlExportOptions, and
 * points it at an images folder derived from where the executable lives. It then runs HtmlExport
 * into the target folder. Missing images only produce a warning, but any page that could not be
 * written makes the run fail.
 */
#include "cli/ExportHtmlCommand.h"

#include "cli/CatalogLookup.h"
#include "cli/CliCommand.h"
#include "cli/Printable.h"
#include "features/reports/HtmlExport.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace qb::cli {
namespace {

namespace fs = std::filesystem;

struct ExportHtmlArguments
{
    std::string catalog;
    std::string folder;
    // The defaults are valid colours, so the dereferenced parse in runExportHtml also works when
    // an option is not given.
    std::string background = "#FFFFFF";
    std::string text = "#000000";
    bool rootOnly = false;
};

fs::path programFolder()
{
    std::error_code ec;
    // The executable's path is read from /proc/self/exe, a Linux facility. When that fails, the
    // result is an empty path, and htmlImagesFolder receives it as is.
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

const CLI::Validator& colourValidator()
{
    // Static so both colour options share one validator. An empty string returned from the check
    // means the text is accepted; anything else is the error shown.
    static const CLI::Validator validator(
        [](std::string& text) {
            return features::parseColourText(text) ? std::string() : "not a colour of the form #RRGGBB";
        },
        "#RRGGBB");
    return validator;
}

int runExportHtml(const ExportHtmlArguments& args)
{
    int readStatus = ExitDone;
    const model::Catalog catalog = readCatalog(args.catalog, readStatus);
    features::HtmlExportOptions options;
    // Dereferencing relies on both strings having passed colourValidator or kept their valid
    // defaults.
    options.background = *features::parseColourText(args.background);
    options.text = *features::parseColourText(args.text);
    options.rootLevelOnly = args.rootOnly;
    options.imagesFolder = features::htmlImagesFolder(programFolder());
    model::Progress quiet;
    const auto result = features::HtmlExport(catalog, options).run(args.folder, quiet);
    if (!result.imagesFound)
        std::cerr << "Image files are not found !\nCopy contents of 'images' folder into\n"
                     "destination folder manually.\n";
    // Only the first failure is described, alongside the total count. The status is then
    // ExitFailure whatever the catalog read reported.
    if (!result.complete()) {
        const auto& first = result.failures.front();
        std::cerr << "quillerbrooke-cli: could not write " << result.failureCount
                  << " pages: " << printable(first.path) << ": " << printable(first.reason) << "\n";
        return ExitFailure;
    }
    std::cout << "HTML Export successful !\n";
    return readStatus;
}

} // namespace

void addExportHtmlCommand(CLI::App& app, int& exitCode)
{
    auto args = std::make_shared<ExportHtmlArguments>();
    auto* sub = app.add_subcommand("export-html", "Write the catalog as HTML pages in a folder");
    // CLI::ExistingFile rejects a missing catalog during parsing, before the callback runs.
    sub->add_option("FILE.sav", args->catalog, "The catalog file")->required()->check(CLI::ExistingFile);
    sub->add_option("DIR", args->folder, "The folder to write into (made when missing)")->required();
    sub->add_option("--background", args->background, "Page colour, #RRGGBB (default #FFFFFF)")
        ->check(colourValidator());
    sub->add_option("--text", args->text, "Text and link colour, #RRGGBB (default #000000)")
        ->check(colourValidator());
    sub->add_flag("--root-only", args->rootOnly, "List only the top level of each disc");
    sub->callback([args, &exitCode] { exitCode = runExportHtml(*args); });
}

} // namespace qb::cli
