/*
 * Tests spreadsheet export and import. Records go through .xlsx, .ods and .csv and back, and the
 * import must return every text as it was, sorted by title. Hand-made workbooks, zipped with
 * libzip through makeZip, makeXlsx and makeOds, check how sheets are found through relations, each
 * kind of cell, shared strings, dates, ODS repeats and white space, and the limits that refuse
 * oversized input whole. Other tests cover CSV quoting and encodings, cancelling, and the file
 * left behind by a failed export. Importing into an EntryList must add the missing columns.
 */
#include "TestSupport.h"
#include "features/spreadsheets/CsvWriter.h"
#include "features/spreadsheets/OdsWriter.h"
#include "features/spreadsheets/SpreadsheetExchange.h"
#include "features/spreadsheets/XlsxDateStyles.h"
#include "model/EntryList.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <zip.h>

namespace qb::features {

// gtest uses this to print a SheetRecord in failure messages, with its four texts separated by
// '|'.
void PrintTo(const SheetRecord& r, std::ostream* os)
{
    *os << "{" << r.title << "|" << r.language << "|" << r.genre << "|" << r.comments << "}";
}

namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::vector<SheetRecord> awkwardRecords()
{
    // Texts a format could easily change: quotes, commas, line breaks, non-ASCII letters, a
    // 1003-character text, and values that look like numbers or formulas. Also leading, trailing
    // and lone spaces, a tab, and empty fields. Each must come back unchanged.
    return {
        {"O'Brien's Guide", "ENG", "Book", "a single 'quote'"},
        {"Say 'hello'", "ENG", "Film", "double quotes the editor turned into single ones"},
        {"Война и мир", "RUS", "Книга", "Толстой, \"роман\""},
        {"Grüße aus Köln", "GER", "Reise", "Ärger, Öl, Übel, ß"},
        {"Commas, commas, commas", "ENG", "a,b", ",leading and trailing,"},
        {"Lines", "ENG", "Notes", "first line\nsecond line\n\nfourth"},
        {"Long", "ENG", "Essay", std::string(1000, 'x') + "end"},
        {"007", "12.50", "=1+1", "0001"},
        {"  spaced  out  ", " ", "tab\there", "trailing "},
        {"Empty fields", "", "", ""},
    };
}

// Imports give records back sorted by title (the CSV test reads rows B, a, A and gets A, a, B), so
// the expected list is sorted the same way.
std::vector<SheetRecord> sorted(std::vector<SheetRecord> records)
{
    sortByTitle(records);
    return records;
}

// A zip container of the given members, for hand-made workbooks.
std::vector<std::uint8_t> makeZip(const std::vector<std::pair<std::string, std::string>>& members)
{
    // The zip is built as a file in a temporary folder, then read back as bytes.
    TempDir dir;
    const fs::path path = dir / "made.zip";
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : members) {
        // With freep 0 libzip does not take the buffer and reads it only in zip_close, so the
        // member strings must stay alive until then. The reference parameter keeps them alive.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, 0);
    }
    zip_close(archive);
    return test::readFileBytes(path);
}

std::string sheetXml(const std::string& rows, const std::string& dimension = "A1:D3")
{
    // The dimension is passed in separately, so tests can state a size that the rows do not have.
    return "<?xml version=\"1.0\"?><worksheet "
           "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><dimension ref=\"" +
           dimension + "\"/><sheetData>" + rows + "</sheetData></worksheet>";
}

// An .xlsx with the sheet "data_table" as its second sheet, found through
// the relations under a part name that is not the usual one.
std::vector<std::uint8_t> makeXlsx(const std::string& sheet, const std::string& sharedStrings,
                                   const std::string& sheetName = "Data_Table",
                                   const std::string& styles = "")
{
    // The package relations point at book/wb.xml rather than the usual workbook path.
    const std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"book/wb.xml\"/></Relationships>";
    const std::string workbook =
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"" +
        sheetName + "\" sheetId=\"2\" r:id=\"rId7\"/></sheets></workbook>";
    const std::string bookRels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"sheets/first.xml\"/>"
        "<Relationship Id=\"rId7\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/worksheet\" Target=\"/book/sheets/second.xml\"/>"
        "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/sharedStrings\" Target=\"strings.xml\"/>"
        "<Relationship Id=\"rId10\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/styles\" Target=\"st.xml\"/></Relationships>";
    // The styles member is always added, even when styles is empty.
    return makeZip({{"_rels/.rels", rels},
                    {"book/wb.xml", workbook},
                    {"book/_rels/wb.xml.rels", bookRels},
                    {"book/sheets/first.xml", sheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Title"
                                                       "</t></is></c></row>")},
                    {"book/sheets/second.xml", sheet},
                    {"book/strings.xml", sharedStrings},
                    {"book/st.xml", styles}});
}

