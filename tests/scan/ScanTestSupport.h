#pragma once

// Helpers shared by the scan tests: archive bytes built from the documented
// block layouts (no RAR or LHA writer is packaged), a scripted progress
// callback, and reading back a records file.

#include "TestSupport.h"
#include "model/Progress.h"
#include "model/Records.h"
#include "scan/Crc32.h"
#include "storage/ArchiveReader.h"
#include "storage/RecordCodec.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qb::scantest {

using Bytes = std::vector<std::uint8_t>;

inline void append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

inline void appendText(Bytes& out, const std::string& s)
{
    out.insert(out.end(), s.begin(), s.end());
}

inline void le16(Bytes& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void le32(Bytes& out, std::uint32_t v)
{
    le16(out, v & 0xFFFF);
    le16(out, v >> 16);
}

inline std::uint32_t crcOf(const Bytes& b)
{
    return scan::crc32(b);
}

struct ArchiveFile
{
    std::string name;
    std::string data;
    bool folder = false;
    std::uint64_t declaredSize = 0; // used when data is empty and non-zero
};

inline std::uint64_t sizeOf(const ArchiveFile& f)
{
    return f.data.empty() ? f.declaredSize : f.data.size();
}

// RAR 4: marker block, main header, stored file headers, end block. Names
// use backslashes as RAR 4 writes them.
inline Bytes rar4(const std::vector<ArchiveFile>& files)
{
    auto block = [](std::uint8_t type, std::uint16_t flags, const Bytes& fields) {
        Bytes body{type};
        le16(body, flags);
        le16(body, static_cast<std::uint32_t>(2 + 1 + 2 + 2 + fields.size()));
        append(body, fields);
        Bytes out;
        le16(out, crcOf(body) & 0xFFFF);
        append(out, body);
        return out;
    };
    Bytes out{0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
    Bytes mainFields;
    le16(mainFields, 0);
    le32(mainFields, 0);
    append(out, block(0x73, 0x0000, mainFields));
    for (const auto& f : files) {
        const std::uint64_t size = sizeOf(f);
        const bool large = size > 0xFFFFFFFFu;
        Bytes fields;
        le32(fields, static_cast<std::uint32_t>(f.data.size()));  // packed size
        le32(fields, static_cast<std::uint32_t>(size));           // unpacked size
        fields.push_back(2);                                      // host: Windows
        le32(fields, crcOf(Bytes(f.data.begin(), f.data.end()))); // file CRC
        le32(fields, 0x5A000000);                                 // DOS time
        fields.push_back(29);                                     // version to unpack
        fields.push_back(0x30);                                   // stored
        le16(fields, static_cast<std::uint32_t>(f.name.size()));
        le32(fields, f.folder ? 0x10 : 0x20); // attributes
        if (large) {
            le32(fields, 0);
            le32(fields, static_cast<std::uint32_t>(size >> 32));
        }
        appendText(fields, f.name);
        std::uint16_t flags = 0x8000;
        if (f.folder)
            flags |= 0x00E0;
        if (large)
            flags |= 0x0100;
        append(out, block(0x74, flags, fields));
        appendText(out, f.data);
    }
    append(out, Bytes{0xC4, 0x3D, 0x7B, 0x00, 0x40, 0x07, 0x00});
    return out;
}

inline void vint(Bytes& out, std::uint64_t v)
{
    do {
        std::uint8_t b = v & 0x7F;
        v >>= 7;
        if (v)
            b |= 0x80;
        out.push_back(b);
    } while (v);
}

// RAR 5: signature, main header, stored file headers, end header.
inline Bytes rar5(const std::vector<ArchiveFile>& files)
{
    auto block = [](const Bytes& header) {
        Bytes sized;
        vint(sized, header.size());
        append(sized, header);
        Bytes out;
        le32(out, crcOf(sized));
        append(out, sized);
        return out;
    };
    Bytes out{0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x01, 0x00};
    append(out, block(Bytes{0x01, 0x00, 0x00})); // main: type, flags, archive flags
    for (const auto& f : files) {
        Bytes h;
        vint(h, 2);    // file header
        vint(h, 0x02); // data area present (empty for folders)
        vint(h, f.data.size());
        vint(h, f.folder ? 0x01 : 0x04); // directory / CRC present
        vint(h, sizeOf(f));              // unpacked size
        vint(h, f.folder ? 0x10 : 0x20); // attributes
        if (!f.folder)
            le32(h, crcOf(Bytes(f.data.begin(), f.data.end())));
        vint(h, 0); // compression: stored
        vint(h, 1); // host: Unix
        vint(h, f.name.size());
        appendText(h, f.name);
        append(out, block(h));
        appendText(out, f.data);
    }
    append(out, block(Bytes{0x05, 0x00, 0x00})); // end of archive
    return out;
}

inline std::uint16_t crc16(const Bytes& b)
{
    std::uint16_t crc = 0;
    for (const std::uint8_t v : b) {
        crc ^= v;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001)
                            : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

// LHA level 0 headers with stored (-lh0-) members, then the end mark.
inline Bytes lhaLevel0(const std::vector<ArchiveFile>& files)
{
    Bytes out;
    for (const auto& f : files) {
        Bytes h;
        appendText(h, "-lh0-");
        le32(h, static_cast<std::uint32_t>(f.data.size()));
        le32(h, static_cast<std::uint32_t>(sizeOf(f)));
        le32(h, 0x5A000000); // DOS time
        h.push_back(0x20);   // attribute
        h.push_back(0);      // level
        h.push_back(static_cast<std::uint8_t>(f.name.size()));
        appendText(h, f.name);
        le16(h, crc16(Bytes(f.data.begin(), f.data.end())));
        std::uint8_t sum = 0;
        for (const std::uint8_t v : h)
            sum = static_cast<std::uint8_t>(sum + v);
        out.push_back(static_cast<std::uint8_t>(h.size()));
        out.push_back(sum);
        append(out, h);
        appendText(out, f.data);
    }
    out.push_back(0);
    return out;
}

// LHA level 2 headers: the folder goes into its own extended header with
// 0xFF separators, as LHA writes it.
inline Bytes lhaLevel2(const std::vector<ArchiveFile>& files)
{
    Bytes out;
    for (const auto& f : files) {
        std::string folder;
        std::string name = f.name;
        if (const auto cut = name.rfind('/'); cut != std::string::npos) {
            folder = name.substr(0, cut + 1);
            name = name.substr(cut + 1);
        }
        for (char& c : folder)
            if (c == '/')
                c = '\xFF';
        // The header CRC goes first; it is filled in once the header is
        // complete, computed with its own two bytes as zero.
        Bytes ext;
        auto extHeader = [&ext](std::uint8_t type, const std::string& data) {
            le16(ext, static_cast<std::uint32_t>(3 + data.size()));
            ext.push_back(type);
            appendText(ext, data);
        };
        extHeader(0x00, std::string(2, '\0'));
        if (!name.empty())
            extHeader(0x01, name);
        if (!folder.empty())
            extHeader(0x02, folder);
        le16(ext, 0);

        Bytes h;
        appendText(h, f.folder ? "-lhd-" : "-lh0-");
        le32(h, static_cast<std::uint32_t>(f.data.size()));
        le32(h, static_cast<std::uint32_t>(sizeOf(f)));
        le32(h, 1600000000); // Unix time
        h.push_back(0x20);
        h.push_back(2); // level
        le16(h, crc16(Bytes(f.data.begin(), f.data.end())));
        h.push_back('U');
        Bytes header;
        le16(header, static_cast<std::uint32_t>(2 + h.size() + ext.size()));
        append(header, h);
        const std::size_t crcAt = header.size() + 3;
        append(header, ext);
        const std::uint16_t crc = crc16(header);
        header[crcAt] = static_cast<std::uint8_t>(crc);
        header[crcAt + 1] = static_cast<std::uint8_t>(crc >> 8);
        append(out, header);
        appendText(out, f.data);
    }
    out.push_back(0);
    return out;
}

// Records progress and cancels after a number of checks when asked to.
class RecordingProgress final : public model::Progress
{
public:
    std::int64_t range = -1;
    std::int64_t lastStep = -1;
    std::int64_t steps = 0;
    std::vector<std::string> texts;
    std::int64_t cancelAfterChecks = -1;
    mutable std::int64_t checks = 0;

    void setRange(std::int64_t total) override { range = total; }
    void setStep(std::int64_t step) override
    {
        lastStep = step;
        ++steps;
    }
    void setText(std::string_view text) override { texts.emplace_back(text); }
    bool cancelRequested() const override
    {
        ++checks;
        return cancelAfterChecks >= 0 && checks > cancelAfterChecks;
    }
};

inline std::vector<model::CFileObject> readRecords(const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = test::readFileBytes(path);
    storage::ArchiveReader in(bytes);
    std::vector<model::CFileObject> records;
    while (!in.atEnd())
        records.push_back(storage::readFileObject(in));
    return records;
}

} // namespace qb::scantest
