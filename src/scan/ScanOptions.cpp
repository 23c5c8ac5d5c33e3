/*
 * Keeps scan options in the settings: 22 of them are stored as one binary block laid out by the
 * BlockLayout table of member pointers, each field 4 bytes with the low byte first, and the rest
 * as separate integer keys. encode and decode both walk that table, so its order is the stored
 * format. loadScanOptions decodes the block and then lets each separate key override;
 * storeScanOptions writes the block first and then each key.
 */
#include "scan/ScanOptions.h"

#include "settings/SettingsStore.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <variant>

namespace qb::scan {
namespace {

using Flag = bool ScanOptions::*;
using Number = int ScanOptions::*;
using BlockField = std::variant<Flag, Number>;

// The fields of the stored block in their order.
const std::array<BlockField, codec::BlockFields> BlockLayout = {&ScanOptions::scanAllFolders,
                                                                &ScanOptions::scanAllFiles,
                                                                &ScanOptions::folderLevel,
                                                                &ScanOptions::filesPerFolder,
                                                                &ScanOptions::useLabelAsName,
                                                                &ScanOptions::ejectAfterScan,
                                                                &ScanOptions::openLastCatalog,
                                                                &ScanOptions::cab,
                                                                &ScanOptions::arj,
                                                                &ScanOptions::diz,
                                                                &ScanOptions::excl,
                                                                &ScanOptions::me,
                                                                &ScanOptions::nfo,
                                                                &ScanOptions::rar,
                                                                &ScanOptions::txt,
                                                                &ScanOptions::zip,
                                                                &ScanOptions::lha,
                                                                &ScanOptions::lst,
                                                                &ScanOptions::lzh,
                                                                &ScanOptions::mp3,
                                                                &ScanOptions::allowAnySize,
                                                                &ScanOptions::maxFileSize};

// The section that holds the options with keys of their own.
constexpr std::string_view OwnSection = "Quillerbrooke";

// The window's own choices beside the block, in the main section.
constexpr std::array<std::pair<std::string_view, Flag>, 2> MainFlags = {{
    {"AskOnExit", &ScanOptions::askOnExit},
    {"KeepCatalogOnLanguageSwitch", &ScanOptions::keepCatalogOnLanguageSwitch},
}};

// Options the block has no room for, each a flag of its own key.
constexpr std::array<std::pair<std::string_view, Flag>, 11> OwnFlags = {{
    {"ScanTar", &ScanOptions::tar},
    {"ScanTarGz", &ScanOptions::tarGz},
    {"ScanTarBz2", &ScanOptions::tarBz2},
    {"ScanTarXz", &ScanOptions::tarXz},
    {"ScanTarZst", &ScanOptions::tarZst},
    {"Scan7z", &ScanOptions::sevenZip},
    {"ScanIso", &ScanOptions::iso},
    {"ScanFlac", &ScanOptions::flac},
    {"ScanOggVorbis", &ScanOptions::oggVorbis},
    {"ScanOpus", &ScanOptions::opus},
    {"ScanM4a", &ScanOptions::m4a},
}};

// A flag reads as 1 or 0, a number as it is.
std::int32_t valueOf(const ScanOptions& options, const BlockField& field)
{
    if (const auto* flag = std::get_if<Flag>(&field))
        return options.*(*flag) ? 1 : 0;
    return options.*std::get<Number>(field);
}

void setValue(ScanOptions& options, const BlockField& field, std::int32_t value)
{
    // Any value other than 0 sets a flag.
    if (const auto* flag = std::get_if<Flag>(&field))
        options.*(*flag) = value != 0;
    else
        options.*std::get<Number>(field) = value;
}

} // namespace

// Example: folderLevel -1 or 40 becomes 32 while 0 stays; filesPerFolder 2500 becomes 2000;
// maxFileSize 0 becomes 1.
ScanOptions repaired(ScanOptions options)
{
    if (options.maxFileSize < 1)
        options.maxFileSize = 1;
    if (options.filesPerFolder < 0 || options.filesPerFolder > MaxFilesPerFolder)
        options.filesPerFolder = MaxFilesPerFolder;
    if (options.folderLevel < 0 || options.folderLevel > MaxFolderLevel)
        options.folderLevel = MaxFolderLevel;
    return options;
}

namespace codec {

Block encode(const ScanOptions& options)
{
    // Zero-initialised; every one of the 88 bytes is then written.
    Block bytes{};
    for (std::size_t i = 0; i < BlockFields; ++i) {
        // Field i fills bytes 4i to 4i+3, low byte first. folderLevel, field 2, holding 32 gives
        // bytes 8 to 11 as 0x20, 0, 0, 0; a negative number is stored in two's complement, so -1
        // gives four 0xFF bytes.
        const auto value = static_cast<std::uint32_t>(valueOf(options, BlockLayout[i]));
        for (std::size_t b = 0; b < 4; ++b)
            bytes[i * 4 + b] = static_cast<std::uint8_t>(value >> (8 * b));
    }
    return bytes;
}

std::optional<ScanOptions> decode(std::span<const std::uint8_t> bytes)
{
    // A block of any other length is rejected as a whole rather than read in part.
    if (bytes.size() != BlockSize)
        return std::nullopt;
    ScanOptions options;
    for (std::size_t i = 0; i < BlockFields; ++i) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < 4; ++b)
            value |= static_cast<std::uint32_t>(bytes[i * 4 + b]) << (8 * b);
        // Casting back to signed brings negative numbers back, and repaired then clamps them.
        setValue(options, BlockLayout[i], static_cast<std::int32_t>(value));
    }
    // The values come from the settings file, so they are clamped before the program uses them.
    return repaired(options);
}

} // namespace codec

ScanOptions loadScanOptions(const settings::SettingsStore& store)
{
    const auto bytes = store.getBinary(settings::keys::Main, settings::keys::Scan);
    // A block that is missing or not 88 bytes long falls back to the defaults of every option.
    ScanOptions options = codec::decode(bytes).value_or(ScanOptions{});
    // Each key is read with the value already in options as its default, so a missing key keeps
    // that value.
    for (const auto& [key, flag] : OwnFlags)
        options.*flag = store.getInt(OwnSection, key, options.*flag ? 1 : 0) != 0;
    for (const auto& [key, flag] : MainFlags)
        options.*flag = store.getInt(settings::keys::Main, key, options.*flag ? 1 : 0) != 0;
    return options;
}

bool storeScanOptions(settings::SettingsStore& store, const ScanOptions& options)
{
    // When the block cannot be written, no key is written either.
    if (!store.writeBinary(settings::keys::Main, settings::keys::Scan, codec::encode(options)))
        return false;
    // all_of stops at the first failed write and && skips the main-section flags after one, so a
    // failure leaves the later keys as they were and returns false.
    return std::ranges::all_of(OwnFlags,
                               [&](const auto& entry) {
                                   return store.writeInt(OwnSection, entry.first,
                                                         options.*entry.second ? 1 : 0);
                               }) &&
           std::ranges::all_of(MainFlags, [&](const auto& entry) {
               return store.writeInt(settings::keys::Main, entry.first, options.*entry.second ? 1 : 0);
           });
}

} // namespace qb::scan
