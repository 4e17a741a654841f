// Where the program of a working folder listens: in the user's runtime
// folder, else in a private folder of the user's under the temporary
// folder; named by the working folder's identity, never inside it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "files/Buzon.h"
#include "tests/files/Ayudas.h"

namespace parchis {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaTemporal;

fs::path Privada(const CarpetaTemporal& temporal) { return temporal / ("parchis-" + std::to_string(::geteuid())); }

TEST(BuzonesCarpeta, EnLaCarpetaDeEjecucionConUnNombreCorto) {
    CarpetaTemporal trabajo, runtime, temporal;
    const std::vector<fs::path> escucha = BuzonParaEscuchar(trabajo.Ruta(), runtime.Ruta().c_str(), temporal.Ruta());
    ASSERT_EQ(escucha.size(), 1u);
    EXPECT_EQ(escucha[0].parent_path(), runtime.Ruta());
    EXPECT_EQ(escucha[0].filename().string().rfind("parchis-", 0), 0u) << escucha[0];
    EXPECT_EQ(escucha[0].extension(), ".sck");
    EXPECT_LT(escucha[0].string().size(), runtime.Ruta().string().size() + 48);
    // Nothing is made anywhere else.
    EXPECT_FALSE(fs::exists(Privada(temporal)));
    EXPECT_TRUE(fs::is_empty(trabajo.Ruta()));
    EXPECT_EQ(BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str(), temporal.Ruta()), escucha);
}

TEST(BuzonesCarpeta, SinCarpetaDeEjecucionEnUnaPrivadaDelTemporal) {
    CarpetaTemporal trabajo, runtime, temporal;
    // Before the listener made it, a caller has nowhere to look.
    EXPECT_TRUE(BuzonesCarpeta(trabajo.Ruta(), nullptr, temporal.Ruta()).empty());
    const std::vector<fs::path> escucha = BuzonParaEscuchar(trabajo.Ruta(), nullptr, temporal.Ruta());
    ASSERT_EQ(escucha.size(), 1u);
    EXPECT_EQ(escucha[0].parent_path(), Privada(temporal));
    struct stat st {};
    ASSERT_EQ(::lstat(Privada(temporal).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(BuzonesCarpeta(trabajo.Ruta(), nullptr, temporal.Ruta()), escucha);
    // A caller with a runtime folder, where the listener had none, looks
    // there first and then here.
    const auto ambos = BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str(), temporal.Ruta());
    ASSERT_EQ(ambos.size(), 2u);
    EXPECT_EQ(ambos[0].parent_path(), runtime.Ruta());
    EXPECT_EQ(ambos[1], escucha[0]);
    EXPECT_EQ(ambos[0].filename(), ambos[1].filename());
}

TEST(BuzonesCarpeta, LaMismaCarpetaPorOtroCaminoDaElMismoNombre) {
    CarpetaTemporal trabajo, otra, runtime;
    fs::create_directory_symlink(trabajo.Ruta(), otra / "enlace");
    const auto a = BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str(), otra.Ruta());
    const auto b = BuzonesCarpeta(otra / "enlace", runtime.Ruta().c_str(), otra.Ruta());
    const auto c = BuzonesCarpeta(otra.Ruta(), runtime.Ruta().c_str(), otra.Ruta());
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(a[0], b[0]);
    EXPECT_NE(a[0], c[0]);
}

TEST(BuzonesCarpeta, UnaCarpetaDeEjecucionQueNoSirveSeSalta) {
    CarpetaTemporal trabajo, runtime, temporal;
    prueba::EscribeBytes(runtime / "fichero", "x");
    const std::string relativa = "run/user";
    const std::string fichero = (runtime / "fichero").string(), falta = (runtime / "falta").string();
    for (const char* r : {static_cast<const char*>(nullptr), "", relativa.c_str(), fichero.c_str(), falta.c_str()}) {
        const auto b = BuzonParaEscuchar(trabajo.Ruta(), r, temporal.Ruta());
        ASSERT_EQ(b.size(), 1u) << (r ? r : "(sin)");
        EXPECT_EQ(b[0].parent_path(), Privada(temporal)) << (r ? r : "(sin)");
    }
    // Nor a working folder that is not there to name.
    EXPECT_TRUE(BuzonParaEscuchar(trabajo / "falta", runtime.Ruta().c_str(), temporal.Ruta()).empty());
    EXPECT_TRUE(BuzonesCarpeta(trabajo / "falta", runtime.Ruta().c_str(), temporal.Ruta()).empty());
}

// The private folder must be the user's own: open to others, a link, or
// a file, it is not used, and not changed.
TEST(BuzonesCarpeta, UnaCarpetaPrivadaQueNoLoEsNoSeUsa) {
    CarpetaTemporal trabajo;
    {
        CarpetaTemporal temporal;
        fs::create_directory(Privada(temporal));
        fs::permissions(Privada(temporal), fs::perms(0755));
        EXPECT_TRUE(BuzonParaEscuchar(trabajo.Ruta(), nullptr, temporal.Ruta()).empty());
        EXPECT_TRUE(BuzonesCarpeta(trabajo.Ruta(), nullptr, temporal.Ruta()).empty());
        EXPECT_EQ(static_cast<unsigned>(fs::status(Privada(temporal)).permissions()), 0755u);
    }
    {
        CarpetaTemporal temporal, destino;
        fs::permissions(destino.Ruta(), fs::perms(0700));
        fs::create_directory_symlink(destino.Ruta(), Privada(temporal));
        EXPECT_TRUE(BuzonParaEscuchar(trabajo.Ruta(), nullptr, temporal.Ruta()).empty());
    }
    {
        CarpetaTemporal temporal;
        prueba::EscribeBytes(Privada(temporal), "x");
        EXPECT_TRUE(BuzonParaEscuchar(trabajo.Ruta(), nullptr, temporal.Ruta()).empty());
    }
    if (::geteuid() == 0) {
        CarpetaTemporal temporal, runtime;
        fs::create_directory(Privada(temporal));
        fs::permissions(Privada(temporal), fs::perms(0700));
        ASSERT_EQ(::chown(Privada(temporal).c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chown(runtime.Ruta().c_str(), 65534, 65534), 0);
        EXPECT_TRUE(BuzonParaEscuchar(trabajo.Ruta(), runtime.Ruta().c_str(), temporal.Ruta()).empty());
        EXPECT_TRUE(BuzonesCarpeta(trabajo.Ruta(), runtime.Ruta().c_str(), temporal.Ruta()).empty());
    }
}

}  // namespace
}  // namespace parchis
