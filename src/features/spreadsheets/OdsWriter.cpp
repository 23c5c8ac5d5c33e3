/*
 * Writes sheet records as an .ods file. contentXml builds the table's XML as text, the header row
 * first and then each record's four fields as string cells; write packs mimetype, manifest and
 * content.xml into a zip that MemoryZip builds in memory, streams the finished zip into
 * SpreadsheetOutput and commits it only after every step has succeeded. The member data must stay
 * alive until the zip is closed, since the zip sources refer to it without copying.
 */
#include "features/spreadsheets/OdsWriter.h"

#include "features/spreadsheets/SpreadsheetOutput.h"
#include "features/spreadsheets/SpreadsheetProgress.h"
#include "model/Error.h"
#include "model/Text.h"

#include <vector>
#include <zip.h>

namespace qb::features {

namespace {

constexpr const char* MimeType = "application/vnd.oasis.opendocument.spreadsheet";

constexpr const char* Manifest =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

constexpr const char* ContentStart =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.2\">"
    "<office:body><office:spreadsheet><table:table table:name=\"data_table\">"
    "<table:table-column table:number-columns-repeated=\"4\"/>";

constexpr const char* ContentEnd =
    "</table:table></office:spreadsheet></office:body></office:document-content>\n";

void appendSpaces(std::string& out, std::size_t n, bool atStart)
{
    // A run of spaces: one as it is, the rest as <text:s/>; at the start of
    // a paragraph all of them, since a leading space would be dropped.
    if (!atStart) {
        // Three spaces after "a" give " <text:s text:c=\"2\"/>"; three at a paragraph's start give
        // <text:s text:c="3"/>; one space after text gives just " ".
        out.push_back(' ');
        --n;
    }
    if (n == 1)
        out += "<text:s/>";
    else if (n > 1)
        out += "<text:s text:c=\"" + std::to_string(n) + "\"/>";
}

void appendParagraphs(std::string& out, const std::string& text)
{
    out += "<text:p>";
    bool atStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ') {
            std::size_t n = 1;
            while (i + n < text.size() && text[i + n] == ' ')
                ++n;
            appendSpaces(out, n, atStart);
            i += n - 1;
        } else if (c == '\n' || c == '\r') {
            // CR LF, a lone CR or a lone LF each close the paragraph and start another; continue
            // leaves atStart true for the new one.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += "</text:p><text:p>";
            atStart = true;
            continue;
        } else if (c == '\t') {
            out += "<text:tab/>";
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            out.push_back(c);
        } // other control characters cannot be carried by XML
        atStart = false;
    }
    out += "</text:p>";
}

void appendCell(std::string& out, const std::string& stored)
{
    // An empty field still writes a cell, so the later cells keep their columns.
    if (stored.empty()) {
        out += "<table:table-cell/>";
        return;
    }
    out += "<table:table-cell office:value-type=\"string\">";
    appendParagraphs(out, model::text::toUtf8(stored));
    out += "</table:table-cell>";
}

void addMember(zip_t* archive, const char* name, const std::string& data, bool stored,
               const std::string& target)
{
    // The source does not own the data, so the string must outlive zip_close; write keeps every
    // member string alive until after finish.
    zip_source_t* source = zip_source_buffer(archive, data.data(), data.size(), 0);
    const zip_int64_t index =
        source != nullptr ? zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
    if (index < 0) {
        // When adding fails, the source is still the caller's to free; once added, the archive
        // owns it.
        if (source != nullptr)
            zip_source_free(source);
        throw Error(ErrorCode::CannotWrite, {target}, zip_strerror(archive));
    }
    // The fastest deflate level: the table's XML packs well at any level.
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                             stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, stored ? 0 : 1);
}

