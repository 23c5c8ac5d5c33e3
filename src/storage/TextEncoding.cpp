/*
 * Turns stored description bytes of unknown code page into UTF-8. guess accepts valid UTF-8 at
 * once and otherwise asks the uchardet detector. decode runs iconv into UTF-8 and replaces bytes
 * that do not decode. decodeGuessed chains the two, trying the guessed name, then a fallback
 * encoding, then model::text::toUtf8.
 */
#include "storage/TextEncoding.h"

#include "model/Text.h"

#include <cerrno>
#include <iconv.h>
#include <memory>
#include <uchardet.h>

namespace qb::storage::encoding {
namespace {

// The UTF-8 bytes of the replacement character, appended once for each skipped input byte.
constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD

struct DetectorDeleter
{
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

struct IconvCloser
{
    // The iconv handle is closed on every return from decode, including when conversion stops
    // partway.
    iconv_t handle;
    ~IconvCloser() { iconv_close(handle); }
};

} // namespace

std::string guess(std::string_view bytes)
{
    // Checked first because valid UTF-8, plain ASCII included, needs no detection.
    if (model::text::isValidUtf8(bytes))
        return std::string(Utf8);
    std::unique_ptr<std::remove_pointer_t<uchardet_t>, DetectorDeleter> detector(uchardet_new());
    if (!detector)
        return {};
    // A few hundred KB tell the code page as well as the whole text would.
    const std::size_t sample = std::min<std::size_t>(bytes.size(), 256 * 1024);
    // A detector error gives the empty name, which decodeGuessed treats as no guess.
    if (uchardet_handle_data(detector.get(), bytes.data(), sample) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char* name = uchardet_get_charset(detector.get());
    return name != nullptr ? std::string(name) : std::string();
}

std::optional<std::string> decode(std::string_view bytes, std::string_view encodingName)
{
    const iconv_t handle = iconv_open("UTF-8", std::string(encodingName).c_str());
    if (handle == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    IconvCloser closer{handle};
    std::string out;
    // Reserves room for each byte becoming two UTF-8 bytes; longer output just grows the string.
    out.reserve(bytes.size() * 2);
    char buffer[4096];
    // iconv takes a non-const pointer but only reads the input through it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t rc = iconv(handle, &in, &inLeft, &to, &toLeft);
        // Output produced before an error or a full buffer is kept.
        out.append(buffer, static_cast<std::size_t>(to - buffer));
        if (rc != static_cast<std::size_t>(-1))
            continue;
        // E2BIG only means the 4096-byte buffer filled, so the loop goes on with the buffer
        // emptied.
        if (errno == E2BIG)
            continue;
        // An invalid or cut sequence: one replacement character, one byte on.
        out.append(Replacement);
        ++in;
        --inLeft;
        // Resets the conversion state after the skip, so a stateful encoding restarts at the next
        // byte.
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

std::string decodeGuessed(std::string_view bytes, std::string_view fallbackEncoding)
{
    const std::string name = guess(bytes);
    // When the guess is UTF-8, the bytes are returned without conversion.
    if (name == Utf8)
        return std::string(bytes);
    if (!name.empty())
        if (auto text = decode(bytes, name))
            return *text;
    // Also reached when iconv does not know the guessed name.
    if (auto text = decode(bytes, fallbackEncoding))
        return *text;
    return model::text::toUtf8(bytes);
}

const std::vector<std::string>& common()
{
    static const std::vector<std::string> names = {
        "UTF-8",      "WINDOWS-1252", "WINDOWS-1251", "CP866",   "KOI8-R", "ISO-8859-1",
        "ISO-8859-2", "ISO-8859-5",   "WINDOWS-1250", "CP437",   "CP850",  "SHIFT_JIS",
        "GB18030",    "BIG5",         "EUC-KR",       "UTF-16LE"};
    return names;
}

} // namespace qb::storage::encoding