// The uniqueCount of 999999999 is far above the three items present, yet the read must still work.
// Item 1's runs join into "Rich text ", with the phonetic text left out. The _x000D_ escape in
// item 2 becomes a carriage return, as the expected "line\r\nbreak" shows.
const std::string Strings =
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" uniqueCount=\"999999999\">"
    "<si><t>Genre</t></si><si><r><t>Rich </t></r><r><rPr/><t xml:space=\"preserve\">text </t></r>"
    "<rPh><t>phonetic</t></rPh></si><si><t>line_x000D_\nbreak</t></si></sst>";

// Cells out of column order. Headers match regardless of case and surrounding spaces, and D1 takes
// "Genre" from shared string 0. The columns are therefore Title A, Comments B, Language C and
// Genre D.
const std::string Header =
    "<row r=\"1\"><c r=\"B1\" t=\"inlineStr\"><is><t>comments</t></is></c>"
    "<c r=\"D1\" t=\"s\"><v>0</v></c><c r=\"A1\" t=\"inlineStr\"><is><t> TITLE </t></is></c>"
    "<c r=\"C1\" t=\"inlineStr\"><is><t>Language</t></is></c></row>";

SheetImport importBytes(SheetFormat format, const std::vector<std::uint8_t>& bytes,
                        const SheetLimits& limits = {})
{
    // The name "test" is passed for the source.
    return importSpreadsheet(format, bytes, "test", limits);
}

TEST(SpreadsheetExchange, EveryWritableFormatGivesBackEveryText)
{
    TempDir dir;
    for (const char* name : {"list.xlsx", "list.ods", "list.csv"}) {
        SCOPED_TRACE(name);
        exportSpreadsheet(dir / name, awkwardRecords());
        const SheetImport back = importSpreadsheet(dir / name);
        // what() is evaluated only when the assertion fails, that is, only when error is set.
        ASSERT_FALSE(back.error) << back.error->what();
        EXPECT_EQ(back.records, sorted(awkwardRecords()));
    }
}

TEST(SpreadsheetExchange, CsvIsUtf8WithMarkAndQuotesWhatNeedsIt)
{
    // The text begins with the byte-order mark, then the header row, with CRLF ending each row.
    // Fields holding a comma, a quote or a line break are quoted, and inner quotes are doubled. A
    // line break inside quotes stays a lone LF.
    const std::string csv = CsvWriter::serialize({{"a,b", "x\"y", "line\nbreak", "plain"}});
    EXPECT_EQ(csv,
              "\xEF\xBB\xBFTitle,Language,Genre,Comments\r\n\"a,b\",\"x\"\"y\",\"line\nbreak\",plain\r\n");
}

