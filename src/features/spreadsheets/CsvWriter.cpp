/*
 * Builds CSV text from sheet records and writes it to a file in one step. serialize emits the byte
 * order mark, the fixed header line, then each record's title, language, genre and comments joined
 * by commas with CR LF after each row; write passes those bytes to writeFileAtomically and turns a
 * WriteError into Error(CannotWrite) naming the path.
 */
#include "features/spreadsheets/CsvWriter.h"

#include "features/spreadsheets/SpreadsheetProgress.h"
#include "model/Error.h"
#include "model/Text.h"
#include "storage/AtomicFile.h"
#include "storage/StorageError.h"

namespace qb::features {

namespace {

void appendField(std::string& out, std::string_view stored)
{
    const std::string text = model::text::toUtf8(stored);
    // Semicolons and a leading or trailing space also cause quoting, so " x" is written as a
    // quoted field that keeps its space.
    const bool quote = text.find_first_of(",;\"\r\n") != std::string::npos ||
                       (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) {
        out += text;
        return;
    }
    out.push_back('"');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A quote is doubled; CR LF and a lone CR both end up as LF, since a CR followed by LF is
        // dropped and the LF is kept, so "a\r\nb" is written as "a\nb" inside quotes.
        if (c == '"')
            out += "\"\"";
        else if (c != '\r') // a line break inside a text is kept as LF
            out.push_back(c);
        else if (i + 1 >= text.size() || text[i + 1] != '\n')
            out.push_back('\n');
    }
    out.push_back('"');
}

} // namespace

std::string CsvWriter::serialize(const std::vector<SheetRecord>& records, model::Progress* progress)
{
    std::string out = "\xEF\xBB\xBF";
    out += "Title,Language,Genre,Comments\r\n";
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Progress is reported with the row's index before each record is written.
        reportSheetRow(progress, i);
        const SheetRecord& r = records[i];
        appendField(out, r.title);
        out.push_back(',');
        appendField(out, r.language);
        out.push_back(',');
        appendField(out, r.genre);
        out.push_back(',');
        appendField(out, r.comments);
        out += "\r\n";
    }
    return out;
}

void CsvWriter::write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                      model::Progress* progress)
{
    const std::string text = serialize(records, progress);
    try {
        // The string's chars are passed as bytes without copying; text outlives the call.
        storage::writeFileAtomically(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    } catch (const storage::WriteError& e) {
        throw Error(ErrorCode::CannotWrite, {path.string()}, e.what());
    }
}

} // namespace qb::features
