// A write that fails says which step failed, on which file, and why, in
// words the player can act on.
#include <cerrno>
#include <functional>
#include <set>
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "files/CarpetaTrabajo.h"
#include "files/Configuracion.h"
#include "files/EscrituraAtomica.h"

namespace parchis {
namespace {

using namespace prueba;
namespace fs = std::filesystem;
using P = FalloEscritura::Paso;

// Each case prepares a folder in which one step of ReemplazaFichero fails, then compares the whole
// report. The text goes first to a file named after the target plus .tmp, which then takes the
// target's place. That is why failures to create or write name the temporary file, and failures to
// replace name the target.
TEST(FalloEscritura, CadaPasoQueFallaSeNombraConSuFicheroYSuCausa) {
    struct Caso {
        const char* Nombre;
        std::function<void(const fs::path& carpeta)> Prepara;
        std::string Destino;     // relative to the folder
        P Etapa;
        std::string Fichero;     // relative to the folder
        int Numero;
        std::string Causa;
        const FalloSimulado* Fallo = nullptr;
    };
    // Fails after 3 of the 9 bytes of "contenido", which gives ENOSPC without needing a full disk.
    static const FalloSimulado lleno{3, false};
    // A folder in the target's place gives EISDIR whether it is empty or not, so both kinds are
    // listed.
    const Caso casos[] = {
        {"la carpeta no existe", [](const fs::path&) {}, "falta/VELDO32.INI", P::Crea, "falta/VELDO32.INI.tmp",
         ENOENT, "la carpeta no existe"},
        {"VELDO32.INI es una carpeta", [](const fs::path& c) { fs::create_directory(c / "VELDO32.INI"); },
         "VELDO32.INI", P::Sustituye, "VELDO32.INI", EISDIR, "hay una carpeta con ese nombre"},
        {"una carpeta con ella dentro",
         [](const fs::path& c) { fs::create_directories(c / "VELDO32.INI/dentro"); }, "VELDO32.INI",
         P::Sustituye, "VELDO32.INI", EISDIR, "hay una carpeta con ese nombre"},
        {"el temporal es una carpeta", [](const fs::path& c) { fs::create_directory(c / "VELDO32.INI.tmp"); },
         "VELDO32.INI", P::Crea, "VELDO32.INI.tmp", EISDIR, "hay una carpeta con ese nombre"},
        {"disco lleno", [](const fs::path&) {}, "VELDO32.INI", P::Escribe, "VELDO32.INI.tmp", ENOSPC,
         "el disco está lleno", &lleno},
    };
    for (const Caso& c : casos) {
        CarpetaTemporal carpeta;
        c.Prepara(carpeta.Ruta());
        FalloEscritura f;
        EXPECT_FALSE(ReemplazaFichero(carpeta / c.Destino, "contenido", c.Fallo, &f)) << c.Nombre;
        EXPECT_EQ(f.Etapa, c.Etapa) << c.Nombre;
        EXPECT_EQ(f.Fichero, carpeta / c.Fichero) << c.Nombre;
        EXPECT_EQ(f.Numero, c.Numero) << c.Nombre;
        const std::string texto = TextoFalloEscritura(f);
        EXPECT_NE(texto.find((carpeta / c.Fichero).string()), std::string::npos) << texto;
        EXPECT_NE(texto.find(c.Causa), std::string::npos) << texto;
        // Nothing half-written is left behind.
        if (c.Etapa != P::Crea) {
            // Creation failures are left out because in one of them this name is the folder that
            // the case itself put there.
            EXPECT_FALSE(fs::exists(carpeta / "VELDO32.INI.tmp")) << c.Nombre;
        }
    }
}

TEST(FalloEscritura, LosPasosSeDicenDistintos) {
    std::set<std::string> principios;
    for (P p : {P::Crea, P::Escribe, P::Vuelca, P::Cierra, P::Sustituye}) {
        const std::string t = TextoFalloEscritura({p, "/x/VELDO32.INI", EIO});
        // Keeps the words before the path, which are the part that depends on the step. The set
        // merges equal ones, so two steps worded alike would leave fewer than five.
        principios.insert(t.substr(0, t.find("/x/")));
        EXPECT_NE(t.find("/x/VELDO32.INI: error de entrada o salida del disco."), std::string::npos) << t;
    }
    EXPECT_EQ(principios.size(), 5u);
    // An error without words of its own still gives its number.
    EXPECT_NE(TextoFalloEscritura({P::Crea, "/x", 12345}).find("error 12345 del sistema"), std::string::npos);
}

TEST(FalloEscritura, LaConfiguracionQueNoSeGrabaDiceDonde) {
    CarpetaTemporal c;
    const fs::path ini = c / FicheroConfiguracion;
    // A folder under the settings file's name lets the temporary file be written in full and makes
    // only the last step fail.
    fs::create_directory(ini);
    ParGbl e;
    PonValoresPorDefecto(e);
    FalloEscritura f;
    EXPECT_FALSE(GrabaConfiguracion(e, ini, nullptr, &f));
    EXPECT_EQ(f.Etapa, P::Sustituye);
    EXPECT_EQ(f.Fichero, ini);
    // What stands in the way must be left alone, not removed to make room.
    EXPECT_TRUE(fs::is_directory(ini));
    EXPECT_EQ(Ficheros(c.Ruta()), std::vector<std::string>{FicheroConfiguracion});
}

TEST(FalloEscritura, UnaEscrituraQueSaleBienNoTocaElInforme) {
    CarpetaTemporal c;
    // The report is filled in beforehand so that a stray change would show. Callers can rely on it
    // only after a false result.
    FalloEscritura f{P::Cierra, "antes", 7};
    EXPECT_TRUE(ReemplazaFichero(c / "a", "b", nullptr, &f));
    EXPECT_EQ(f.Fichero, "antes");
}

}  // namespace
}  // namespace parchis