TEST(SpreadsheetExchange, CsvReadsWithoutMarkAnyColumnOrderAndCrLfInsideQuotes)
{
    // Semicolons as separators, headers in any case and order, a blank line that gives no record,
    // CRLF inside quotes, a quoted "RUS", and a last row with no line end.
    const std::string text = "GENRE;comments;Title;language\n"
                             "Film;\"two\r\nlines\";B;ENG\r\n"
                             "\n"
                             "Book;;a;\"RUS\"\n"
                             "Game;x;A;DE";
    const SheetImport got =
        importBytes(SheetFormat::Csv, std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_FALSE(got.error);
    const std::vector<SheetRecord> expected = {
        {"A", "DE", "Game", "x"}, {"a", "RUS", "Book", ""}, {"B", "ENG", "Film", "two\nlines"}};
    EXPECT_EQ(got.records, expected);
}

TEST(SpreadsheetExchange, TitlesSortCaseFoldedThenByCodePointAndStably)
{
    std::vector<SheetRecord> records = {{"b", "1", "", ""}, {"B", "2", "", ""},     {"a", "3", "", ""},
                                        {"B", "4", "", ""}, {"Ärger", "5", "", ""}, {"z", "6", "", ""}};
    // Titles are compared case-folded first, then by code point, and equal titles keep their
    // order. "B"(2) and "B"(4) come before "b"(1), and the non-ASCII title sorts after "z", giving
    // 3 2 4 1 6 5.
    sortByTitle(records);
    std::string order;
    for (const auto& r : records)
        order += r.language;
    EXPECT_EQ(order, "324165");
}

TEST(SpreadsheetExchange, XlsxSheetFoundByNameThroughRelationsWithEveryKindOfCell)
{
    // Row 2 holds shared string 1, the number 12.5 and the boolean 1. Row 4 holds an inline "007"
    // and the formula text "=1+1". Row 5 has a cell only in column E, outside the four columns,
    // and gives no record.
    const std::string rows =
        Header + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"C2\"><v>12.5</v></c>"
                 "<c r=\"D2\" t=\"b\"><v>1</v></c></row>"
                 "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>007</t></is></c>"
                 "<c r=\"B4\" t=\"s\"><v>2</v></c><c r=\"D4\" t=\"str\"><v>=1+1</v></c></row>"
                 "<row r=\"5\"><c r=\"E5\" t=\"inlineStr\"><is><t>other column</t></is></c></row>";
    const SheetImport got = importBytes(SheetFormat::Xlsx, makeXlsx(sheetXml(rows), Strings));
    ASSERT_FALSE(got.error) << got.error->what();
    // Missing cells come back empty, the number stays as written, the boolean becomes "TRUE" and
    // leading zeros are kept.
    const std::vector<SheetRecord> expected = {{"007", "", "=1+1", "line\r\nbreak"},
                                               {"Rich text ", "12.5", "TRUE", ""}};
    EXPECT_EQ(got.records, expected);
}

TEST(SpreadsheetExchange, MissingSheetOrColumnOrDamageIsAClearError)
{
    const auto code = [](const SheetImport& i) { return i.error ? i.error->code() : ErrorCode::Unknown; };
    // The wanted sheet is not there under the name "Sheet1", so the table counts as missing.
    EXPECT_EQ(code(importBytes(SheetFormat::Xlsx, makeXlsx(sheetXml(Header), Strings, "Sheet1"))),
              ErrorCode::SheetTableMissing);
    const std::string noGenre = "<row r=\"1\"><c t=\"inlineStr\"><is><t>Title</t></is></c>"
                                "<c t=\"inlineStr\"><is><t>Language</t></is></c>"
                                "<c t=\"inlineStr\"><is><t>Comments</t></is></c></row>";
    const SheetImport missing = importBytes(SheetFormat::Xlsx, makeXlsx(sheetXml(noGenre), Strings));
    EXPECT_EQ(code(missing), ErrorCode::SheetColumnMissing);
    // The error's second argument names the column that is missing.
    EXPECT_EQ(missing.error->arg(1), "Genre");
    const std::string junk = "not a zip at all";
    EXPECT_EQ(code(importBytes(SheetFormat::Ods, std::vector<std::uint8_t>(junk.begin(), junk.end()))),
              ErrorCode::SheetDamaged);
    // XML cut off before its closing tags counts as a damaged sheet.
    EXPECT_EQ(code(importBytes(SheetFormat::Xlsx, makeXlsx("<worksheet><sheetData>", Strings))),
              ErrorCode::SheetDamaged);
    EXPECT_EQ(code(importSpreadsheet("list.txt")), ErrorCode::SheetFormatUnknown);
    EXPECT_THROW(exportSpreadsheet("list.xls", {}), Error);
}

TEST(SpreadsheetExchange, HostileWorkbooksAreRefusedWhole)
{
    const std::string row2 = "<row r=\"2\"><c t=\"inlineStr\"><is><t>kept</t></is></c></row>";
    struct Case
    {
        const char* name;
        std::string rows;
        std::string dimension;
        ErrorCode code;
    };
    // Shared string 3 lies past items 0 to 2. Row number one billion is too large. Column BDWGN
    // works out to ((((2*26+4)*26+23)*26+7)*26+14) = 1000000.
    const std::vector<Case> cases = {
        {"shared string out of range", Header + row2 + "<row r=\"3\"><c t=\"s\"><v>3</v></c></row>", "A1:D3",
         ErrorCode::SheetDamaged},
        {"billion-row dimension and row", Header + row2 + "<row r=\"1000000000\"><c><v>1</v></c></row>",
         "A1:D1000000000", ErrorCode::SheetTooLarge},
        {"a million columns", Header + row2 + "<row r=\"3\"><c r=\"BDWGN3\"><v>1</v></c></row>", "A1:BDWGN3",
         ErrorCode::SheetTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetImport got =
            importBytes(SheetFormat::Xlsx, makeXlsx(sheetXml(c.rows, c.dimension), Strings));
        ASSERT_TRUE(got.error);
        EXPECT_EQ(got.error->code(), c.code);
        // A fault anywhere refuses the whole sheet, so even the valid row 2 is not returned.
        EXPECT_TRUE(got.records.empty()); // the row before the fault is not kept either
    }
    // A billion-row dimension alone costs nothing: it is not used.
    const SheetImport fine =
        importBytes(SheetFormat::Xlsx, makeXlsx(sheetXml(Header + row2, "A1:XFD1000000000"), Strings));
    EXPECT_FALSE(fine.error);
    EXPECT_EQ(fine.records.size(), 1u);
}

TEST(SpreadsheetExchange, ZipBombMemberIsRefusedBeforeItIsUnpacked)
{
    SheetLimits limits;
    // A 1 MiB cap per member, well under the sheet's more than 4 MiB of 'A's, which compress to
    // very little.
    limits.maxMemberBytes = 1 << 20;
    const std::string bomb = sheetXml(Header + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" +
                                      std::string(4 << 20, 'A') + "</t></is></c></row>");
    const SheetImport got = importBytes(SheetFormat::Xlsx, makeXlsx(bomb, Strings), limits);
    ASSERT_TRUE(got.error);
    EXPECT_EQ(got.error->code(), ErrorCode::SheetTooLarge);
}

std::vector<std::uint8_t> makeOds(const std::string& tableBody)
{
    // content.xml with a single table named data_table.
    const std::string content =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table table:name=\"data_table\">" +
        tableBody + "</table:table></office:spreadsheet></office:body></office:document-content>";
    return makeZip(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}});
}

