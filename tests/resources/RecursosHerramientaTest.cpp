/*
 * Runs the command-line program named by PARCHIS_UTIL as a separate process and checks its
 * "recursos" command from outside, through exit code, stderr and the files it writes. Expected
 * contents come from the same drawing and clip functions linked into the test. Each test works in
 * its own temporary folder, which also receives the captured stderr. Without the macro no test is
 * compiled.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/Png.h"
#include "resources/Clips.h"
#include "resources/Punteros.h"
#include "resources/Wave.h"

#ifdef PARCHIS_UTIL

namespace parchis {
namespace {

namespace fs = std::filesystem;

struct Resultado {
    int Codigo;
    std::string Error;
};

// Runs through the shell with the arguments unquoted, so they split at spaces and a path among
// them must contain none.
Resultado Ejecuta(const std::string& argumentos, const fs::path& carpeta) {
    const fs::path errores = carpeta / "stderr.txt";
    const std::string orden = std::string(PARCHIS_UTIL) + " " + argumentos + " >/dev/null 2>" + errores.string();
    const int estado = std::system(orden.c_str());
    std::ifstream f(errores);
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fs::remove(errores);
    // The value from system() is a wait status, not an exit code; -1 marks an abnormal end and
    // matches neither 0 nor 2.
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

class Herramienta : public ::testing::Test {
protected:
    void SetUp() override {
        // Per process: the normal and the sanitizer builds (and other
        // checkouts) may run this test at the same time.
        carpeta_ = fs::temp_directory_path() /
                   ("parchis_recursos_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                    "_" + std::to_string(::getpid()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    fs::path carpeta_;
};

TEST_F(Herramienta, EscribeImagenesPunterosYClips) {
    const fs::path salida = carpeta_ / "salida";
    ASSERT_EQ(Ejecuta("recursos --salida " + salida.string(), carpeta_).Codigo, 0);
    EXPECT_EQ(LeePng(salida / "Pic_BmpBoton.png").Ancho(), 393);
    EXPECT_EQ(LeePng(salida / "Pic_BmpVario.png").Alto(), 75);
    for (const Puntero& p : Punteros()) {
        // The hot spot travels in the file name, as in ManoIndice_12_1.png.
        const fs::path png = salida / (p.Nombre + "_" + std::to_string(p.X) + "_" + std::to_string(p.Y) + ".png");
        ASSERT_TRUE(fs::exists(png)) << png;
        EXPECT_EQ(LeePng(png), p.Imagen) << png;  // transparency kept
    }
    for (int n = 1; n <= NumClips; ++n) {
        char nombre[8];
        // Clip numbers are padded to two digits: clip 1 is 01.wav.
        std::snprintf(nombre, sizeof nombre, "%02d.wav", n);
        std::ifstream f(salida / nombre, std::ios::binary);
        const std::vector<std::uint8_t> datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        EXPECT_EQ(datos, DatosClip(n)) << nombre;
    }
}

TEST_F(Herramienta, ArgumentosIncorrectosUnaLineaYCodigoDos) {
    for (const std::string args : {"recursos", "recursos --salida", "recursos --salida a b", "recursos --nada x"}) {
        const Resultado r = Ejecuta(args, carpeta_);
        EXPECT_EQ(r.Codigo, 2) << args;
        // Must come before the newline check: on empty text find() gives npos and size() - 1 wraps
        // to the same value, so that check would pass.
        ASSERT_FALSE(r.Error.empty()) << args;
        EXPECT_EQ(r.Error.find('\n'), r.Error.size() - 1) << args;  // exactly one line
    }
}

}  // namespace
}  // namespace parchis

#endif
