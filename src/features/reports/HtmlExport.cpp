/*
 * Writes a catalog as a folder of HTML pages. SiteWriter first plans a unique file name for every
 * category folder, category page, disc page and list page. It then makes the folders, copies the
 * icons, and writes the index, each collection with its discs, and the "Other" lists. Progress
 * counts one step per tree node and one per page, and cancellation is checked after each page and
 * each block of nodes. Write failures are counted and a few kept, so the export goes on past them.
 */
#include "features/reports/HtmlExport.h"

#include "features/reports/HtmlNameTable.h"
#include "features/reports/HtmlPageFile.h"
#include "features/reports/HtmlText.h"
#include "model/Error.h"
#include "model/Text.h"
#include "platform/InstalledFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace qb::features {
namespace {

namespace fs = std::filesystem;
using model::Catalog;
using model::CategoryType;
using model::DiscTree;

// Line end used in every page.
constexpr const char* E = "\r\n";
// Image index that marks a tree node as a folder.
constexpr int FolderImage = 1;
// Failures kept with their reasons; later ones are only counted.
constexpr std::size_t KeptFailures = 20;
// Tree nodes per progress update and cancellation check.
constexpr std::int64_t NodesPerProgressStep = 4096;

// Where each category and each of its items is written.
struct CategoryPlan
{
    std::string folder;             // under the destination
    std::string page;               // file name of the category page, without ".html"
    std::vector<std::string> items; // file names of the disc or list pages, without ".html"
};

// The list item of the index and category pages.
void listItem(std::string& out, const std::string& target, std::string_view label)
{
    // The link target goes through linkTarget and the label through appendText, so neither can
    // break the markup.
    out += "<tr>\r\n<td>\r\n<ul>\r\n<li>\r\n<font size=+2>\r\n<strong>\r\n<a href =";
    out += html::linkTarget(target);
    out += '>';
    html::appendText(out, label);
    out += "</a></strong>\r\n</font>\r\n</li>\r\n</ul>\r\n</td>\r\n</tr>\r\n\r\n";
}

// Used once per export: run() relies on m_plans being empty and m_step at zero.
class SiteWriter
{
public:
    SiteWriter(const Catalog& catalog, const HtmlExportOptions& options, const fs::path& destination,
               model::Progress& progress)
        : m_catalog(catalog), m_options(options), m_root(destination), m_progress(progress),
          m_bg(colourText(options.background)), m_fg(colourText(options.text))
    {
    }

    // plan() has to run before totalSteps(), because the page count comes from the plans. Every
    // category folder is made before any category page is written into one.
    HtmlExportResult run()
    {
        plan();
        m_progress.setRange(totalSteps());
        makeFolder(m_root);
        copyImages();
        writeIndex();
        for (std::size_t c = 0; c < m_plans.size(); ++c)
            makeSubfolder(m_root / m_plans[c].folder);
        for (std::size_t c = 0; c < m_catalog.collectionCount(); ++c)
            writeCollection(c);
        if (m_catalog.hasOther())
            writeOther();
        m_progress.setStep(totalSteps());
        return std::move(m_result);
    }

private:
    // --- names -----------------------------------------------------------

    void plan()
    {
        // "images" and "index.html" are reserved, so no category folder can take either name.
        HtmlNameTable top;
        top.reserve("images");
        top.reserve("index.html");
        for (std::size_t c = 0; c < m_catalog.categories().size(); ++c) {
            CategoryPlan p;
            const std::string base = html::safeName(m_catalog.categories()[c].name);
            p.folder = top.claim(base);
            // Each category has its own table, shared by its page and its items. A disc named like
            // its category gets a suffix. Three items all named "Music" in a category "Music"
            // become "Music_2", "Music_3" and "Music_4".
            HtmlNameTable pages;
            p.page = pages.claim(base);
            for (const std::string_view name : itemNames(c))
                p.items.push_back(pages.claim(html::safeName(name)));
            m_plans.push_back(std::move(p));
        }
    }

    // Gives names in the same order that writeCollection and writeOther walk their discs and
    // lists. Their positions index p.items.
    std::vector<std::string_view> itemNames(std::size_t category) const
    {
        std::vector<std::string_view> names;
        if (m_catalog.categories()[category].type == CategoryType::Other) {
            if (m_catalog.hasOther())
                for (const auto& list : m_catalog.other().lists)
                    names.push_back(list.name());
        } else if (category < m_catalog.collectionCount()) {
            for (const auto& disc : m_catalog.collection(category).discs)
                names.push_back(disc.name);
        }
        return names;
    }

    std::int64_t totalSteps() const
    {
        return static_cast<std::int64_t>(m_catalog.nodeCount()) + static_cast<std::int64_t>(pageCount());
    }

