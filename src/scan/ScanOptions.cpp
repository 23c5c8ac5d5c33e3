#include "scan/ScanOptions.h"

#include "settings/SettingsStore.h"

namespace qb::scan {
namespace {

using Member = std::int32_t SCANOPTIONS::*;

// The fields in their stored order.
constexpr std::array<Member, SCANOPTIONS::FieldCount> Fields = {&SCANOPTIONS::bScanAllFolders,
                                                                &SCANOPTIONS::bScanAllFiles,
                                                                &SCANOPTIONS::nFolderLevel,
                                                                &SCANOPTIONS::nFilesPerFolder,
                                                                &SCANOPTIONS::bUseLabelAsName,
                                                                &SCANOPTIONS::bEjectAfterScan,
                                                                &SCANOPTIONS::bOpenLastCatalog,
                                                                &SCANOPTIONS::bCab,
                                                                &SCANOPTIONS::bArj,
                                                                &SCANOPTIONS::bDiz,
                                                                &SCANOPTIONS::bExcl,
                                                                &SCANOPTIONS::bMe,
                                                                &SCANOPTIONS::bNfo,
                                                                &SCANOPTIONS::bRar,
                                                                &SCANOPTIONS::bTxt,
                                                                &SCANOPTIONS::bZip,
                                                                &SCANOPTIONS::bLha,
                                                                &SCANOPTIONS::bLst,
                                                                &SCANOPTIONS::bLzh,
                                                                &SCANOPTIONS::bMp3,
                                                                &SCANOPTIONS::bAllowAnySize,
                                                                &SCANOPTIONS::nMaxFileSize};

constexpr std::size_t FolderLevelField = 2;
constexpr std::size_t FilesPerFolderField = 3;
constexpr std::size_t MaxFileSizeField = 21;

bool isFlag(std::size_t index)
{
    return index != FolderLevelField && index != FilesPerFolderField && index != MaxFileSizeField;
}

} // namespace

std::int32_t& SCANOPTIONS::field(std::size_t index)
{
    return this->*Fields.at(index);
}

std::int32_t SCANOPTIONS::field(std::size_t index) const
{
    return this->*Fields.at(index);
}

void repair(SCANOPTIONS& options)
{
    for (std::size_t i = 0; i < SCANOPTIONS::FieldCount; ++i) {
        auto& value = options.field(i);
        if (isFlag(i) && value != 0 && value != 1)
            value = 1;
    }
    if (options.nMaxFileSize < 1)
        options.nMaxFileSize = 1;
    if (options.nFilesPerFolder < 0 || options.nFilesPerFolder > MaxFilesPerFolder)
        options.nFilesPerFolder = MaxFilesPerFolder;
    if (options.nFolderLevel < 0 || options.nFolderLevel > MaxFolderLevel)
        options.nFolderLevel = MaxFolderLevel;
}

SCANOPTIONS repaired(SCANOPTIONS options)
{
    repair(options);
    return options;
}

std::array<std::uint8_t, SCANOPTIONS::ByteSize> encode(const SCANOPTIONS& options)
{
    std::array<std::uint8_t, SCANOPTIONS::ByteSize> bytes{};
    for (std::size_t i = 0; i < SCANOPTIONS::FieldCount; ++i) {
        const auto value = static_cast<std::uint32_t>(options.field(i));
        for (std::size_t b = 0; b < 4; ++b)
            bytes[i * 4 + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    return bytes;
}

std::optional<SCANOPTIONS> decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != SCANOPTIONS::ByteSize)
        return std::nullopt;
    SCANOPTIONS options;
    for (std::size_t i = 0; i < SCANOPTIONS::FieldCount; ++i) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < 4; ++b)
            value |= static_cast<std::uint32_t>(bytes[i * 4 + b]) << (8 * b);
        options.field(i) = static_cast<std::int32_t>(value);
    }
    return options;
}

SCANOPTIONS loadScanOptions(const settings::SettingsStore& store)
{
    const auto bytes = store.getBinary(settings::keys::Main, settings::keys::Scan);
    return repaired(decode(bytes).value_or(SCANOPTIONS{}));
}

bool storeScanOptions(settings::SettingsStore& store, const SCANOPTIONS& options)
{
    return store.writeBinary(settings::keys::Main, settings::keys::Scan, encode(options));
}

} // namespace qb::scan
