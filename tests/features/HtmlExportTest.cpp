/*
 * Tests the HTML export end to end: HtmlExport runs into a temporary folder and the written pages
 * are compared byte for byte with texts built from the helpers here (Head, item, discPage and the
 * fixed blocks), after crlf turns their line ends into CR LF. Further cases cover the images
 * folder, names that need escaping or renaming, names that are too long, folders that cannot be
 * made, links already planted in the target, and cancelling. HtmlNameTable and html::safeName,
 * linkTarget and text are checked on their own at the end; the page names and link texts in the
 * expectations above follow from them.
 */
#include "features/reports/HtmlExport.h"

#include "TestSupport.h"
#include "features/reports/HtmlNameTable.h"
#include "features/reports/HtmlText.h"
#include "model/Error.h"

#include <gtest/gtest.h>
#include <regex>
#include <set>

using namespace qb;
using namespace qb::features;
using model::Catalog;
using model::DiscTree;
using model::EntryList;

namespace fs = std::filesystem;

namespace {

// The pages are written with CR LF; the expected texts below are written
// with plain line ends.
std::string crlf(const std::string& text)
{
    // Puts a CR before each LF. A text that already held CR LF would get a second CR, so the
    // expected texts use plain LF only.
    std::string out;
    for (const char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string readText(const fs::path& path)
{
    const auto bytes = test::readFileBytes(path);
    return {bytes.begin(), bytes.end()};
}

EntryList makeList(const std::string& name, const std::vector<std::string>& headers,
                   const std::vector<std::vector<std::string>>& rows)
{
    EntryList list(name);
    for (std::size_t i = 0; i < headers.size(); ++i)
        list.insertColumn(i, {0, 80, headers[i], false});
    for (const auto& texts : rows)
        list.appendRow().texts = texts;
    return list;
}

// "Music" with two discs (the second one's safe name collides with the
// first's, and it has neither tree nor comment) and "Books & Films" with a
// full list and one without a Comments column.
Catalog smallCatalog()
{
    Catalog catalog;
    const auto music = catalog.addDiscCollection("Music");
    model::Disc first;
    first.setName("Disc 1");
    // "Rock" is a root folder holding a.mp3, and b.txt sits at the root. finish is called after
    // the last append, before the tree is exported.
    const auto rock = first.tree.append(DiscTree::None, "Rock", 1, 1);
    first.tree.append(rock, "a.mp3", 3, 3);
    first.tree.append(DiscTree::None, "b.txt", 3, 3);
    first.tree.finish();
    // The CR LF inside the comment is expected to come out as "&nbsp;<br>" between the two lines
    // on the disc page.
    first.comment = "Line1\r\nLine2";
    catalog.collection(music).discs.push_back(std::move(first));
    model::Disc second;
    // "Disc.1" gives the same page name as "Disc 1", so its page becomes Disc_1_2.html. This disc
    // has neither a tree nor a comment.
    second.setName("Disc.1");
    catalog.collection(music).discs.push_back(std::move(second));

    catalog.addOther("Books & Films");
    catalog.other().lists.push_back(makeList("Books", {"Title", "Language", "Genre", "Comments"},
                                             {{"Dune", "English", "SF", "Classic"}}));
    catalog.other().lists.push_back(
        makeList("Films", {"Title", "Language", "Genre"}, {{"Alien", "English", "Horror"}}));
    return catalog;
}

// Every page starts with this head. The colours in the body tag are the options set in exportTo:
// background {0x12, 0xAB, 0xFF} is written as #12ABFF and text {0x10, 0x20, 0x30} as #102030.
const std::string Head = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
                         "<html>\n"
                         "<head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\"></head>\n"
                         "<body bgcolor =#12ABFF text = #102030 link=#102030 vlink=#102030 alink=#102030>\n";

// One row of the index or of a category page. The target follows "href =" with a space, which the
// link pattern in the escaping test allows for.
std::string item(const std::string& target, const std::string& label)
{
    return "<tr>\n<td>\n<ul>\n<li>\n<font size=+2>\n<strong>\n<a href =" + target + ">" + label +
           "</a></strong>\n</font>\n</li>\n</ul>\n</td>\n</tr>\n\n";
}

const std::string CatalogLink = "<p align=center><font color=#102030 size=+5><strong>\n"
                                "<a href=../index.html>Catalog</a>\n"
                                "</strong></font></p>\n";

// Header of a list table with fixed column widths. A list with only three headers (Films) still
// gets all five columns.
const std::string ListHeader = "<table width=619 border=1 align=center bordercolor=#000000>\n"
                               "<tr><td width=19> <div align=center><strong>#</strong></div></td>\n"
                               "<td width=149><div align=center><strong>Title</strong></div></td>\n"
                               "<td width=94><div align=center><strong>Language</strong></div></td>\n"
                               "<td width=87><div align=center><strong>Genre</strong></div></td>\n"
                               "<td width=236><div align=center><strong>Comments</strong></div></td></tr>\n";

const std::string DiscTitle =
    "<p align=center><font color=#102030 size=+5><strong>\n"
    "<a href=../index.html>Catalog</a> <br> <a href=Music.html><font size=+3>Music</font>"
    "</a></strong></font></p>\n";

// Disc page in the "Music" category: links back to the catalog and to Music.html, then the disc
// name, the rendered tree and the comment, each passed in as HTML that is already escaped.
std::string discPage(const std::string& name, const std::string& tree, const std::string& comment)
{
    return Head + DiscTitle + "<p align=center><strong><font color=#102030 size=+2>" + name +
           "</font></strong></p>\n<table width=571 height=283 border=0 align=center>\n"
           "<tr><td valign=top><div align=left>" +
           tree +
           "</div></td></tr></table>\n<p><strong><font size=+1>Comments:</font></strong></p>\n"
           "<table width=444 border=0><tr><td>\n" +
           comment + "\n</td></tr></table>\n</body>\n</html>";
}

class Cancelling final : public model::Progress
{
public:
    // Always true, so the export is asked to stop at its first check.
    bool cancelRequested() const override { return true; }
};

HtmlExportResult exportTo(const Catalog& catalog, const fs::path& folder, bool rootOnly = false)
{
    HtmlExportOptions options;
    options.background = {0x12, 0xAB, 0xFF};
    options.text = {0x10, 0x20, 0x30};
    options.rootLevelOnly = rootOnly;
    // The icons come from htmlImagesFolder given an empty argument; the tests expect GIF files to
    // be found there and copied.
    options.imagesFolder = htmlImagesFolder({});
    model::Progress quiet;
    return HtmlExport(catalog, options).run(folder, quiet);
}

} // namespace

TEST(HtmlExport, PagesOfASmallCatalog)
{
    test::TempDir dir;
    const auto result = exportTo(smallCatalog(), dir.path());
    EXPECT_TRUE(result.complete());
    EXPECT_TRUE(result.imagesFound);
    // Seven pages: the index, the Music page with its two disc pages, and the Books & Films page
    // with its two list pages.
    EXPECT_EQ(result.pagesWritten, 7u);

    // In labels the category name is HTML-escaped (& becomes &amp;), and in link targets it is
    // percent-encoded (& becomes %26), while the folder on disk keeps the plain &.
    const std::string index =
        Head +
        "<p>&nbsp;</p>\n"
        "<p align=center><font color=#102030 size=+5><strong>Catalog</strong></font></p>\n"
        "<p align=center>&nbsp;</p>\n"
        "<table width=306 height=185 border=0 align=center>\n" +
        item("Music/Music.html", "Music") +
        item("Books_%26_Films/Books_%26_Films.html", "Books &amp; Films") + "</table></body>\n</html>";
    const std::string category = Head + CatalogLink +
                                 "<p align=center><font size=+2><strong>Music</strong></font></p>\n"
                                 "<p align=center>&nbsp;</p>\n"
                                 "<table width=306 height=185 border=0 align=center>\n" +
                                 item("Disc_1.html", "Disc 1") + item("Disc_1_2.html", "Disc.1") +
                                 "</table></body>\n</html>";
    // a.mp3 is indented by four &nbsp; for its one level under Rock. Each entry gets the folder or
    // file icon from ../images.
    const std::string disc =
        discPage("Disc 1",
                 "<img src=../images/folder.gif width=16 height=16>Rock<br>"
                 "&nbsp;&nbsp;&nbsp;&nbsp;<img src=../images/file.gif width=16 height=16>a.mp3<br>"
                 "<img src=../images/file.gif width=16 height=16>b.txt<br>",
                 "Line1&nbsp;<br>Line2");
    // A disc with neither a tree nor a comment still gets the full page, with both slots empty.
    const std::string discWithoutComment = discPage("Disc.1", "", "");
    const std::string other = Head + CatalogLink +
                              "<p align=center><strong><font color=#102030 size=+2>Books &amp; Films"
                              "</font></strong></p>\n"
                              "<table width=306 height=185 border=0 align=center>\n" +
                              item("Books.html", "Books") + item("Films.html", "Films") +
                              "</table></body>\n</html>";
    const std::string books = Head + CatalogLink +
                              "<p align=center><font color=#102030 size=+3>Books</font></p>\n" + ListHeader +
                              "<tr>\n<td>1&nbsp;</td>\n<td>Dune&nbsp;</td>\n<td>English&nbsp;</td>\n"
                              "<td>SF&nbsp;</td>\n<td>Classic&nbsp;</td>\n</tr>\n"
                              "</table></body></html>";
    // Films has no Comments column, yet its row gets an empty fifth cell, so it matches the shared
    // five-column header.
    const std::string films = Head + CatalogLink +
                              "<p align=center><font color=#102030 size=+3>Films</font></p>\n" + ListHeader +
                              "<tr>\n<td>1&nbsp;</td>\n<td>Alien&nbsp;</td>\n<td>English&nbsp;</td>\n"
                              "<td>Horror&nbsp;</td>\n<td>&nbsp;</td>\n</tr>\n"
                              "</table></body></html>";

    EXPECT_EQ(readText(dir / "index.html"), crlf(index));
    EXPECT_EQ(readText(dir / "Music/Music.html"), crlf(category));
    EXPECT_EQ(readText(dir / "Music/Disc_1.html"), crlf(disc));
    EXPECT_EQ(readText(dir / "Music/Disc_1_2.html"), crlf(discWithoutComment));
    EXPECT_EQ(readText(dir / "Books_&_Films/Books_&_Films.html"), crlf(other));
    EXPECT_EQ(readText(dir / "Books_&_Films/Books.html"), crlf(books));
    EXPECT_EQ(readText(dir / "Books_&_Films/Films.html"), crlf(films));
    // Only the GIF89a signature of each icon is checked, not the whole file.
    EXPECT_EQ(readText(dir / "images/file.gif").substr(0, 6), "GIF89a");
    EXPECT_EQ(readText(dir / "images/folder.gif").substr(0, 6), "GIF89a");
}

TEST(HtmlExport, RootLevelOnlyListsTopFoldersWithIconAndFilesWithout)
{
    test::TempDir dir;
    // With rootLevelOnly set, items below the top level are left out. The folder keeps its icon,
    // while the root file b.txt is listed without one.
    exportTo(smallCatalog(), dir.path(), true);
    EXPECT_EQ(readText(dir / "Music/Disc_1.html"),
              crlf(discPage("Disc 1", "<img src=../images/folder.gif width=16 height=16>Rock<br>b.txt<br>",
                            "Line1&nbsp;<br>Line2")));
}

TEST(HtmlExport, EmptyCatalogGivesIndexAndImagesOnly)
{
    test::TempDir dir;
    const auto result = exportTo(Catalog(), dir.path());
    EXPECT_TRUE(result.complete());
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"images", "index.html"}));
    // The index of an empty catalog has a table with no rows, so "align=center>" is followed
    // straight by "</table></body>".
    EXPECT_NE(readText(dir / "index.html").find("align=center>\r\n</table></body>"), std::string::npos);
}

