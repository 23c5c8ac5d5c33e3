#include "cli/ContainerCommands.h"

#include "cli/PrivateFolder.h"
#include "model/Text.h"
#include "storage/Container.h"
#include "storage/StorageError.h"
#include "storage/StoredDetails.h"
#include "storage/ZipArchive.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <span>

namespace qb::cli {
namespace {

namespace fs = std::filesystem;
using storage::CompanionContainer;
using storage::ZipArchive;
using storage::ZipError;

// A stored line for the terminal: UTF-8, without its line end.
std::string displayLine(std::string_view stored)
{
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r'))
        stored.remove_suffix(1);
    return model::text::toUtf8(stored);
}

bool parseNumber(const std::string& text, int& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value >= 0;
}

void printIndexText(const std::string& text, std::ostream& out)
{
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const auto line = displayLine(std::string_view(text).substr(start, end - start));
        out << (line.empty() ? "" : "  ") << line << "\n";
        start = end + 1;
    }
}

void printMember(const ZipArchive& zip, int index, std::ostream& out)
{
    const auto info = zip.info(index);
    out << "  " << model::text::toUtf8(info.name) << ": " << info.uncompressedSize << " bytes";
    if (info.name.ends_with(".obj")) {
        try {
            const std::string bytes = zip.read(index, CompanionContainer::kMaxMemberBytes);
            const auto count = storage::countRecords(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
            out << ", " << count.records << " records";
            if (!count.complete)
                out << ", damaged from byte " << count.bytesRead;
        } catch (const ZipError& e) {
            out << ", unreadable: " << e.what();
        }
    }
    out << "\n";
}

void printRecord(const storage::StoredDetails& details, std::ostream& out)
{
    const auto& record = details.record;
    out << "File: " << displayLine(record.fileName) << "\n";
    switch (details.viewer) {
    case storage::DetailsViewer::Text:
        out << "Viewer: text\n";
        for (const auto& line : record.lines)
            out << displayLine(line) << "\n";
        break;
    case storage::DetailsViewer::ArchiveListing:
        out << "Viewer: archive listing\nFile\tPath\tSize\n";
        for (const auto& line : record.lines) {
            const auto row = storage::splitArchiveLine(line);
            out << displayLine(row.file) << "\t" << displayLine(row.path) << "\t" << displayLine(row.size)
                << "\n";
        }
        break;
    case storage::DetailsViewer::Mp3: {
        out << "Viewer: MP3\n";
        const auto fields =
            storage::splitMp3Line(record.lines.empty() ? std::string() : record.lines.front());
        const auto& labels = storage::mp3Labels();
        for (std::size_t i = 0; i < fields.size(); ++i)
            out << labels[i] << displayLine(fields[i]) << "\n";
        break;
    }
    }
}

} // namespace

int runContainerCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    if (args.size() != 1) {
        err << "usage: quillerbrooke-cli container FILE.sav\n";
        return 1;
    }
    const auto path = CompanionContainer::pathForCatalog(args[0]);
    ZipArchive zip;
    try {
        zip.open(path, ZipArchive::Mode::ReadOnly);
        out << "Container: " << path.string() << "\n";
        const int index = zip.find("data.ini");
        if (index < 0) {
            out << "Index: none\n";
        } else {
            out << "Index (data.ini):\n";
            printIndexText(zip.read(index, 64u << 20), out);
        }
        out << "Members: " << zip.count() << "\n";
        for (int i = 0; i < zip.count(); ++i)
            printMember(zip, i, out);
    } catch (const ZipError& e) {
        err << "quillerbrooke-cli: " << e.what() << "\n";
        return 2;
    }
    return 0;
}

int runDetailsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    int numbers[4] = {};
    bool valid = args.size() == 5;
    for (std::size_t i = 0; valid && i < 4; ++i)
        valid = parseNumber(args[i + 1], numbers[i]);
    if (!valid) {
        err << "usage: quillerbrooke-cli details FILE.sav COLLECTION DISC DEPTH POSITION   (numbers from "
               "0)\n";
        return 1;
    }
    const auto path = CompanionContainer::pathForCatalog(args[0]);
    try {
        ZipArchive().open(path, ZipArchive::Mode::ReadOnly); // says why, where the lookup would not
        PrivateFolder working;
        const CompanionContainer container(path, working.path());
        const auto details = storage::findStoredDetails(container, numbers[0], numbers[1],
                                                        model::ItemKey{numbers[2], numbers[3]});
        if (details.outcome != storage::DetailsOutcome::Found) {
            out << storage::outcomeMessage(details.outcome) << "\n";
            return 3;
        }
        printRecord(details, out);
        return 0;
    } catch (const ZipError& e) {
        err << "quillerbrooke-cli: " << e.what() << "\n";
    } catch (const std::exception& e) {
        err << "quillerbrooke-cli: " << path.string() << ": " << e.what() << "\n";
    }
    return 2;
}

} // namespace qb::cli
