// Where the program of a working folder listens: in the user's runtime
// folder, named by the working folder's identity, else beside the lock.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "files/Buzon.h"
#include "tests/files/Ayudas.h"

namespace parchis {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;

TEST(BuzonesCarpeta, PrimeroEnLaCarpetaDeEjecucionDespuesJuntoAlBloqueo) {
    CarpetaTemporal trabajo, runtime;
    const std::vector<fs::path> b = BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str());
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].parent_path(), runtime.Ruta());
    EXPECT_EQ(b[0].filename().string().rfind("parchis-", 0), 0u) << b[0];
    EXPECT_EQ(b[0].extension(), ".sck");
    EXPECT_EQ(b[1], trabajo / FicheroBuzon);
}

TEST(BuzonesCarpeta, LaMismaCarpetaPorOtroCaminoDaElMismoNombre) {
    CarpetaTemporal trabajo, otra, runtime;
    fs::create_directory_symlink(trabajo.Ruta(), otra / "enlace");
    const auto a = BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str());
    const auto b = BuzonesCarpeta(otra / "enlace", runtime.Ruta().c_str());
    const auto c = BuzonesCarpeta(otra.Ruta(), runtime.Ruta().c_str());
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_NE(a[0], c[0]);
    // Short whatever the working folder's path is.
    EXPECT_LT(a[0].string().size(), runtime.Ruta().string().size() + 48);
}

TEST(BuzonesCarpeta, SinCarpetaDeEjecucionUtilSoloJuntoAlBloqueo) {
    CarpetaTemporal trabajo, runtime;
    prueba::EscribeBytes(runtime / "fichero", "x");
    const std::string relativa = "run/user";
    const std::string fichero = (runtime / "fichero").string(), falta = (runtime / "falta").string();
    for (const char* r : {static_cast<const char*>(nullptr), "", relativa.c_str(), fichero.c_str(), falta.c_str()}) {
        const auto b = BuzonesCarpeta(trabajo.Ruta(), r);
        ASSERT_EQ(b.size(), 1u) << (r ? r : "(sin)");
        EXPECT_EQ(b[0], trabajo / FicheroBuzon);
    }
    // Nor when the working folder is not there to name.
    EXPECT_EQ(BuzonesCarpeta(trabajo / "falta", runtime.Ruta().c_str()).size(), 1u);
}

TEST(BuzonesCarpeta, LaCarpetaDeEjecucionDeOtroUsuarioNoSirve) {
    if (::geteuid() != 0) GTEST_SKIP() << "hace falta poder dar la carpeta a otro usuario";
    CarpetaTemporal trabajo, runtime;
    ASSERT_EQ(::chown(runtime.Ruta().c_str(), 65534, 65534), 0);
    const auto b = BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str());
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], trabajo / FicheroBuzon);
}

}  // namespace
}  // namespace parchis
