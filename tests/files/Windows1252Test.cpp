/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, first as a round
 * trip of all 256 byte values and then against a table of known pairs. Further cases cover
 * characters with no byte, broken UTF-8 and the lower-casing of single bytes.
 */
#include "files/Windows1252.h"

#include <gtest/gtest.h>

namespace parchis {
namespace {

TEST(Windows1252, CadaByteIdaYVueltaSinPerdidas) {
    std::string todos;
    // The string includes the zero byte, so the conversions must go by length and not stop at a
    // terminator.
    for (int b = 0; b < 256; ++b) todos += static_cast<char>(b);
    const std::string utf8 = DeWindows1252(todos);
    EXPECT_EQ(AWindows1252(utf8), todos);
    EXPECT_TRUE(CabeEnWindows1252(utf8));
}

TEST(Windows1252, TablaDeLosBytesAltos) {
    struct Caso {
        unsigned char Byte;
        const char* Utf8;
    };
    const Caso casos[] = {
        {0x80, "€"}, {0x8A, "Š"}, {0x91, "‘"}, {0x93, "“"}, {0x96, "–"}, {0x99, "™"}, {0x9F, "Ÿ"},
        {0xA0, "\u00A0"}, {0xC1, "Á"}, {0xD1, "Ñ"}, {0xE9, "é"}, {0xF1, "ñ"}, {0xFC, "ü"}, {0xFF, "ÿ"},
    };
    for (const Caso& c : casos) {
        const std::string byte(1, static_cast<char>(c.Byte));
        // The cast to int makes a failure print the byte as a number instead of a raw character.
        EXPECT_EQ(DeWindows1252(byte), c.Utf8) << int(c.Byte);
        EXPECT_EQ(AWindows1252(c.Utf8), byte) << int(c.Byte);
    }
}

TEST(Windows1252, CaracteresSinByteSeEscribenComoInterrogacion) {
    EXPECT_EQ(AWindows1252("a\u0394b"), "a?b");       // Greek Delta
    EXPECT_EQ(AWindows1252("\xF0\x9F\x98\x80x"), "?x");  // emoji
    EXPECT_EQ(AWindows1252("\xC3"), "?");               // cut short
    EXPECT_EQ(AWindows1252("\xED\xA0\x80"), "???");     // a surrogate, byte by byte
    // The é fits, so the Delta alone makes the whole text fail.
    EXPECT_FALSE(CabeEnWindows1252(std::string_view("Jos\u00E9\u0394")));
    EXPECT_TRUE(CabeEnWindows1252(std::string_view("José Ñandú €")));
    EXPECT_FALSE(CabeEnWindows1252(U'\u0394'));
    EXPECT_TRUE(CabeEnWindows1252(U'\u20AC'));
}

TEST(Windows1252, Minusculas) {
    EXPECT_EQ(MinusculaWindows1252('A'), 'a');
    EXPECT_EQ(MinusculaWindows1252('z'), 'z');
    EXPECT_EQ(MinusculaWindows1252('\xD1'), '\xF1');  // Ñ
    EXPECT_EQ(MinusculaWindows1252('\xC9'), '\xE9');  // É
    EXPECT_EQ(MinusculaWindows1252('\xD7'), '\xD7');  // multiplication sign
    // Here the distance to lower case is 0x10, not the 0x20 that separates Ñ (0xD1) from ñ (0xF1).
    EXPECT_EQ(MinusculaWindows1252('\x8A'), '\x9A');  // Š
    EXPECT_EQ(MinusculaWindows1252('1'), '1');
}

}  // namespace
}  // namespace parchis
