// PNG files: round trips, the colour type chosen, and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Png.h"
#include "tests/platform/Ayuda.h"

namespace parchis {
namespace {

using namespace prueba;

// The factors keep red and green within a byte (36 * 7 = 252, 22 * 11 = 242), while the product
// needs the mask: 36 * 22 = 792 becomes 24. Unequal sides would expose swapped width and height.
Superficie Muestra() {
    Superficie s(37, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) s.PonPunto(x, y, Rgb(x * 7, y * 11, (x * y) & 0xFF));
    return s;
}

// Byte 25 of a PNG file is the colour type of its header: 2 RGB, 6 RGBA.
int TipoDeColor(const std::vector<std::uint8_t>& png) { return png.size() > 25 ? png[25] : -1; }

// The opaque picture must be stored as RGB; clearing one box to transparent is enough to switch
// the file to RGBA, and both must decode to equal surfaces.
TEST(Png, IdaYVueltaEnMemoria) {
    const Superficie s = Muestra();
    const auto png = CodificaPng(s);
    EXPECT_EQ(TipoDeColor(png), 2);
    EXPECT_EQ(DecodificaPng(png), s);
    Superficie t = s;
    t.CajaLlena(3, 3, 10, 8, Transparente);
    const auto pngAlfa = CodificaPng(t);
    EXPECT_EQ(TipoDeColor(pngAlfa), 6);
    EXPECT_EQ(DecodificaPng(pngAlfa), t);
}

TEST(Png, IdaYVueltaEnArchivo) {
    const auto carpeta = std::filesystem::path(::testing::TempDir()) / "pruebas_png";
    std::filesystem::create_directories(carpeta);
    const auto archivo = carpeta / "muestra.png";
    EscribePng(Muestra(), archivo);
    EXPECT_EQ(LeePng(archivo), Muestra());
    // No temporary file may be left beside the finished one after a successful write.
    EXPECT_FALSE(std::filesystem::exists(carpeta / "muestra.png.tmp"));
    // Writing again replaces the file.
    EscribePng(Superficie(2, 2, Rojo), archivo);
    // The second picture is much smaller, so leftovers of the first would show as a wrong size or
    // wrong pixels.
    EXPECT_EQ(LeePng(archivo), Superficie(2, 2, Rojo));
    std::filesystem::remove_all(carpeta);
}

TEST(Png, FallosSonErroresConNombre) {
    EXPECT_THROW(CodificaPng(Superficie()), ErrorPng);
    EXPECT_THROW(DecodificaPng({}), ErrorPng);
    // Only seven bytes, shorter than the eight-byte PNG signature, though they begin like one.
    EXPECT_THROW(DecodificaPng({0x89, 'P', 'N', 'G', 1, 2, 3}), ErrorPng);
    auto png = CodificaPng(Muestra());
    png.resize(png.size() / 2);  // truncated
    EXPECT_THROW(DecodificaPng(png), ErrorPng);
    const auto noHay = std::filesystem::path(::testing::TempDir()) / "no_existe_esta_carpeta" / "a.png";
    try {
        EscribePng(Muestra(), noHay);
        // Reached only if the write into a missing folder did not throw.
        FAIL();
    } catch (const ErrorPng& e) {
        // The message must name the file, so a try block is used here instead of EXPECT_THROW,
        // which can't inspect the text.
        EXPECT_NE(std::string(e.what()).find("a.png"), std::string::npos);
    }
    EXPECT_THROW(LeePng(noHay), ErrorPng);
}

}  // namespace
}  // namespace parchis
