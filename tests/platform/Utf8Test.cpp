/*
 * Checks UTF-8 in both directions: table cases pin the decoder alone, the round trip ties the
 * encoder to it on valid text, and the last test cuts strings at character boundaries.
 */
#include <gtest/gtest.h>

#include "platform/Utf8.h"

namespace parchis {
namespace {

struct CasoUtf8 {
    std::string Texto;
    std::u32string Codigos;
};

class Utf8 : public ::testing::TestWithParam<CasoUtf8> {};

TEST_P(Utf8, Decodifica) { EXPECT_EQ(DecodificaUtf8(GetParam().Texto), GetParam().Codigos); }

INSTANTIATE_TEST_SUITE_P(
    Tabla, Utf8,
    ::testing::Values(CasoUtf8{"", U""}, CasoUtf8{"Azul", U"Azul"}, CasoUtf8{"Señalar", U"Se\u00F1alar"},
                      CasoUtf8{"¿Sí?", U"\u00BFS\u00ED?"}, CasoUtf8{"€", U"\u20AC"},
                      CasoUtf8{"\xF0\x9F\x8E\xB2", U"\U0001F3B2"},
                      // Invalid: a lone continuation byte, a truncated sequence, an overlong
                      // form, a surrogate and a byte that never starts one: one U+FFFD each.
                      CasoUtf8{"a\x80z", U"a\uFFFDz"}, CasoUtf8{"a\xC3", U"a\uFFFD"},
                      CasoUtf8{"\xC0\xAF", U"\uFFFD\uFFFD"}, CasoUtf8{"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
                      CasoUtf8{"\xFF!", U"\uFFFD!"}));

TEST(Utf8, CodificaYVuelve) {
    for (const std::string t : {"", "Amarillo", "Histórico de partidas", "ñÑáÁ€", "\xF0\x9F\x8E\xB2"})
        EXPECT_EQ(CodificaUtf8(DecodificaUtf8(t)), t);
    // A lone surrogate has no UTF-8 form, so the encoder writes U+FFFD instead, bytes EF BF BD.
    EXPECT_EQ(CodificaUtf8(U"\xD800"), "\xEF\xBF\xBD");
}

// The result is the byte length left once the last character is dropped: "Peña" takes 5 bytes and
// keeps 4, "ab€" takes 5 and keeps 2. A stray continuation byte is dropped alone.
TEST(Utf8, BorrarElUltimoCaracterEntero) {
    EXPECT_EQ(SinUltimoCaracter(""), 0u);
    EXPECT_EQ(SinUltimoCaracter("a"), 0u);
    EXPECT_EQ(SinUltimoCaracter("Azul"), 3u);
    EXPECT_EQ(SinUltimoCaracter("Peña"), 4u);
    EXPECT_EQ(SinUltimoCaracter("Señ"), 2u);
    EXPECT_EQ(SinUltimoCaracter("ab€"), 2u);
    EXPECT_EQ(SinUltimoCaracter("a\x80"), 1u);
}

}  // namespace
}  // namespace parchis
