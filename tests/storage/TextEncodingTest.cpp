/*
 * Checks that legacy single-byte text is recognised and converted to UTF-8, that plain ASCII and
 * valid UTF-8 pass through unchanged, that named code pages decode, and that unknown encoding
 * names are refused.
 */
#include "storage/TextEncoding.h"

#include <gtest/gtest.h>

using namespace qb::storage;

TEST(TextEncoding, LegacyTextsAreGuessedAndDecoded)
{
    // "Русский текст описания диска" and more, in Windows-1251.
    const std::string cp1251 =
        "\xD0\xF3\xF1\xF1\xEA\xE8\xE9 \xF2\xE5\xEA\xF1\xF2 \xEE\xEF\xE8\xF1\xE0\xED\xE8\xFF "
        "\xE4\xE8\xF1\xEA\xE0. \xDD\xF2\xEE \xEF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0 \xE4\xEB\xFF "
        "\xEA\xE0\xF2\xE0\xEB\xEE\xE3\xE0 \xE4\xE8\xF1\xEA\xEE\xE2 \xE8 \xF4\xE0\xE9\xEB\xEE\xE2.\r\n";
    EXPECT_EQ(encoding::guess(cp1251), "WINDOWS-1251");
    const std::string text = encoding::decodeGuessed(cp1251);
    EXPECT_EQ(text.substr(0, 14), "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9"); // Русский

    EXPECT_EQ(encoding::guess("plain ascii"), "UTF-8");
    EXPECT_EQ(encoding::decodeGuessed("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(TextEncoding, NamedEncodingsDecodeAndUnknownOnesAreRefused)
{
    EXPECT_EQ(encoding::decode("\x8f\xe0\xa8\xa2\xa5\xe2", "CP866"),
              "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"); // Привет
    // A byte that is not valid UTF-8 becomes the three-byte replacement character and decoding
    // resumes with the next byte.
    EXPECT_EQ(encoding::decode("a\xFF"
                               "b",
                               "UTF-8"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_FALSE(encoding::decode("x", "NO-SUCH-CODE-PAGE").has_value());
    // Every name common() offers must be accepted by decode.
    for (const auto& name : encoding::common())
        EXPECT_TRUE(encoding::decode("abc", name).has_value()) << name;
}