std::string odsCell(const std::string& p, const std::string& attributes = "")
{
    return "<table:table-cell" + attributes + "><text:p>" + p + "</text:p></table:table-cell>";
}

TEST(SpreadsheetExchange, OdsRepeatedCellsAndRowsAndWhiteSpace)
{
    // The header row ends in 16380 repeated empty cells, which must not count as columns or
    // records.
    const std::string header =
        "<table:table-row>" + odsCell("Title") + odsCell("Language") + odsCell("Genre") +
        odsCell("Comments") + "<table:table-cell table:number-columns-repeated=\"16380\"/></table:table-row>";
    // A million repeated empty rows give no record. A row group repeats its row twice, giving two
    // equal records. The closing block of 1048000 rows by 1024 empty cells is ignored.
    const std::string body =
        header +
        "<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell/></table:table-row>" +
        "<table:table-row-group><table:table-row table:number-rows-repeated=\"2\">" +
        odsCell("<text:s/>x <text:span>y</text:span>  \n z<text:s text:c=\"2\"/>") +
        odsCell("ENG", " table:number-columns-repeated=\"2\"") +
        "<table:table-cell><text:p>one</text:p><text:p>two<text:tab/>three<text:line-break/>four</text:p>"
        "</table:table-cell></table:table-row></table:table-row-group>"
        "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
        "table:number-columns-repeated=\"1024\"/></table:table-row>";
    const SheetImport got = importBytes(SheetFormat::Ods, makeOds(body));
    ASSERT_FALSE(got.error) << got.error->what();
    const SheetRecord expected{" x y z  ", "ENG", "ENG", "one\ntwo\tthree\nfour"};
    EXPECT_EQ(got.records, std::vector<SheetRecord>(2, expected));
}

TEST(SpreadsheetExchange, OdsHostileRepeatsAreBounded)
{
    const std::string header = "<table:table-row>" + odsCell("Title") + odsCell("Language") +
                               odsCell("Genre") + odsCell("Comments") + "</table:table-row>";
    const std::string wide = "<table:table-row>" +
                             odsCell("x", " table:number-columns-repeated=\"1000000\"") +
                             "</table:table-row>";
    const std::string tall =
        "<table:table-row table:number-rows-repeated=\"1000000000\">" + odsCell("x") + "</table:table-row>";
    SheetLimits limits;
    limits.maxRows = 1000;
    // A cell repeated over a million columns is refused even under the default limits.
    const SheetImport wideGot = importBytes(SheetFormat::Ods, makeOds(header + wide));
    ASSERT_TRUE(wideGot.error);
    EXPECT_EQ(wideGot.error->code(), ErrorCode::SheetTooLarge);
    // Under a cap of 1000 rows, a billion repeated rows are refused and no record is kept.
    const SheetImport tallGot = importBytes(SheetFormat::Ods, makeOds(header + tall), limits);
    ASSERT_TRUE(tallGot.error);
    EXPECT_EQ(tallGot.error->code(), ErrorCode::SheetTooLarge);
    EXPECT_TRUE(tallGot.records.empty());
}

