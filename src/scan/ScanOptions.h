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

// The options of a disc scan: 22 signed 32-bit fields in this order. Other
// code refers to a field by its number (the comment before it); the stored
// form is the 88 bytes of the fields in order, each little-endian.
struct SCANOPTIONS
{
    std::int32_t bScanAllFolders = 1;    // 0: when set, the folder level is 32
    std::int32_t bScanAllFiles = 1;      // 1: when set, the files-per-folder limit is 2000
    std::int32_t nFolderLevel = 32;      // 2: folder level limit of the walk, 0 to 32
    std::int32_t nFilesPerFolder = 2000; // 3: files listed per folder, 0 to 2000
    std::int32_t bUseLabelAsName = 0;    // 4: name a scanned disc after its volume label
    std::int32_t bEjectAfterScan = 1;    // 5: eject the drive when a scan has finished
    std::int32_t bOpenLastCatalog = 1;   // 6: open the last catalog at start
    std::int32_t bCab = 1;               // 7: list CAB archives
    std::int32_t bArj = 1;               // 8: list ARJ archives
    std::int32_t bDiz = 1;               // 9: read ".diz" descriptions
    std::int32_t bExcl = 1;              // 10: read ".!!!" descriptions
    std::int32_t bMe = 1;                // 11: read ".me" descriptions
    std::int32_t bNfo = 1;               // 12: read ".nfo" descriptions
    std::int32_t bRar = 1;               // 13: list RAR archives
    std::int32_t bTxt = 1;               // 14: read ".txt" descriptions
    std::int32_t bZip = 1;               // 15: list ZIP archives
    std::int32_t bLha = 1;               // 16: list LHA archives (".lha" and ".lzh")
    std::int32_t bLst = 1;               // 17: read ".lst" descriptions
    std::int32_t bLzh = 1;               // 18: list LHA archives (".lha" and ".lzh")
    std::int32_t bMp3 = 1;               // 19: read MP3 data
    std::int32_t bAllowAnySize = 1;      // 20: no size limit for descriptions
    std::int32_t nMaxFileSize = 1;       // 21: largest description read, in bytes, when 20 is off

    static constexpr std::size_t FieldCount = 22;
    static constexpr std::size_t ByteSize = FieldCount * 4;

    // Field by its number (0 to 21).
    std::int32_t& field(std::size_t index);
    std::int32_t field(std::size_t index) const;

    // LHA archives are listed while either of the two extensions is checked.
    bool listsLha() const { return bLha != 0 || bLzh != 0; }

    bool operator==(const SCANOPTIONS&) const = default;
};

using ScanOptions = SCANOPTIONS;

constexpr std::int32_t MaxFolderLevel = 32;
constexpr std::int32_t MaxFilesPerFolder = 2000;

// Brings every field into its range: flags other than 0 or 1 become 1, a
// folder level outside 0..32 becomes 32, a file count outside 0..2000 becomes
// 2000, a size limit below 1 becomes 1. Out-of-range values are not reported.
void repair(SCANOPTIONS& options);
SCANOPTIONS repaired(SCANOPTIONS options);

std::array<std::uint8_t, SCANOPTIONS::ByteSize> encode(const SCANOPTIONS& options);
// The fields of exactly 88 bytes, unrepaired; nullopt for any other size.
std::optional<SCANOPTIONS> decode(std::span<const std::uint8_t> bytes);

// The block kept as the binary value "Scan" of section "Main": the stored
// fields when there are 88 bytes of them, else the defaults; repaired either way.
SCANOPTIONS loadScanOptions(const settings::SettingsStore& store);
// Returns false when the settings file could not be written.
bool storeScanOptions(settings::SettingsStore& store, const SCANOPTIONS& options);

} // namespace qb::scan
