#include "files/CarpetaTrabajo.h"

#include <gtest/gtest.h>

#include "Ayudas.h"

namespace parchis {
namespace {

using prueba::CarpetaTemporal;
using prueba::EscribeBytes;
using prueba::Ficheros;
using prueba::LeeBytes;

namespace fs = std::filesystem;

// A folder where CSCD.WRK cannot be created, even for root: a folder of
// that name stands in the way.
void HazNoEscribible(const fs::path& programa) { fs::create_directory(programa / FicheroSonda); }

TEST(CarpetaTrabajo, ProgramaEscribibleEsLaCarpetaDeTrabajo) {
    CarpetaTemporal programa, datos;
    EscribeBytes(programa / FicheroConfiguracion, "ini");
    EXPECT_EQ(PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta()), programa.Ruta());
    EXPECT_EQ(Ficheros(programa.Ruta()), std::vector<std::string>{FicheroConfiguracion});  // no probe left
    EXPECT_TRUE(Ficheros(datos.Ruta()).empty());                                          // nothing copied
}

TEST(CarpetaTrabajo, ProgramaEscribibleAunqueHayaCopiasViejas) {
    CarpetaTemporal programa, datos;
    fs::create_directories(datos / "veldo");
    EscribeBytes(datos / "veldo/VELDO32.INI", "vieja");
    EXPECT_EQ(PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta()), programa.Ruta());
}

TEST(CarpetaTrabajo, SoloLecturaCopiaUnaVezYConservaLosCambios) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    EscribeBytes(programa / FicheroConfiguracion, "ini del programa");
    EscribeBytes(programa / FicheroHistorico, "his del programa");
    const fs::path datosAnidados = datos / "a/b";  // parents created too

    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datosAnidados);
    EXPECT_EQ(trabajo, fs::path(datosAnidados.string() + "/veldo/"));
    EXPECT_EQ(LeeBytes(trabajo / FicheroConfiguracion), "ini del programa");
    EXPECT_EQ(LeeBytes(trabajo / FicheroHistorico), "his del programa");
    EXPECT_EQ(Ficheros(trabajo), (std::vector<std::string>{FicheroHistorico, FicheroConfiguracion}));

    // Changes made to the copies survive the next start.
    EscribeBytes(trabajo / FicheroConfiguracion, "cambiado");
    EscribeBytes(trabajo / FicheroHistorico, "mas partidas");
    EXPECT_EQ(PreparaCarpetaTrabajo(programa.Ruta(), datosAnidados), trabajo);
    EXPECT_EQ(LeeBytes(trabajo / FicheroConfiguracion), "cambiado");
    EXPECT_EQ(LeeBytes(trabajo / FicheroHistorico), "mas partidas");
}

TEST(CarpetaTrabajo, SoloLecturaSinFicherosNoCopiaNada) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta());
    EXPECT_TRUE(fs::is_directory(trabajo));
    EXPECT_TRUE(Ficheros(trabajo).empty());
}

TEST(CarpetaTrabajo, UnHistoricoYaCopiadoNoSeSobrescribe) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    EscribeBytes(programa / FicheroConfiguracion, "ini");
    EscribeBytes(programa / FicheroHistorico, "his del programa");
    fs::create_directories(datos / "veldo");
    EscribeBytes(datos / "veldo/VELDO32.HIS", "his propio");
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta());
    EXPECT_EQ(LeeBytes(trabajo / FicheroConfiguracion), "ini");
    EXPECT_EQ(LeeBytes(trabajo / FicheroHistorico), "his propio");
}

TEST(CarpetaTrabajo, ProgramaInexistenteNoFalla) {
    CarpetaTemporal datos;
    const fs::path trabajo = PreparaCarpetaTrabajo(datos / "no/existe", datos.Ruta());
    EXPECT_EQ(trabajo, fs::path(datos.Ruta().string() + "/veldo/"));
}

TEST(CarpetaTrabajo, CarpetaWindowsTerminaEnUnaSolaBarra) {
    struct Caso {
        const char* Xdg;
        const char* Home;
        const char* Esperado;
    };
    const Caso casos[] = {
        {"/datos", "/home/ana", "/datos/"},
        {"/datos/", "/home/ana", "/datos/"},
        {"/", "/home/ana", "/"},
        {nullptr, "/home/ana", "/home/ana/.local/share/"},
        {nullptr, "/home/ana/", "/home/ana/.local/share/"},
        {"", "/home/ana", "/home/ana/.local/share/"},
        {"relativa", "/home/ana", "/home/ana/.local/share/"},
    };
    for (const Caso& c : casos) {
        const fs::path w = CarpetaWindows(c.Xdg, c.Home);
        EXPECT_EQ(w.string(), c.Esperado) << (c.Xdg ? c.Xdg : "(null)");
        const fs::path t = fs::path(w.string() + SubcarpetaTrabajo);
        EXPECT_EQ(t.string().find("//"), std::string::npos) << t;
    }
}

TEST(CarpetaTrabajo, CarpetaDelPrograma) {
    const fs::path p = CarpetaPrograma();
    EXPECT_TRUE(p.is_absolute());
    EXPECT_TRUE(fs::exists(p / "pruebas_files"));  // this test's own executable
}

TEST(CarpetaTrabajo, RaizComoCarpetaWindowsSinBarraDoble) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), fs::path(datos.Ruta().string() + "/"));
    EXPECT_EQ(trabajo.string(), datos.Ruta().string() + "/veldo/");
}

}  // namespace
}  // namespace parchis
