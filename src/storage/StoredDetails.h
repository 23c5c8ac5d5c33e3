#pragma once

#include "model/ItemKey.h"
#include "model/Records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qb::storage {

class CompanionContainer;

// The stored description of one file of a disc, read back from the disc's
// member of the companion container on demand.

enum class DetailsOutcome
{
    Found,
    EntryNotExists, // the container cannot be opened or the disc has no key
    NoDescription,  // the member is missing or holds no record of the file
};

// The messages the detail commands show for the two failures; empty for Found.
std::string_view outcomeMessage(DetailsOutcome outcome);

enum class DetailsViewer
{
    Text,
    ArchiveListing,
    Mp3,
};

// Which window shows a record, by the last four characters of the file name
// in lower case: ".mp3", an archive ending, or anything else as text.
DetailsViewer viewerFor(std::string_view fileName);

struct FoundRecord
{
    model::CFileObject record;
    std::size_t begin = 0; // byte range of the record in the member
    std::size_t end = 0;
};

// Reads records from the start of a member until one has the key text
// (letter case ignored). The member has no count: its end, or damaged data,
// ends the search.
std::optional<FoundRecord> findRecord(std::span<const std::uint8_t> member, std::string_view keyText);

struct RecordCount
{
    std::size_t records = 0;
    std::size_t bytesRead = 0; // where the readable records end
    bool complete = true;      // false when damaged data follows them
};
RecordCount countRecords(std::span<const std::uint8_t> member);

struct StoredDetails
{
    DetailsOutcome outcome = DetailsOutcome::EntryNotExists;
    model::CFileObject record;
    DetailsViewer viewer = DetailsViewer::Text;
};

StoredDetails findStoredDetails(const CompanionContainer& container, int collection, int disc,
                                model::ItemKey key);

// The MP3 line: ten fields, each followed by "~".
constexpr std::size_t kMp3FieldCount = 10;
using Mp3Fields = std::array<std::string, kMp3FieldCount>;

// Splits at "~", a run of them counting as one separator and empty pieces
// skipped; pieces after the tenth are dropped, missing ones are empty.
Mp3Fields splitMp3Line(std::string_view line);
// Joins the fields, each followed by "~". A "~" inside a field becomes "_"
// and an empty field " ", since either would shift the fields on reading.
std::string joinMp3Line(const Mp3Fields& fields);

// "Filename :", "Bitrate :", ... in field order.
const std::array<std::string_view, kMp3FieldCount>& mp3Labels();
// Each field as label + value + CR LF, in field order.
std::string mp3InfoText(const Mp3Fields& fields,
                        const std::array<std::string_view, kMp3FieldCount>& labels = mp3Labels());

// The MP3 fields of a file selected in a disc's tree, for the info box. Gives
// nothing (and does not open the container) unless the caption ends in ".mp3";
// gives nothing either when the record is missing or has no line.
std::optional<Mp3Fields> selectedMp3Fields(const CompanionContainer& container, int collection, int disc,
                                           std::string_view caption, model::ItemKey key);

// The member with line 0 of every record of keyText replaced by newLine; all
// other bytes stay as they were. nullopt when no record has that key.
std::optional<std::vector<std::uint8_t>>
replaceFirstLine(std::span<const std::uint8_t> member, std::string_view keyText, const std::string& newLine);

// Stores corrected MP3 fields in the file's record: the disc's member is
// rewritten with only that record's line 0 changed.
DetailsOutcome updateMp3Record(CompanionContainer& container, int collection, int disc, model::ItemKey key,
                               const Mp3Fields& fields);

// One row of the archive listing window: the text before the first comma,
// between the first and second commas, and after the last comma.
struct ArchiveListingRow
{
    std::string file;
    std::string path;
    std::string size;
};
ArchiveListingRow splitArchiveLine(std::string_view line);

} // namespace qb::storage
