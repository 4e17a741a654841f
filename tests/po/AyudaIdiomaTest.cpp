// F1 opens the help page of the player's language, the Spanish one for a
// language without its own page.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/Ayuda.h"

namespace parchis {
namespace {

namespace fs = std::filesystem;

struct Carpetas : ::testing::Test {
    void SetUp() override {
        raiz = fs::temp_directory_path() / ("ayuda-idioma-" + std::to_string(::getpid()));
        fs::remove_all(raiz);
        for (const char* c : {"programa", "datos"}) fs::create_directories(raiz / c);
    }
    void TearDown() override { fs::remove_all(raiz); }
    void Pon(const char* carpeta, const char* fichero) { std::ofstream(raiz / carpeta / fichero) << "<html></html>"; }
    std::vector<fs::path> Lista() const { return {raiz / "programa", raiz / "datos"}; }
    fs::path raiz;
};

TEST_F(Carpetas, LaPaginaDelIdiomaAntesQueLaEspanola) {
    Pon("programa", "VELDO32.HTML");
    Pon("datos", "VELDO32.en.HTML");
    const std::vector<fs::path> c = Lista();
    // The English page wherever it is, before the Spanish one beside the program.
    EXPECT_EQ(BuscaAyuda(c, "en"), raiz / "datos" / "VELDO32.en.HTML");
    EXPECT_EQ(BuscaAyuda(c, "es"), raiz / "programa" / "VELDO32.HTML");
    // Catalan has no page of its own: the Spanish one.
    EXPECT_EQ(BuscaAyuda(c, "ca"), raiz / "programa" / "VELDO32.HTML");
    // No language code leaves the folders.
    EXPECT_EQ(BuscaAyuda(c, "../programa/x"), raiz / "programa" / "VELDO32.HTML");
}

TEST_F(Carpetas, SinPaginaEspanolaNiDelIdioma) {
    Pon("programa", "VELDO32.en.HTML");
    const std::vector<fs::path> c = Lista();
    EXPECT_EQ(BuscaAyuda(c, "en"), raiz / "programa" / "VELDO32.en.HTML");
    EXPECT_EQ(BuscaAyuda(c, "gl"), std::nullopt);
    // A folder of that name is no page.
    fs::create_directories(raiz / "datos" / "VELDO32.eu.HTML");
    EXPECT_EQ(BuscaAyuda(c, "eu"), std::nullopt);
}

}  // namespace
}  // namespace parchis