    // The index page plus, per category, its page and its items. Two categories with 3 and 0 items
    // give 1 + 4 + 1 = 6.
    std::size_t pageCount() const
    {
        std::size_t n = 1;
        for (const auto& p : m_plans)
            n += 1 + p.items.size();
        return n;
    }

    // --- files -------------------------------------------------------------

    void fail(const fs::path& path, std::string reason)
    {
        // Stops storing after KeptFailures entries but keeps counting, so complete() still sees
        // every failure.
        if (m_result.failures.size() < KeptFailures)
            m_result.failures.push_back({path.string(), std::move(reason)});
        ++m_result.failureCount;
    }

    void makeFolder(const fs::path& path)
    {
        std::error_code ec;
        fs::create_directories(path, ec);
        // create_directories reports no error when something already exists there. The
        // is_directory check catches a file sitting at the destination path.
        if (!ec && !fs::is_directory(path, ec))
            ec = std::make_error_code(std::errc::not_a_directory);
        if (ec)
            fail(path, ec.message());
    }

    // A folder inside the site: a symbolic link found at its place is
    // replaced by a real folder, so no page is written outside the site.
    void makeSubfolder(const fs::path& path)
    {
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(path, ec)))
            fs::remove(path, ec);
        else
            ec.clear(); // a folder not made yet is no failure
        if (!ec)
            fs::create_directory(path, ec);
        // symlink_status does not follow links, so a link that reappeared after the remove is not
        // taken for a folder.
        if (!ec && !fs::is_directory(fs::symlink_status(path, ec)))
            ec = std::make_error_code(std::errc::not_a_directory);
        if (ec)
            fail(path, ec.message());
    }

    void copyImages()
    {
        const fs::path target = m_root / "images";
        // The folder is made even when no icons are found, so pages always have the same layout.
        makeSubfolder(target);
        std::error_code ec;
        // Only "file.gif" decides whether icons are found. A missing "folder.gif" is skipped
        // without failing.
        m_result.imagesFound =
            !m_options.imagesFolder.empty() && fs::is_regular_file(m_options.imagesFolder / "file.gif", ec);
        if (!m_result.imagesFound)
            return;
        for (const char* name : {"file.gif", "folder.gif"}) {
            const fs::path source = m_options.imagesFolder / name;
            if (!fs::exists(source, ec))
                continue;
            copyImage(source, target / name);
        }
    }

    // Copied through a page file so that a link at the target is replaced
    // like any page's.
    void copyImage(const fs::path& source, const fs::path& target)
    {
        std::ifstream in(source, std::ios::binary);
        HtmlPageFile out(target);
        out.buffer().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A read that stopped only at end of file counts as success.
        if (!in.good() && !in.eof())
            fail(source, "cannot be read");
        else if (!out.close())
            fail(target, out.error());
    }

    // Each page counts as one progress step, failed or not. The check for cancellation comes after
    // the page is closed, so a cancelled export keeps every page finished so far.
    void finishPage(HtmlPageFile& page, const fs::path& path)
    {
        if (page.close())
            ++m_result.pagesWritten;
        else
            fail(path, page.error());
        ++m_step;
        m_progress.setStep(m_step);
        if (m_progress.cancelRequested())
            throw Error(ErrorCode::Cancelled);
    }

    // --- pages -------------------------------------------------------------

    void head(std::string& out) const
    {
        // The public identifier is quoted, as a doctype needs it to be well formed.
        out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n<html>\r\n";
        out += "<head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head>\r\n";
        // The colours are "#RRGGBB" text made once in the constructor and inserted as they are.
        out += "<body bgcolor =" + m_bg + " text = " + m_fg + " link=" + m_fg + " vlink=" + m_fg +
               " alink=" + m_fg + ">\r\n";
    }

    void catalogTitle(std::string& out) const
    {
        out += "<p align=center><font color=" + m_fg + " size=+5><strong>\r\n";
        out += "<a href=../index.html>Catalog</a>\r\n</strong></font></p>\r\n";
    }

    void writeIndex()
    {
        const fs::path path = m_root / "index.html";
        HtmlPageFile page(path);
        std::string& out = page.buffer();
        head(out);
        out += "<p>&nbsp;</p>\r\n";
        out += "<p align=center><font color=" + m_fg + " size=+5><strong>Catalog</strong></font></p>\r\n";
        out += "<p align=center>&nbsp;</p>\r\n<table width=306 height=185 border=0 align=center>\r\n";
        for (std::size_t c = 0; c < m_plans.size(); ++c) {
            listItem(out, m_plans[c].folder + "/" + m_plans[c].page + ".html",
                     m_catalog.categories()[c].name);
            page.maybeFlush();
        }
        out += "</table></body>\r\n</html>";
        finishPage(page, path);
    }

    void writeCollection(std::size_t c)
    {
        const CategoryPlan& p = m_plans[c];
        const std::string& name = m_catalog.categories()[c].name;
        const auto& discs = m_catalog.collection(c).discs;
        // p.items[d] pairs with discs[d] because plan() built the items from the same disc order.
        const fs::path path = m_root / p.folder / (p.page + ".html");
        HtmlPageFile page(path);
        std::string& out = page.buffer();
        head(out);
        catalogTitle(out);
        out += "<p align=center><font size=+2><strong>";
        html::appendText(out, name);
        out += "</strong></font></p>\r\n<p align=center>&nbsp;</p>\r\n";
        out += "<table width=306 height=185 border=0 align=center>\r\n";
        for (std::size_t d = 0; d < discs.size(); ++d) {
            listItem(out, p.items[d] + ".html", discs[d].name);
            page.maybeFlush();
        }
        out += "</table></body>\r\n</html>";
        finishPage(page, path);
        // Disc pages come after the category page that links to them.
        for (std::size_t d = 0; d < discs.size(); ++d)
            writeDisc(c, d);
    }

    void writeDisc(std::size_t c, std::size_t d)
    {
        const CategoryPlan& p = m_plans[c];
        const std::string& category = m_catalog.categories()[c].name;
        const model::Disc& disc = m_catalog.collection(c).discs[d];
        // Disc numbers in the progress text start at 1.
        m_progress.setText(discText(category, static_cast<int>(d + 1)));
        const fs::path path = m_root / p.folder / (p.items[d] + ".html");
        HtmlPageFile page(path);
        std::string& out = page.buffer();
        head(out);
        out += "<p align=center><font color=" + m_fg + " size=+5><strong>\r\n";
        out += "<a href=../index.html>Catalog</a> <br> <a href=" + html::linkTarget(p.page + ".html") +
               "><font size=+3>";
        html::appendText(out, category);
        out += "</font></a></strong></font></p>\r\n";
        out += "<p align=center><strong><font color=" + m_fg + " size=+2>";
        html::appendText(out, disc.name);
        out += "</font></strong></p>\r\n<table width=571 height=283 border=0 align=center>\r\n";
        out += "<tr><td valign=top><div align=left>";
        writeTree(page, disc.tree);
        out += "</div></td></tr></table>\r\n<p><strong><font size=+1>Comments:</font></strong></p>\r\n";
        out += "<table width=444 border=0><tr><td>\r\n";
        appendComment(out, disc.comment);
        out += "\r\n</td></tr></table>\r\n</body>\r\n</html>";
        finishPage(page, path);
    }

    void writeTree(HtmlPageFile& page, const DiscTree& tree)
    {
        std::string& out = page.buffer();
        for (DiscTree::Index i = 0; i < tree.size(); ++i) {
            // A step is taken at every 4096th node, and the remainder at the end. 10000 nodes give
            // steps of 4096, 4096 and 1808, which adds up to 10000.
            if ((i + 1) % NodesPerProgressStep == 0)
                nodeStep(NodesPerProgressStep);
            const DiscTree::Node& node = tree.node(i);
            // Both image indexes must mark a folder. Otherwise the node gets the file icon.
            const bool folder = node.image == FolderImage && node.selectedImage == FolderImage;
            if (m_options.rootLevelOnly) {
                // Nodes below the top level are skipped here but still counted toward progress. At
                // the top level only folders get an icon.
                if (node.depth > 0)
                    continue;
                if (folder)
                    out += "<img src=../images/folder.gif width=16 height=16>";
            } else {
                // Four non-breaking spaces per depth level show the nesting.
                for (std::int32_t k = 0; k < node.depth; ++k)
                    out += "&nbsp;&nbsp;&nbsp;&nbsp;";
                out += folder ? "<img src=../images/folder.gif width=16 height=16>"
                              : "<img src=../images/file.gif width=16 height=16>";
            }
            html::appendText(out, tree.name(i));
            out += "<br>";
            page.maybeFlush();
        }
        nodeStep(tree.size() % NodesPerProgressStep);
    }

    void nodeStep(std::int64_t nodes)
    {
        m_step += nodes;
        m_progress.setStep(m_step);
        if (m_progress.cancelRequested())
            throw Error(ErrorCode::Cancelled);
    }

    // Line breaks of the comment become visible ones.
    static void appendComment(std::string& out, std::string_view comment)
    {
        const std::string escaped = html::text(comment);
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            // A CR LF pair and a lone LF each become one visible break. A lone CR is copied as it
            // is.
            if (escaped[i] == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') {
                out += "&nbsp;<br>";
                ++i;
            } else if (escaped[i] == '\n') {
                out += "&nbsp;<br>";
            } else {
                out += escaped[i];
            }
        }
    }

    void writeOther()
    {
        // The "Other" category is taken to be the last one.
        const std::size_t c = m_catalog.categories().size() - 1;
        const CategoryPlan& p = m_plans[c];
        const auto& lists = m_catalog.other().lists;
        const fs::path path = m_root / p.folder / (p.page + ".html");
        HtmlPageFile page(path);
        std::string& out = page.buffer();
        head(out);
        catalogTitle(out);
        out += "<p align=center><strong><font color=" + m_fg + " size=+2>";
        html::appendText(out, m_catalog.categories()[c].name);
        out += "</font></strong></p>\r\n<table width=306 height=185 border=0 align=center>\r\n";
        for (std::size_t l = 0; l < lists.size(); ++l)
            listItem(out, p.items[l] + ".html", lists[l].name());
        out += "</table></body>\r\n</html>";
        finishPage(page, path);
        for (std::size_t l = 0; l < lists.size(); ++l)
            writeList(lists[l], m_root / p.folder / (p.items[l] + ".html"));
    }

    void writeList(const model::EntryList& list, const fs::path& path)
    {
        HtmlPageFile page(path);
        std::string& out = page.buffer();
        head(out);
        catalogTitle(out);
        out += "<p align=center><font color=" + m_fg + " size=+3>";
        html::appendText(out, list.name());
        out += "</font></p>\r\n<table width=619 border=1 align=center bordercolor=#000000>\r\n";
        out += "<tr><td width=19> <div align=center><strong>#</strong></div></td>\r\n";
        out += "<td width=149><div align=center><strong>Title</strong></div></td>\r\n";
        out += "<td width=94><div align=center><strong>Language</strong></div></td>\r\n";
        out += "<td width=87><div align=center><strong>Genre</strong></div></td>\r\n";
        out += "<td width=236><div align=center><strong>Comments</strong></div></td></tr>\r\n";
        std::size_t number = 0;
        for (const auto& row : list.rows()) {
            out += "<tr>\r\n<td>" + std::to_string(++number) + "&nbsp;</td>\r\n";
            // Always four cells per row, from the first four texts. Rows with fewer texts get
            // empty cells, so the table stays aligned.
            for (std::size_t k = 0; k < 4; ++k) {
                out += "<td>";
                if (k < row.texts.size())
                    html::appendText(out, row.texts[k]);
                out += "&nbsp;</td>\r\n";
            }
            out += "</tr>\r\n";
            page.maybeFlush();
        }
        out += "</table></body></html>";
        finishPage(page, path);
    }

    std::string discText(const std::string& category, int disc) const
    {
        const std::string name = model::text::toUtf8(category);
        // A caller-supplied text takes precedence. The fixed English one is used only when none is
        // given.
        if (m_options.discText)
            return m_options.discText(name, disc);
        return "Export Catalog - " + name + ", CD - " + std::to_string(disc);
    }

    const Catalog& m_catalog;
    const HtmlExportOptions& m_options;
    fs::path m_root;
    model::Progress& m_progress;
    std::string m_bg;
    std::string m_fg;
    std::vector<CategoryPlan> m_plans;
    HtmlExportResult m_result;
    // Progress reached so far, advanced by pages and by blocks of tree nodes.
    std::int64_t m_step = 0;
};

} // namespace

HtmlExport::HtmlExport(const Catalog& catalog, HtmlExportOptions options)
    : m_catalog(catalog), m_options(std::move(options))
{
}

HtmlExportResult HtmlExport::run(const fs::path& destination, model::Progress& progress)
{
    return SiteWriter(m_catalog, m_options, destination, progress).run();
}

// The candidates are tried in order, and the first that holds "file.gif" wins. With an empty
// program folder, only the build-time source folder can match.
fs::path htmlImagesFolder(const fs::path& programFolder)
{
    std::vector<fs::path> candidates;
    if (!programFolder.empty()) {
        candidates.push_back(platform::installedDataFolder(programFolder) / "images");
        candidates.push_back(programFolder / "images");
    }
#ifdef QB_SOURCE_RESOURCES
    candidates.push_back(fs::path(QB_SOURCE_RESOURCES) / "images");
#endif
    std::error_code ec;
    for (const auto& folder : candidates)
        if (fs::is_regular_file(folder / "file.gif", ec))
            return folder.lexically_normal();
    return {};
}

} // namespace qb::features