// A zip container made in memory, since the file itself is written through
// SpreadsheetOutput (libzip would put a temporary file of its own beside the
// target, and leave it behind when killed).
class MemoryZip final
{
public:
    explicit MemoryZip(const std::string& target) : m_target(target)
    {
        zip_error_t error;
        zip_error_init(&error);
        m_source = zip_source_buffer_create(nullptr, 0, 0, &error);
        if (m_source != nullptr) {
            // The extra reference keeps the buffer source alive after zip_close, so finish can
            // read the written bytes back from it.
            zip_source_keep(m_source);
            m_archive = zip_open_from_source(m_source, ZIP_CREATE | ZIP_TRUNCATE, &error);
        }
        // The message is taken before zip_error_fini releases the error.
        const std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (m_archive == nullptr)
            throw Error(ErrorCode::CannotWrite, {target}, "cannot make the zip container: " + reason);
    }
    ~MemoryZip()
    {
        // An archive not yet closed, as when a throw comes before finish, is discarded; the kept
        // reference on the source is always released.
        if (m_archive != nullptr)
            zip_discard(m_archive);
        if (m_source != nullptr)
            zip_source_free(m_source);
    }
    MemoryZip(const MemoryZip&) = delete;
    MemoryZip& operator=(const MemoryZip&) = delete;

    zip_t* archive() const { return m_archive; }

    // Closes the container and writes its bytes to output.
    void finish(SpreadsheetOutput& output)
    {
        if (zip_close(m_archive) != 0)
            throw Error(ErrorCode::CannotWrite, {m_target}, zip_strerror(m_archive));
        // The closed archive is no longer valid, so it is cleared to keep the destructor from
        // discarding it.
        m_archive = nullptr;
        if (zip_source_open(m_source) != 0)
            throw Error(ErrorCode::CannotWrite, {m_target}, zip_error_strerror(zip_source_error(m_source)));
        // The zip's bytes are copied to output in pieces of up to 1 MiB until a read returns 0.
        std::vector<std::uint8_t> piece(1 << 20);
        for (;;) {
            const zip_int64_t n = zip_source_read(m_source, piece.data(), piece.size());
            if (n < 0) {
                zip_source_close(m_source);
                throw Error(ErrorCode::CannotWrite, {m_target},
                            zip_error_strerror(zip_source_error(m_source)));
            }
            if (n == 0)
                break;
            output.write({piece.data(), static_cast<std::size_t>(n)});
        }
        zip_source_close(m_source);
    }

private:
    std::string m_target;
    zip_source_t* m_source = nullptr;
    zip_t* m_archive = nullptr;
};

} // namespace

std::string OdsWriter::contentXml(const std::vector<SheetRecord>& records, model::Progress* progress)
{
    std::string out = ContentStart;
    // Room for about 200 bytes per record is reserved up front to limit regrowth.
    out.reserve(records.size() * 200);
    const auto row = [&out](const std::string& a, const std::string& b, const std::string& c,
                            const std::string& d) {
        out += "<table:table-row>";
        appendCell(out, a);
        appendCell(out, b);
        appendCell(out, c);
        appendCell(out, d);
        out += "</table:table-row>\n";
    };
    // The header row goes through the same cell code as the records.
    row(SheetHeaders[0], SheetHeaders[1], SheetHeaders[2], SheetHeaders[3]);
    for (std::size_t i = 0; i < records.size(); ++i) {
        reportSheetRow(progress, i);
        row(records[i].title, records[i].language, records[i].genre, records[i].comments);
    }
    out += ContentEnd;
    return out;
}

void OdsWriter::write(const std::filesystem::path& path, const std::vector<SheetRecord>& records,
                      model::Progress* progress)
{
    const std::string target = path.string();
    const std::string mime = MimeType;
    const std::string manifest = Manifest;
    // The content XML is built in full before the output and the zip are opened.
    const std::string content = contentXml(records, progress);
    SpreadsheetOutput output(path);
    // zip is declared after the member strings, so it is destroyed before them.
    MemoryZip zip(target);
    // The media type comes first and unpacked, so that it can be recognised
    // from the first bytes.
    addMember(zip.archive(), "mimetype", mime, true, target);
    addMember(zip.archive(), "META-INF/manifest.xml", manifest, false, target);
    addMember(zip.archive(), "content.xml", content, false, target);
    zip.finish(output);
    // The commit is reached only after every member was added and the whole zip was written; any
    // throw before it skips it.
    output.commit();
}

} // namespace qb::features
