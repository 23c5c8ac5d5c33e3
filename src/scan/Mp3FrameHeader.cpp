/*
 * Decodes a 32-bit MPEG audio frame header into fields and derives bit rate, sampling frequency,
 * frame length and channel-mode text from them. decode checks the sync bits and rejects reserved
 * values before it fills the struct. The other methods read only those fields, look values up in
 * the tables below, and return 0 for combinations the tables do not cover.
 */
#include "scan/Mp3FrameHeader.h"

namespace qb::scan {
namespace {

// Bit rates in kbit/s for the indexes 1 to 14 (index 0 of each row unused).
constexpr int Mpeg1Layer1[15] = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
constexpr int Mpeg1Layer2[15] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
constexpr int Mpeg1Layer3[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int Mpeg2Layer1[15] = {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256};
constexpr int Mpeg2Layer23[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

// Three groups of three: MPEG-1, then MPEG-2, then MPEG-2.5. frequencyHz picks the group by
// version and the entry by the sampling bits.
constexpr int Frequencies[9] = {44100, 48000, 32000, 22050, 24000, 16000, 11025, 12000, 8000};

constexpr std::string_view ModeTexts[4] = {"Stereo", "Joint-stereo", "Dual-channel", "Mono"};

} // namespace

Mp3FrameHeader::Check Mp3FrameHeader::decode(std::uint32_t candidate, Mp3FrameHeader& header)
{
    const unsigned layerBits = (candidate >> 17) & 3;
    const unsigned bitrateIndex = (candidate >> 12) & 15;
    const unsigned samplingIndex = (candidate >> 10) & 3;
    // The top eleven bits must all be set (frame sync). Layer value 0, bit-rate index 15 and
    // sampling index 3 are rejected.
    if ((candidate & 0xFFE00000u) != 0xFFE00000u || layerBits == 0 || bitrateIndex == 15 ||
        samplingIndex == 3 || (candidate >> 16) == 0xFFFEu)
        return Check::Invalid;

    header.raw = candidate;
    // Bit 20 clear marks MPEG-2.5. With bit 20 set, bit 19 set means MPEG-1 (lsf 0) and bit 19
    // clear means MPEG-2 (lsf 1).
    header.mpeg25 = ((candidate >> 20) & 1) == 0;
    header.lsf = (!header.mpeg25 && ((candidate >> 19) & 1) == 1) ? 0 : 1;
    // Layer bits 3, 2 and 1 give layers 1, 2 and 3.
    header.layer = 4 - static_cast<int>(layerBits);
    header.bitrateIndex = static_cast<int>(bitrateIndex);
    header.samplingIndex = static_cast<int>(samplingIndex);
    header.padding = static_cast<int>((candidate >> 9) & 1);
    header.channelMode = static_cast<int>((candidate >> 6) & 3);
    return bitrateIndex == 0 ? Check::FreeFormat : Check::Valid;
}

int Mp3FrameHeader::bitrateKbps() const
{
    if (bitrateIndex < 1 || bitrateIndex > 14)
        return 0;
    if (lsf == 0)
        return (layer == 1 ? Mpeg1Layer1 : layer == 2 ? Mpeg1Layer2 : Mpeg1Layer3)[bitrateIndex];
    return (layer == 1 ? Mpeg2Layer1 : Mpeg2Layer23)[bitrateIndex];
}

int Mp3FrameHeader::frequencyHz() const
{
    // MPEG-2 with index 1 gives 1 + 3 = 4, so 24000 Hz; MPEG-2.5 with index 2 gives 6 + 2 = 8, so
    // 8000 Hz.
    const int number = mpeg25 ? 6 + samplingIndex : samplingIndex + 3 * lsf;
    return number >= 0 && number < 9 ? Frequencies[number] : 0;
}

int Mp3FrameHeader::frameSize() const
{
    const int bitrate = bitrateKbps();
    const int frequency = frequencyHz();
    if (bitrate == 0 || frequency == 0)
        return 0;
    if (layer == 1)
        return (bitrate * 12000 / frequency + padding) * 4 - 4;
    if (layer == 2)
        return bitrate * 144000 / frequency + padding - 4;
    // MPEG-1 layer 3 at 128 kbit/s and 44100 Hz gives 18432000 / 44100 = 417, minus 4 is 413. For
    // lsf 1 the frequency is doubled, which halves the frame.
    return bitrate * 144000 / (frequency << lsf) + padding - 4;
}

std::string_view Mp3FrameHeader::modeText() const
{
    return ModeTexts[channelMode & 3];
}

} // namespace qb::scan