TEST(HtmlExport, MissingImagesAreReportedAndTheFolderIsStillMade)
{
    test::TempDir dir;
    HtmlExportOptions options;
    // This folder does not exist: the result reports imagesFound as false but is still complete,
    // and an empty images folder is made anyway.
    options.imagesFolder = dir / "nowhere";
    model::Progress quiet;
    const auto result = HtmlExport(smallCatalog(), options).run(dir / "site", quiet);
    EXPECT_FALSE(result.imagesFound);
    EXPECT_TRUE(result.complete());
    EXPECT_TRUE(fs::is_directory(dir / "site/images"));
    EXPECT_TRUE(fs::is_empty(dir / "site/images"));
}

// Hostile names: markup, quotes, legacy code-page bytes, names that are no
// file names, and names that collide with each other, with their category
// and with the images folder.
Catalog hostileCatalog()
{
    // Each of the four categories gets seven discs. Their names cover markup, the category's own
    // name, an empty name, "..", a lone legacy byte, 64 characters ending in a dot, and a dot
    // before markup.
    Catalog catalog;
    const std::vector<std::string> categories = {"<script>alert('x')</script>", "images", "A&B \"quoted\"",
                                                 "Кириллица Übermäßig"};
    for (const auto& name : categories) {
        const auto c = catalog.addDiscCollection(name);
        for (const std::string& disc :
             {std::string("<b>bold</b>"), name, std::string(""), std::string(".."), std::string("\xC4pfel"),
              std::string(63, 'x') + ".", std::string(".<b>bold</b>")}) {
            model::Disc d;
            d.setName(disc);
            d.tree.append(DiscTree::None, "<img src=x onerror=alert(1)>", 3, 3);
            d.tree.finish();
            d.comment = "</td><script>alert(2)</script>";
            catalog.collection(c).discs.push_back(std::move(d));
        }
    }
    catalog.addOther("Other");
    catalog.other().lists.push_back(makeList("Bücher", {"Title", "Language", "Genre", "Comments"},
                                             {{"<i>Faust</i>", "Deutsch", "Drama", "a & b"}}));
    // The literal is split so that the 'c' after \xFC is not read as one more hex digit of that
    // escape.
    catalog.other().lists.push_back(makeList("B\xFC"
                                             "cher",
                                             {"Title"}, {{"Война и мир"}}));
    return catalog;
}

