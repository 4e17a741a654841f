/*
 * Checks the low-level text parsing with literal inputs and no shared state. The lenient number
 * reader turns anything into a number, while the strict integer reader returns an error code and
 * leaves its target alone. The rest covers splitting a line into fields, splitting text into
 * lines, and turning errno values into error numbers.
 */
#include "files/Campos.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace parchis {
namespace {

TEST(Campos, ValorDeLosCamposFijos) {
    struct Caso {
        const char* Texto;
        int Valor;
    };
    // Blanks are skipped even between digits, so "1 2" is 12, and reading stops at the first
    // character that does not fit. Halves round to the even number: 1.5 and 2.5 both give 2.
    const Caso casos[] = {
        {" 0", 0},   {"41", 41},  {"  5", 5},  {" 11", 11}, {"1 2", 12}, {"", 0},     {"  ", 0},   {"-1", -1},
        {"- 5", -5}, {"0-5", 0},  {"--5", 0},  {"7x", 7},   {"x7", 0},   {"+3", 3},   {"1.5", 2},  {"2.5", 2},
        {"1e2", 100}, {"1E", 1},  {"5d1", 50}, {".5", 0},   {"\t9", 9},
    };
    for (const Caso& c : casos) EXPECT_EQ(ValorEntero(c.Texto), c.Valor) << '"' << c.Texto << '"';
    EXPECT_DOUBLE_EQ(ValorNumerico("  7"), 7);
    EXPECT_DOUBLE_EQ(ValorNumerico("12x"), 12);
    // Values beyond 16 bits are clamped to the nearest limit.
    EXPECT_EQ(ValorEntero("9e9"), 32767);
    EXPECT_EQ(ValorEntero("-9e9"), -32768);
}

TEST(Campos, SeparaCampos) {
    // Text after a closing quote is dropped (the x), and the final comma adds an empty eighth
    // field.
    const auto c = SeparaCampos(R"(1, -2 ,"a, b" x,#TRUE#,"",  "  sp",sin comillas ,)");
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].Texto, "1");
    EXPECT_EQ(c[1].Texto, "-2");
    EXPECT_EQ(c[2].Texto, "a, b");
    EXPECT_TRUE(c[2].Entrecomillado);
    EXPECT_EQ(c[3].Texto, "#TRUE#");
    EXPECT_EQ(c[4].Texto, "");
    EXPECT_EQ(c[5].Texto, "  sp");
    EXPECT_EQ(c[6].Texto, "sin comillas");
    EXPECT_FALSE(c[6].Entrecomillado);
    EXPECT_EQ(c[7].Texto, "");
    EXPECT_EQ(SeparaCampos("\"sin cierre, de verdad").front().Texto, "sin cierre, de verdad");
    EXPECT_EQ(SeparaCampos("").size(), 1u);
}

TEST(Campos, LeeEntero) {
    struct Caso {
        const char* Texto;
        int Error, Valor;
    };
    const Caso casos[] = {
        {"0", 0, 0},           {"-1", 0, -1},          {"#TRUE#", 0, -1},  {"#FALSE#", 0, 0},
        {"32767", 0, 32767},   {"-32768", 0, -32768},  {"32768", 6, 99},   {"-32769", 6, 99},
        {"99999999999999", 6, 99}, {"abc", 13, 99},    {"", 13, 99},       {"-", 13, 99},
        {"1 2", 13, 99},       {"1.5", 13, 99},        {"#true#", 13, 99}, {"+7", 0, 7},
    };
    for (const Caso& c : casos) {
        // 99 is a marker: it must survive a failed read.
        int v = 99;
        EXPECT_EQ(LeeEntero(Campo{c.Texto, false}, v), c.Error) << c.Texto;
        EXPECT_EQ(v, c.Valor) << c.Texto;
    }
}

TEST(Campos, Lineas) {
    // CRLF and LF both end a line, and the last line needs neither.
    LectorLineas l("a\r\nb\n\r\nc");
    EXPECT_EQ(l.Siguiente(), "a");
    EXPECT_EQ(l.Siguiente(), "b");
    EXPECT_EQ(l.Siguiente(), "");
    EXPECT_EQ(l.Siguiente(), "c");
    EXPECT_FALSE(l.Siguiente());
}

TEST(Campos, ErroresDeApertura) {
    EXPECT_EQ(ErrorDeApertura(ENOENT, true), 53);
    EXPECT_EQ(ErrorDeApertura(ENOENT, false), 76);
    EXPECT_EQ(ErrorDeApertura(ENOTDIR, true), 76);
    EXPECT_EQ(ErrorDeApertura(ENOMEM, true), 7);
    EXPECT_EQ(ErrorDeApertura(ENXIO, true), 68);
    EXPECT_EQ(ErrorDeApertura(EACCES, true), 70);
    EXPECT_EQ(ErrorDeApertura(EISDIR, true), 75);
}

}  // namespace
}  // namespace parchis
