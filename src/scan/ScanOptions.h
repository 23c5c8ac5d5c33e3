#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace qb::settings {
class SettingsStore;
}

namespace qb::scan {

constexpr int MaxFolderLevel = 32;
constexpr int MaxFilesPerFolder = 2000;

// The options of a disc scan as the program uses them. How they are kept is
// the business of the codec below alone.
struct ScanOptions
{
    // limits of the walk
    bool scanAllFolders = true; // the folder level is then 32
    bool scanAllFiles = true;   // the files-per-folder limit is then 2000
    int folderLevel = MaxFolderLevel;
    int filesPerFolder = MaxFilesPerFolder;
    // the window's own
    bool useLabelAsName = false;
    bool ejectAfterScan = true;
    bool openLastCatalog = true;
    bool askOnExit = false;                   // Quit asks Save, Don't save, Cancel
    bool keepCatalogOnLanguageSwitch = false; // the window is retranslated in place
    // descriptions read
    bool txt = true;
    bool nfo = true;
    bool diz = true;
    bool excl = true; // ".!!!"
    bool me = true;
    bool lst = true;
    bool allowAnySize = true; // otherwise no description above maxFileSize bytes is read
    int maxFileSize = 1;
    // archives listed
    bool zip = true;
    bool rar = true;
    bool arj = true;
    bool cab = true;
    bool lha = true; // ".lha" and ".lzh" are listed while either of the two is set
    bool lzh = true;
    bool tar = true;
    bool tarGz = true; // also ".tgz"
    bool tarBz2 = true;
    bool tarXz = true;
    bool tarZst = true;
    bool sevenZip = true;
    bool iso = true;
    // audio data read
    bool mp3 = true;
    bool flac = true;
    bool oggVorbis = true;
    bool opus = true;
    bool m4a = true;
    // facts: a checksum of each file's content (the whole disc is read)
    bool checksums = false;

    bool listsLha() const { return lha || lzh; }
    bool operator==(const ScanOptions&) const = default;
};

// Numbers brought into their ranges: a folder level outside 0..32 becomes
// 32, a file count outside 0..2000 becomes 2000, a size limit below 1
// becomes 1.
ScanOptions repaired(ScanOptions options);

// The stored options block SCANOPTIONS: 22 signed 32-bit little-endian fields, in the
// order of the fields of the block (scanAllFolders, scanAllFiles,
// folderLevel, filesPerFolder, useLabelAsName, ejectAfterScan,
// openLastCatalog, cab, arj, diz, excl, me, nfo, rar, txt, zip, lha, lst,
// lzh, mp3, allowAnySize, maxFileSize). Options the block has no field for
// are kept in keys of their own beside it.
namespace codec {

constexpr std::size_t BlockFields = 22;
constexpr std::size_t BlockSize = BlockFields * 4;
using Block = std::array<std::uint8_t, BlockSize>;

Block encode(const ScanOptions& options);
// The options of exactly 88 bytes, repaired (a flag other than 0 counts as
// set); nullopt for any other size. Options outside the block keep their
// defaults.
std::optional<ScanOptions> decode(std::span<const std::uint8_t> bytes);

} // namespace codec

// The block kept as the binary value "Scan" of section "Main" (the
// defaults when it is missing or not 88 bytes), and the other options as
// flags of section "Quillerbrooke"; repaired either way.
ScanOptions loadScanOptions(const settings::SettingsStore& store);
// Returns false when the settings file could not be written.
bool storeScanOptions(settings::SettingsStore& store, const ScanOptions& options);

} // namespace qb::scan
