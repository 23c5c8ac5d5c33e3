/*
 * Finds, shows and rewrites the stored description record of one file of a disc. Records sit one
 * after another in a disc's member with no count, so every lookup walks them from the start.
 * forEachRecord walks bytes already in memory, and forEachRecordInFile walks the member's working
 * copy, read in growing chunks. Both hand each record and its byte range to a visitor, which
 * returns false to stop the walk. Keys are compared ignoring ASCII case. replaceFirstLine
 * re-encodes only the matching records and splices them between the untouched bytes, and
 * updateMp3Record runs it inside the container's change of the disc member.
 */
#include "storage/StoredDetails.h"

#include "storage/ArchiveReader.h"
#include "storage/ArchiveWriter.h"
#include "storage/Container.h"
#include "storage/RecordCodec.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qb::storage {
namespace {

// Only A to Z are folded, so bytes above 127 of any code page compare unchanged.
char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first, since ASCII folding never changes a string's length.
bool equalNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

// The last four characters, or the whole name when it is shorter: "Song.MP3" gives ".mp3" and "ab"
// gives "ab".
std::string lowerEnding(std::string_view name)
{
    std::string ending(name.substr(name.size() >= 4 ? name.size() - 4 : 0));
    std::transform(ending.begin(), ending.end(), ending.begin(), lowerAscii);
    return ending;
}

// Walks the records of a member; stops at its end or at damaged data.
template <typename Visit> void forEachRecord(std::span<const std::uint8_t> member, Visit&& visit)
{
    ArchiveReader in(member);
    while (!in.atEnd()) {
        // Offset of the record's first byte, taken before reading moves the reader on.
        const std::size_t begin = in.position();
        model::CFileObject record;
        try {
            record = readFileObject(in);
        } catch (const ReadError&) {
            // Damaged or cut data ends the walk without error, and the records already visited
            // stand.
            return;
        }
        // begin and end are offsets into member, so callers can copy the bytes around a record.
        if (!visit(FoundRecord{std::move(record), begin, in.position()}))
            return;
    }
}

// No record of a description, a listing or an MP3 line comes near this;
// a larger one is damage.
constexpr std::size_t kMaxRecordBytes = 64u << 20;
// The first read size; later reads ask for at least as much as is still pending.
constexpr std::size_t kReadChunk = 1u << 20;

// Walks the records of a member file, holding about one record in memory at
// a time; stops at its end, at damaged data or at a record beyond the bound.
template <typename Visit> void forEachRecordInFile(const std::filesystem::path& path, Visit&& visit)
{
    // A member copy that cannot be opened is treated like an empty member, and nothing is visited.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    std::vector<std::uint8_t> buffer;
    std::size_t used = 0;     // bytes of buffer already walked
    std::size_t bufferAt = 0; // file offset of buffer[0]
    bool fileEnded = false;
    for (;;) {
        // Each pass parses from the first unwalked byte. On the first pass the buffer is empty, so
        // the throw below makes it read the file first.
        ArchiveReader in(std::span<const std::uint8_t>(buffer).subspan(used));
        model::CFileObject record;
        try {
            if (in.atEnd())
                throw EndOfDataError("end of the buffer", 0);
            record = readFileObject(in);
        } catch (const EndOfDataError&) {
            // The walk stops when the file is exhausted, since the cut record can never complete.
            // It also stops when more than kMaxRecordBytes are pending without one record
            // completing.
            if (fileEnded || buffer.size() - used > kMaxRecordBytes)
                break;
            // The walked bytes are dropped so the buffer holds only the unfinished record, and
            // bufferAt moves with them so file offsets stay right.
            buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
            bufferAt += used;
            used = 0;
            // Reading at least as much as is pending doubles the buffer while one large record
            // stays incomplete: with 1 MiB pending it reads 1 MiB more, then 2 MiB, then 4 MiB.
            const std::size_t want = std::max(kReadChunk, buffer.size());
            const std::size_t old = buffer.size();
            buffer.resize(old + want);
            ssize_t n = 0;
            // The read is retried when a signal interrupts it. A short read just leaves the record
            // to be tried again on the next pass.
            do
                n = ::read(fd, buffer.data() + old, want);
            while (n < 0 && errno == EINTR);
            // Unfilled space is trimmed off, and an error counts as zero bytes read.
            buffer.resize(old + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
            // Zero bytes and an error both mark the end, so the next cut record ends the walk.
            fileEnded = n <= 0;
            continue;
        } catch (const ReadError&) {
            // Damage other than a cut end stops the walk.
            break;
        }
        // Reader positions are relative to the unwalked part of the buffer; adding bufferAt turns
        // them into file offsets for the visitor.
        const std::size_t begin = bufferAt + used;
        used += in.position();
        if (!visit(FoundRecord{std::move(record), begin, bufferAt + used}))
            break;
    }
    ::close(fd);
}

// The record of key in the disc's member, read from its working copy.
DiscMember findInMemberFile(const CompanionContainer& container, int collection, int disc, model::ItemKey key,
                            std::optional<FoundRecord>& found)
{
    // The key text is computed once, and each record's key is compared to it ignoring ASCII case.
    const std::string keyText = key.toRecordKey();
    // The returned DiscMember tells whether the disc is indexed. found is filled only by the
    // visitor, with the first matching record.
    return container.readDiscMemberFile(collection, disc, [&](const std::filesystem::path& copy) {
        forEachRecordInFile(copy, [&](FoundRecord&& candidate) {
            if (!equalNoCase(candidate.record.key, keyText))
                return true;
            found = std::move(candidate);
            return false;
        });
    });
}

} // namespace

std::string_view outcomeMessage(DetailsOutcome outcome)
{
    switch (outcome) {
    case DetailsOutcome::EntryNotExists:
        return "Entry not exists !";
    case DetailsOutcome::NoDescription:
        return "No description for selected file available !";
    case DetailsOutcome::Found:
        break;
    }
    // Found breaks out of the switch and gets the empty view.
    return {};
}

DetailsViewer viewerFor(std::string_view fileName)
{
    const std::string ending = lowerEnding(fileName);
    if (ending == ".mp3")
        return DetailsViewer::Mp3;
    // The ending is already lowered, so "DATA.ZIP" matches here too.
    for (const char* archive : {".rar", ".lha", ".lzh", ".zip", ".arj", ".cab"}) {
        if (ending == archive)
            return DetailsViewer::ArchiveListing;
    }
    return DetailsViewer::Text;
}

std::optional<FoundRecord> findRecord(std::span<const std::uint8_t> member, std::string_view keyText)
{
    std::optional<FoundRecord> found;
    // The walk stops at the first match, so later records with the same key are never read.
    forEachRecord(member, [&](FoundRecord&& candidate) {
        if (!equalNoCase(candidate.record.key, keyText))
            return true;
        found = std::move(candidate);
        return false;
    });
    return found;
}

RecordCount countRecords(std::span<const std::uint8_t> member)
{
    RecordCount count;
    forEachRecord(member, [&](FoundRecord&& found) {
        ++count.records;
        // Holds the end of the last record read, so after an undamaged walk it equals the member
        // size.
        count.bytesRead = found.end;
        return true;
    });
    // An empty member counts as complete, since 0 of 0 bytes were read.
    count.complete = count.bytesRead == member.size();
    return count;
}

StoredDetails findStoredDetails(const CompanionContainer& container, int collection, int disc,
                                model::ItemKey key)
{
    StoredDetails details;
    std::optional<FoundRecord> found;
    const DiscMember member = findInMemberFile(container, collection, disc, key, found);
    // An unindexed disc keeps the default EntryNotExists outcome.
    if (!member.indexed)
        return details;
    // From here on the disc is known, so a missing record means NoDescription.
    details.outcome = DetailsOutcome::NoDescription;
    if (!found)
        return details;
    details.outcome = DetailsOutcome::Found;
    details.viewer = viewerFor(found->record.fileName);
    details.record = std::move(found->record);
    return details;
}

Mp3Fields splitMp3Line(std::string_view line)
{
    Mp3Fields fields;
    std::size_t next = 0;
    std::size_t start = 0;
    // start can pass the size by one after a final "~", which ends the loop. start equal to the
    // size still runs once, and that empty last piece is skipped.
    while (start <= line.size() && next < kMp3FieldCount) {
        std::size_t stop = line.find('~', start);
        if (stop == std::string_view::npos)
            stop = line.size();
        // Empty pieces are skipped, so "a~~b~" gives the fields "a" and "b" and leaves the rest
        // empty.
        if (stop > start)
            fields[next++] = std::string(line.substr(start, stop - start));
        start = stop + 1;
    }
    return fields;
}

std::string joinMp3Line(const Mp3Fields& fields)
{
    std::string line;
    // Each field is copied by value, so the "~" replacement leaves the caller's array unchanged.
    for (std::string field : fields) {
        std::replace(field.begin(), field.end(), '~', '_');
        line += field.empty() ? " " : field;
        line += '~';
    }
    return line;
}

const std::array<std::string_view, kMp3FieldCount>& mp3Labels()
{
    static const std::array<std::string_view, kMp3FieldCount> labels = {
        "Filename :", "Bitrate :", "Freq :", "Mode :",    "Title :",
        "Artist :",   "Album :",   "Year :", "Comment :", "Genre :",
    };
    return labels;
}

std::string mp3InfoText(const Mp3Fields& fields, const std::array<std::string_view, kMp3FieldCount>& labels)
{
    std::string text;
    // The label and the value are joined with nothing between them, as in "Year :2001" followed by
    // CR LF.
    for (std::size_t i = 0; i < kMp3FieldCount; ++i) {
        text += labels[i];
        text += fields[i];
        text += "\r\n";
    }
    return text;
}

std::optional<Mp3Fields> selectedMp3Fields(const CompanionContainer& container, int collection, int disc,
                                           std::string_view caption, model::ItemKey key)
{
    if (lowerEnding(caption) != ".mp3")
        return std::nullopt;
    std::optional<FoundRecord> found;
    findInMemberFile(container, collection, disc, key, found);
    if (!found || found->record.lines.empty())
        return std::nullopt;
    // Only the first line holds the MP3 fields.
    return splitMp3Line(found->record.lines.front());
}

std::optional<std::vector<std::uint8_t>>
replaceFirstLine(std::span<const std::uint8_t> member, std::string_view keyText, const std::string& newLine)
{
    std::vector<std::uint8_t> out;
    std::size_t copied = 0; // bytes of member already in out
    bool replaced = false;
    // The visitor always returns true, so every record with the key is rewritten, not only the
    // first.
    forEachRecord(member, [&](FoundRecord&& found) {
        if (!equalNoCase(found.record.key, keyText))
            return true;
        model::CFileObject record = std::move(found.record);
        // A record with no lines gets one, and lineCount is set to 1 so the written count matches
        // the lines.
        if (record.lines.empty()) {
            record.lines.push_back(newLine);
            record.lineCount = 1;
        } else {
            record.lines.front() = newLine;
        }
        ArchiveWriter writer;
        writeFileObject(writer, record);
        // The bytes between the previous splice point and this record are copied unchanged.
        out.insert(out.end(), member.begin() + static_cast<std::ptrdiff_t>(copied),
                   member.begin() + static_cast<std::ptrdiff_t>(found.begin));
        out.insert(out.end(), writer.data().begin(), writer.data().end());
        // The record's old bytes are skipped, because its re-encoded form may differ in length.
        copied = found.end;
        replaced = true;
        return true;
    });
    // When no record matched, no new bytes are returned.
    if (!replaced)
        return std::nullopt;
    // Whatever follows, damaged data included, is kept as it was.
    out.insert(out.end(), member.begin() + static_cast<std::ptrdiff_t>(copied), member.end());
    return out;
}

DetailsOutcome updateMp3Record(CompanionContainer& container, int collection, int disc, model::ItemKey key,
                               const Mp3Fields& fields)
{
    const std::string keyText = key.toRecordKey();
    const std::string line = joinMp3Line(fields);
    bool replaced = false;
    // replaced is set inside the change callback, because the container returns only the
    // DiscMember.
    const DiscMember member =
        container.changeDiscMember(collection, disc, [&](std::span<const std::uint8_t> bytes) {
            auto changed = replaceFirstLine(bytes, keyText, line);
            replaced = changed.has_value();
            return changed;
        });
    // An unindexed disc takes precedence over a missing record.
    if (!member.indexed)
        return DetailsOutcome::EntryNotExists;
    // Found when the member was rewritten, NoDescription when no record had the key.
    return replaced ? DetailsOutcome::Found : DetailsOutcome::NoDescription;
}

ArchiveListingRow splitArchiveLine(std::string_view line)
{
    // With no comma, the whole line is the file name, and the path and size are empty.
    const auto first = line.find(',');
    if (first == std::string_view::npos)
        return {std::string(line), {}, {}};
    const auto last = line.rfind(',');
    // The path ends at the second comma and the size starts after the last one, so "a,b,c,d" gives
    // a, b and d. With one comma, "a,5" leaves the path empty and the size "5".
    const auto second = line.find(',', first + 1);
    ArchiveListingRow row;
    row.file = std::string(line.substr(0, first));
    row.size = std::string(line.substr(last + 1));
    if (second != std::string_view::npos)
        row.path = std::string(line.substr(first + 1, second - first - 1));
    return row;
}

} // namespace qb::storage