// Small files that stand for huge tables: each is refused whole, at once,
// with the budget in the message.
TEST(SpreadsheetExchange, RepeatsAndSharedTextsCountAgainstOneBudget)
{
    const std::string header = "<table:table-row>" + odsCell("Title") + odsCell("Language") +
                               odsCell("Genre") + odsCell("Comments") + "</table:table-row>";
    const std::string tallRows =
        "<table:table-row table:number-rows-repeated=\"1048575\">" + odsCell("x") + "</table:table-row>";
    // Two repeats of 60000 rows are counted together against the budget of rows made by repeating.
    const std::string manyRepeats =
        "<table:table-row table:number-rows-repeated=\"60000\">" + odsCell("x") + "</table:table-row>";
    // 200 rows, each of more than 1000000 characters, come to about 200 MB of text, over the 64 MB
    // budget.
    const std::string wideText = "<table:table-row table:number-rows-repeated=\"200\">" +
                                 odsCell("<text:s text:c=\"1000000\"/>x") + "</table:table-row>";
    const std::string bigShared =
        "<sst><si><t>Genre</t></si><si><t>" + std::string(900'000, 'S') + "</t></si></sst>";
    // Rows 2 to 79 all use the 900000-character shared string, about 70 million characters in all,
    // so a shared text counts once for each use.
    std::string sharedRows = Header;
    for (int r = 2; r < 80; ++r)
        sharedRows += "<row r=\"" + std::to_string(r) + "\"><c t=\"s\"><v>1</v></c></row>";
    struct Case
    {
        const char* name;
        SheetFormat format;
        std::vector<std::uint8_t> bytes;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"a million repeated rows", SheetFormat::Ods, makeOds(header + tallRows), "rows made by repeating"},
        {"repeats adding up", SheetFormat::Ods, makeOds(header + manyRepeats + manyRepeats),
         "rows made by repeating"},
        {"repeated long texts", SheetFormat::Ods, makeOds(header + wideText), "MB of text"},
        {"one shared text used often", SheetFormat::Xlsx, makeXlsx(sheetXml(sharedRows), bigShared),
         "MB of text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetImport got = importBytes(c.format, c.bytes);
        ASSERT_TRUE(got.error);
        EXPECT_EQ(got.error->code(), ErrorCode::SheetTooLarge);
        EXPECT_TRUE(got.records.empty());
        EXPECT_NE(got.error->detail().find(c.what), std::string::npos) << got.error->detail();
        // Every refusal states the default budget in its message.
        EXPECT_NE(got.error->detail().find("an import reads at most 1000000 rows, 64 MB of text"),
                  std::string::npos)
            << got.error->detail();
    }
}

TEST(SpreadsheetExchange, CsvUnclosedQuoteImportsNothing)
{
    // The second row's quote never closes, so even the complete first row is not imported.
    const std::string text = "Title,Language,Genre,Comments\nfirst,,,\nsecond,\"open";
    const SheetImport got =
        importBytes(SheetFormat::Csv, std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_TRUE(got.error);
    EXPECT_EQ(got.error->code(), ErrorCode::SheetDamaged);
    EXPECT_TRUE(got.records.empty());
}

TEST(SpreadsheetExchange, CsvInALegacyCodePageIsStoredAsUtf8)
{
    // The bytes are not valid UTF-8, so they are read in a single-byte code page and stored as the
    // UTF-8 texts below.
    const std::string text = "Title,Language,Genre,Comments\r\nCaf\xE9 cr\xE8me,FRA,Fran\xE7\x61is,"
                             "\x93quoted\x94 \x80 5\r\n";
    const SheetImport got =
        importBytes(SheetFormat::Csv, std::vector<std::uint8_t>(text.begin(), text.end()));
    ASSERT_FALSE(got.error) << got.error->what();
    EXPECT_EQ(got.records,
              (std::vector<SheetRecord>{{"Café crème", "FRA", "Français", "\u201Cquoted\u201D \u20AC 5"}}));
}

TEST(SpreadsheetExchange, XlsxDateCellsGiveIsoDates)
{
    // Style index s points into cellXfs. Index 1 uses built-in format 14, 2 uses "dd/mm/yyyy", 3 a
    // date with a time, 4 a format whose "day" is quoted literal text, and 5 built-in format 21.
    const std::string styles =
        "<styleSheet><numFmts count=\"3\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"[$-407]d. mmmm yyyy hh:mm\"/>"
        "<numFmt numFmtId=\"166\" formatCode=\"&quot;day&quot; 0.00;[Red]-0\"/></numFmts><cellXfs>"
        "<xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/>"
        "<xf numFmtId=\"166\"/><xf numFmtId=\"21\"/></cellXfs></styleSheet>";
    // 36892 is 2001-01-01 and .4375 of a day is 10:30. Serial 60 is the 29 February that the 1900
    // calendar counts. 0.999999 of a day is 86399.91 s, which rounds to 00:00:00. A shared-string
    // cell stays text whatever its style.
    const std::string rows =
        Header + "<row r=\"2\"><c r=\"A2\" s=\"1\"><v>36892</v></c><c r=\"B2\" s=\"2\"><v>1</v></c>"
                 "<c r=\"C2\" s=\"3\"><v>36892.4375</v></c><c r=\"D2\" s=\"4\"><v>36892</v></c></row>"
                 "<row r=\"3\"><c r=\"A3\"><v>36892</v></c><c r=\"B3\" s=\"2\"><v>60</v></c>"
                 "<c r=\"C3\" s=\"5\"><v>0.999999</v></c><c r=\"D3\" s=\"1\" t=\"s\"><v>0</v></c></row>";
    const SheetImport got =
        importBytes(SheetFormat::Xlsx, makeXlsx(sheetXml(rows), Strings, "data_table", styles));
    ASSERT_FALSE(got.error) << got.error->what();
    ASSERT_EQ(got.records.size(), 2u);
    // Columns: Title=A, comments=B, Language=C, Genre=D (the header's order).
    EXPECT_EQ(got.records[0], (SheetRecord{"2001-01-01", "2001-01-01 10:30:00", "36892", "1900-01-01"}));
    // A3 has no style and D2's format is not a date, so both keep the serial as text.
    EXPECT_EQ(got.records[1], (SheetRecord{"36892", "00:00:00", "Genre", "1900-02-29"}));
}

TEST(SpreadsheetExchange, XlsxSerialNumbersBecomeDaysOfEitherCalendar)
{
    XlsxDateStyles styles;
    using Kind = XlsxDateStyles::Kind;
    EXPECT_EQ(styles.text("1", Kind::Date), "1900-01-01");
    // Serial 60 is the leap day the 1900 calendar counts, so 61 is 1 March.
    EXPECT_EQ(styles.text("59", Kind::Date), "1900-02-28");
    EXPECT_EQ(styles.text("61", Kind::Date), "1900-03-01");
    // 2958465 is the last serial that gives a date; past it, and for negative or malformed text,
    // nullopt is returned.
    EXPECT_EQ(styles.text("2958465", Kind::Date), "9999-12-31");
    EXPECT_EQ(styles.text("2958466", Kind::Date), std::nullopt);
    EXPECT_EQ(styles.text("-1", Kind::Date), std::nullopt);
    EXPECT_EQ(styles.text("1e3x", Kind::Date), std::nullopt);
    EXPECT_EQ(styles.text("0.5", Kind::Time), "12:00:00");
    styles.setBase1904(true);
    EXPECT_EQ(styles.text("0", Kind::Date), "1904-01-01");
    // In the 1904 calendar the same date is 1462 days lower: 36892 - 1462 = 35430.
    EXPECT_EQ(styles.text("35430", Kind::Date), "2001-01-01");
    EXPECT_EQ(XlsxDateStyles::kindOfFormat("[h]:mm"), Kind::Time);
    // The escaped "\d" is literal text, so the format does not count as a date.
    EXPECT_EQ(XlsxDateStyles::kindOfFormat("\\d0.00"), Kind::None);
    EXPECT_EQ(XlsxDateStyles::kindOfFormat("General"), Kind::None);
}

TEST(SpreadsheetExchange, FailedExportLeavesTheEarlierFileAndNoTemporary)
{
    TempDir dir;
    const fs::path path = dir / "list.xlsx";
    test::writeFileText(path, "earlier");
    // This 40000-character comment makes the .xlsx export throw.
    EXPECT_THROW(exportSpreadsheet(path, {{"t", "", "", std::string(40000, 'x')}}), Error);
    EXPECT_EQ(test::readFileBytes(path), std::vector<std::uint8_t>({'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
    // Only the earlier file is in the folder, so no temporary file was left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

model::EntryList listWithColumns(std::size_t count)
{
    // count must be at most 5, the number of headers available.
    model::EntryList list("Books");
    const char* headers[] = {"Title", "Language", "Genre", "Comments", "Status"};
    for (std::size_t i = 0; i < count; ++i)
        list.insertColumn(i, {0, 80, headers[i]});
    return list;
}

TEST(SpreadsheetExchange, ImportAppendsAfterExistingEntriesAndAddsColumnsLikeTheEditor)
{
    // One existing row with three columns and the lent value.
    model::EntryList list = listWithColumns(3);
    list.appendRow().texts = {"zzz", "ENG", "old"};
    list.rows().back().value = model::EntryList::LentValue;
    std::vector<SheetRecord> records = {{"b", "", "", "note"}, {"A", "", "", ""}};
    sortByTitle(records);
    // Adds the records after the existing rows, in the order given (A, then b). Comments and
    // Status are added as columns 4 and 5, and every row's texts are padded to five.
    appendToList(list, records);
    ASSERT_EQ(list.columns().size(), 5u);
    EXPECT_EQ(list.columns()[3].header, "Comments");
    EXPECT_EQ(list.columns()[4].header, "Status");
    ASSERT_EQ(list.rows().size(), 3u);
    EXPECT_EQ(list.rows()[0].texts[0], "zzz");
    EXPECT_EQ(list.rows()[0].value, model::EntryList::LentValue);
    EXPECT_EQ(list.rows()[1].texts, (std::vector<std::string>{"A", "", "", "", ""}));
    EXPECT_EQ(list.rows()[2].texts, (std::vector<std::string>{"b", "", "", "note", ""}));
    // New rows start with value 0, while the existing row keeps its lent value.
    EXPECT_EQ(list.rows()[2].value, 0);
}

TEST(SpreadsheetExchange, ListWithoutCommentsColumnExportsEmptyComments)
{
    model::EntryList list = listWithColumns(3);
    list.appendRow().texts = {"Title", "ENG", "Book"};
    // With no Comments column in the list, the record's comments are empty.
    EXPECT_EQ(recordsOfList(list), (std::vector<SheetRecord>{{"Title", "ENG", "Book", ""}}));
}

// Files saved by LibreOffice Calc from tests/fixtures/spreadsheets/made.csv
// (see the README there); every text must come back as typed.
TEST(SpreadsheetExchange, WorkbooksSavedByLibreOfficeImportIntact)
{
    // Each fixture workbook must import to exactly the records of the CSV it was saved from.
    const fs::path folder = test::fixturePath("spreadsheets");
    const SheetImport source = importSpreadsheet(folder / "made.csv");
    ASSERT_FALSE(source.error) << source.error->what();
    ASSERT_FALSE(source.records.empty());
    for (const char* name : {"libreoffice.xlsx", "libreoffice.ods", "libreoffice.xls"}) {
        SCOPED_TRACE(name);
        const SheetImport got = importSpreadsheet(folder / name);
        ASSERT_FALSE(got.error) << got.error->what();
        EXPECT_EQ(got.records, source.records);
    }
}

} // namespace
} // namespace qb::features

namespace qb::features {
namespace {

// Cancels once it has been told of the given row.
class CancelAt final : public model::Progress
{
public:
    // Asks to cancel once the last step reported reaches the given row; steps before that pass.
    explicit CancelAt(std::int64_t row) : m_row(row) {}
    void setStep(std::int64_t step) override { m_last = step; }
    bool cancelRequested() const override { return m_last >= m_row; }

private:
    std::int64_t m_row;
    std::int64_t m_last = 0;
};

TEST(SpreadsheetExchange, CancelledExportLeavesTheFileAndCancelledImportSaysSo)
{
    TempDir dir;
    const std::vector<SheetRecord> many(5000, SheetRecord{"t", "l", "g", "c"});
    for (const char* name : {"list.xlsx", "list.ods", "list.csv"}) {
        SCOPED_TRACE(name);
        test::writeFileText(dir / name, "earlier");
        // Cancelling at step 2048 of 5000 records makes the export throw Cancelled.
        CancelAt cancel(2048);
        try {
            exportSpreadsheet(dir / name, many, &cancel);
            ADD_FAILURE() << "not cancelled";
        } catch (const Error& e) {
            EXPECT_EQ(e.code(), ErrorCode::Cancelled);
        }
        // Seven bytes, the size of "earlier": the cancelled export left the old file untouched.
        EXPECT_EQ(test::readFileBytes(dir / name).size(), 7u);
        exportSpreadsheet(dir / name, many);
        CancelAt again(2048);
        // After a full export the import is also cancelled, and it says so through its error
        // instead of throwing.
        const SheetImport got = importSpreadsheet(dir / name, {}, &again);
        ASSERT_TRUE(got.error);
        EXPECT_EQ(got.error->code(), ErrorCode::Cancelled);
    }
    // Three files and nothing else, so no temporary survives any of the cancelled exports.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

// Every export reads back: the sheet of an .xlsx this size once passed the
// reader's bound on XML items and was refused.
TEST(SpreadsheetExchange, ExportOfAQuarterMillionEntriesImportsBack)
{
    TempDir dir;
    std::vector<SheetRecord> records;
    // 229000 records, every second one with a comment.
    records.reserve(229'000);
    for (int i = 0; i < 229'000; ++i)
        records.push_back({"T" + std::to_string(i), "ENG", "G", i % 2 == 0 ? "c" : ""});
    sortByTitle(records);
    exportSpreadsheet(dir / "big.xlsx", records);
    const SheetImport back = importSpreadsheet(dir / "big.xlsx");
    ASSERT_FALSE(back.error) << back.error->what();
    // Compared with == inside EXPECT_TRUE, so a failure does not print a quarter of a million
    // records.
    EXPECT_TRUE(back.records == records);
    // What an import would refuse is not written either.
    SheetLimits limits;
    limits.maxRows = 1000;
    // checkReadableBack refuses what an import under these limits would refuse: 229000 rows
    // against a cap of 1000.
    EXPECT_THROW(checkReadableBack(dir / "x.xlsx", records, limits), Error);
}

TEST(SpreadsheetExchange, ExportKeepsTheModeAndWritesThroughALink)
{
    TempDir dir;
    for (const char* name : {"list.xlsx", "list.ods", "list.csv"}) {
        SCOPED_TRACE(name);
        const fs::path real = dir / (std::string("real-") + name);
        const fs::path link = dir / name;
        test::writeFileText(real, "earlier");
        fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
        // A relative link beside the real file; the export must write through it to the file it
        // points at.
        fs::create_symlink(real.filename(), link);
        exportSpreadsheet(link, awkwardRecords());
        EXPECT_TRUE(fs::is_symlink(link));
        // The real file keeps its owner-only read and write mode after the new file replaces it.
        EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
        const SheetImport back = importSpreadsheet(link);
        ASSERT_FALSE(back.error) << back.error->what();
        EXPECT_EQ(back.records, sorted(awkwardRecords()));
    }
    // Three real files and three links, with no temporary left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 6);
}

// Past the file size limit the write fails (instead of the signal ending
// the process) and nothing is left beside the earlier file. Run in a child,
// so that the limit stays there.
TEST(SpreadsheetExchange, ExportPastTheFileSizeLimitFailsAndLeavesNothing)
{
    TempDir dir;
    std::vector<SheetRecord> records;
    // A 64-bit xorshift (shifts 13, 7, 17) gives digit strings that compress badly, so every
    // format's file grows past the 64 KiB limit.
    std::uint64_t noise = 88172645463325252ull; // text that packs badly, so that the files grow
    const auto next = [&] {
        noise ^= noise << 13;
        noise ^= noise >> 7;
        noise ^= noise << 17;
        return std::to_string(noise);
    };
    for (int i = 0; i < 20'000; ++i)
        records.push_back({next(), "ENG", next(), next()});
    for (const char* name : {"list.xlsx", "list.ods", "list.csv"}) {
        SCOPED_TRACE(name);
        test::writeFileText(dir / name, "earlier");
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit limit{64 * 1024, 64 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Exit codes: 0 if the export throws FileTooLarge, 1 if it returns normally, 2 for
            // another Error, 3 for any other exception.
            int code = 1;
            try {
                exportSpreadsheet(dir / name, records);
            } catch (const Error& e) {
                code = e.code() == ErrorCode::FileTooLarge ? 0 : 2;
            } catch (...) {
                code = 3;
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Ending by a signal means the size limit killed the export instead of making it fail.
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(test::readFileBytes(dir / name).size(), 7u);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
}

TEST(SpreadsheetExchange, XlsNamesAreReadButNotWrittenAndXlsxIsOffered)
{
    TempDir dir;
    try {
        // The extension check ignores case, so ".XLS" is refused too.
        exportSpreadsheet(dir / "List.XLS", awkwardRecords());
        ADD_FAILURE() << "written";
    } catch (const Error& e) {
        EXPECT_EQ(e.code(), ErrorCode::SheetXlsNotWritten);
        // The error offers the same path with ".xlsx", keeping the stem as written.
        EXPECT_EQ(e.arg(1), (dir / "List.xlsx").string());
    }
    // The refused export creates no file.
    EXPECT_FALSE(fs::exists(dir / "List.XLS"));
}

} // namespace
} // namespace qb::features