TEST(HtmlExport, HostileNamesAreEscapedAndEveryLinkResolves)
{
    test::TempDir dir;
    const auto result = exportTo(hostileCatalog(), dir.path());
    ASSERT_TRUE(result.complete()) << result.failures.front().path << ": " << result.failures.front().reason;
    // One index, then four categories with one page and seven disc pages each (4 × 8), then the
    // Other page and its two list pages: 36 pages in all.
    EXPECT_EQ(result.pagesWritten, 1u + 4u * 8u + 1u + 2u);

    // Each pattern captures a link target up to the next space or '>'. "href ?=" matches both the
    // spaced form used in item rows and the plain form of the back links.
    const std::regex href(R"(<a href ?=([^ >]+))");
    const std::regex src(R"(<img src=([^ >]+))");
    std::size_t pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (entry.path().extension() != ".html")
            continue;
        ++pages;
        const std::string page = readText(entry.path());
        EXPECT_EQ(page.find("<script"), std::string::npos) << entry.path();
        EXPECT_EQ(page.find("<b>"), std::string::npos) << entry.path();
        EXPECT_EQ(page.find("<img src=x"), std::string::npos) << entry.path();
        // Every href and img src on every page must name an existing file, relative to that page's
        // folder, once it is percent-decoded.
        for (const std::regex* pattern : {&href, &src}) {
            for (std::sregex_iterator it(page.begin(), page.end(), *pattern), end; it != end; ++it) {
                std::string target = (*it)[1];
                std::string decoded;
                for (std::size_t i = 0; i < target.size(); ++i) {
                    if (target[i] == '%') {
                        // The two hex digits after '%' become one byte, so %C3%BC turns back into
                        // the two UTF-8 bytes of ü.
                        decoded += static_cast<char>(std::stoi(target.substr(i + 1, 2), nullptr, 16));
                        i += 2;
                    } else {
                        decoded += target[i];
                    }
                }
                EXPECT_TRUE(fs::is_regular_file(entry.path().parent_path() / decoded))
                    << entry.path() << " links to " << target;
            }
        }
    }
    // The count of .html files on disk must equal pagesWritten, so no two pages can have ended up
    // under one file name.
    EXPECT_EQ(pages, result.pagesWritten);

    const std::string index = readText(dir / "index.html");
    EXPECT_NE(index.find("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(index.find("A&amp;B &quot;quoted&quot;"), std::string::npos);
    EXPECT_NE(index.find("Кириллица Übermäßig"), std::string::npos);
    // The category "images" keeps its own folder beside the icons.
    EXPECT_NE(index.find("href =images_2/images.html"), std::string::npos);
    const std::string lists = readText(dir / "Other/Other.html");
    EXPECT_NE(lists.find(">Bücher</a>"), std::string::npos);
    EXPECT_NE(lists.find("href =B%C3%BCcher_2.html"), std::string::npos); // both decode to "Bücher"
    EXPECT_NE(readText(dir / "images_2/_.html").find("size=+2></font>"), std::string::npos); // the empty name
    EXPECT_NE(readText(dir / "images_2/__.html").find("size=+2>..</font>"), std::string::npos);
    // The disc name with the lone byte is expected to come out as "Äpfel", both in the file name
    // and on the page.
    EXPECT_NE(readText(dir / "images_2/Äpfel.html").find("size=+2>Äpfel</font>"), std::string::npos);
}

TEST(HtmlExport, TooLongNamesStillGiveAWorkingPage)
{
    Catalog catalog;
    // The category name is 300 characters plus a Cyrillic letter; its folder name only has to stay
    // within 200 bytes.
    catalog.addDiscCollection(std::string(300, 'n') + "я");
    catalog.collection(0).discs.emplace_back().name = std::string(300, 'd');
    test::TempDir dir;
    const auto result = exportTo(catalog, dir.path());
    ASSERT_TRUE(result.complete()) << result.failures.front().reason;
    EXPECT_EQ(result.pagesWritten, 3u);
    const std::string folder = html::safeName(catalog.categories()[0].name);
    EXPECT_LE(folder.size(), 200u);
    // The 300-character disc name is expected to be cut to exactly 200 'd's for its page file.
    EXPECT_TRUE(fs::is_regular_file(dir / folder / (std::string(200, 'd') + ".html")));
}

TEST(HtmlExport, UnwritablePagesAreReportedAndTheRestIsWritten)
{
    test::TempDir dir;
    // A plain file named Music stands where the Music folder must go, so that folder cannot be
    // made.
    test::writeFileText(dir / "Music", "a file where the folder goes");
    const auto result = exportTo(smallCatalog(), dir.path());
    EXPECT_FALSE(result.complete());
    EXPECT_EQ(result.failureCount, 1u + 3u); // the folder and its three pages
    EXPECT_EQ(result.failures.front().path, (dir / "Music").string());
    EXPECT_FALSE(result.failures.front().reason.empty());
    // The four other pages (the index, Books & Films and its two lists) are still written: 7 - 3 =
    // 4.
    EXPECT_EQ(result.pagesWritten, 4u);
    EXPECT_TRUE(fs::is_regular_file(dir / "Books_&_Films/Films.html"));
}

// Links planted in the target folder (at a page, at a category folder and at
// the images folder) are replaced; nothing outside the folder changes.
TEST(HtmlExport, PlantedLinksAreReplacedNotWrittenThrough)
{
    test::TempDir dir;
    const fs::path site = dir / "site";
    const fs::path outside = dir / "outside";
    fs::create_directories(site);
    fs::create_directories(outside);
    test::writeFileText(dir / "victim.txt", "victim");
    test::writeFileText(dir / "hard.txt", "hard");
    fs::create_symlink("../victim.txt", site / "index.html");
    // Both folder links lead to the same outside folder, so a write into either Music or images
    // would show up there; the check that outside stays empty catches both.
    fs::create_symlink("../outside", site / "Music");
    fs::create_symlink("../outside", site / "images");
    fs::create_directories(site / "Books_&_Films");
    // A hard link is no symlink, so only the unchanged contents of hard.txt show that the page was
    // replaced rather than overwritten in place.
    fs::create_hard_link(dir / "hard.txt", site / "Books_&_Films" / "Books.html");

    const auto result = exportTo(smallCatalog(), site);
    ASSERT_TRUE(result.complete()) << result.failures.front().reason;
    EXPECT_EQ(readText(dir / "victim.txt"), "victim");
    EXPECT_EQ(readText(dir / "hard.txt"), "hard");
    EXPECT_TRUE(fs::is_empty(outside));
    for (const char* path : {"index.html", "Music", "images", "Music/Disc_1.html", "images/file.gif",
                             "Books_&_Films/Books.html"})
        EXPECT_FALSE(fs::is_symlink(site / path)) << path;
    EXPECT_TRUE(fs::is_directory(site / "Music"));
    EXPECT_NE(readText(site / "index.html").find("Catalog"), std::string::npos);
    EXPECT_NE(readText(site / "Books_&_Films/Books.html").find("Dune"), std::string::npos);
}

// Names given in one folder: the first free numbered form, whatever came
// before, also when many items share a name.
TEST(HtmlNameTable, GivesTheFirstFreeNumberedForm)
{
    // Names are compared ignoring case: "A" after "a" becomes A_2, and the later claim of "a_2"
    // finds A_2 taken and becomes a_2_2. A reserved name counts as taken, so "index.html" becomes
    // index.html_2. A name claimed as given, like a_3, is skipped when a later "a" is numbered.
    HtmlNameTable table;
    table.reserve("index.html");
    std::vector<std::string> given;
    for (const char* base : {"a", "A", "a_3", "a", "a", "a_2", "index.html", "b", "a"})
        given.push_back(table.claim(base));
    EXPECT_EQ(given, (std::vector<std::string>{"a", "A_2", "a_3", "a_4", "a_5", "a_2_2", "index.html_2", "b",
                                               "a_6"}));

    HtmlNameTable alike;
    // 5000 claims of one base must keep counting: the i-th claim gives Disc_i, with no gaps or
    // repeats.
    for (int i = 1; i <= 5000; ++i)
        ASSERT_EQ(alike.claim("Disc"), i == 1 ? "Disc" : "Disc_" + std::to_string(i));
}

TEST(HtmlExport, CancelStopsTheExport)
{
    test::TempDir dir;
    Cancelling cancel;
    try {
        // With empty options and a progress that always cancels, run must throw Error with code
        // Cancelled instead of returning.
        HtmlExport(smallCatalog(), {}).run(dir.path(), cancel);
        FAIL() << "no cancel";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::Cancelled);
    }
    // The export stops before any disc page is written.
    EXPECT_FALSE(fs::exists(dir / "Music/Disc_1.html"));
}

TEST(HtmlText, SafeNamesAndLinkTargets)
{
    // Spaces, dots, slashes, backslashes and each of : * ? < > | " become '_'.
    EXPECT_EQ(html::safeName("a b.c\\d/e:f*g?h<i>j|k\"l"), "a_b_c_d_e_f_g_h_i_j_k_l");
    // An empty name and ".." become underscores, so neither names the folder itself or its parent.
    EXPECT_EQ(html::safeName(""), "_");
    EXPECT_EQ(html::safeName(".."), "__");
    EXPECT_EQ(html::safeName("tab\there"), "tab_here");
    EXPECT_EQ(html::safeName("\xC4pfel"), "Äpfel");
    // linkTarget percent-encodes non-ASCII characters as UTF-8 bytes, spaces and '&', but keeps
    // '/' and '.' as they are.
    EXPECT_EQ(html::linkTarget("Ä b/c&d.html"), "%C3%84%20b/c%26d.html");
    // text escapes all five of < > " ' &, so its output fits both element content and quoted
    // attribute values.
    EXPECT_EQ(html::text("<a href=\"x\">'&'</a>"), "&lt;a href=&quot;x&quot;&gt;&#39;&amp;&#39;&lt;/a&gt;");
}
