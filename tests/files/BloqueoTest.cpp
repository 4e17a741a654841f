// One program per working folder: the lock between objects, between
// processes, after a crash, and across the help viewer's exec.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

#include "files/Bloqueo.h"
#include "tests/files/Ayudas.h"

namespace parchis {
namespace {

using prueba::CarpetaTemporal;

// Runs `hijo` in a forked process and returns its exit status (-1 when it
// did not exit normally).
template <class F>
int EnOtroProceso(F hijo) {
    const pid_t pid = fork();
    if (pid == 0) _exit(hijo());
    int estado = 0;
    waitpid(pid, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

TEST(BloqueoCarpeta, UnSegundoObjetoNoLoTomaHastaQueElPrimeroAcaba) {
    CarpetaTemporal carpeta;
    auto primero = std::make_unique<BloqueoCarpeta>(carpeta.Ruta());
    ASSERT_TRUE(primero->Toma());
    EXPECT_TRUE(primero->Tomado());
    EXPECT_TRUE(std::filesystem::exists(carpeta / FicheroBloqueo));

    BloqueoCarpeta segundo(carpeta.Ruta());
    EXPECT_FALSE(segundo.Toma());
    EXPECT_FALSE(segundo.Tomado());
    primero.reset();
    EXPECT_TRUE(segundo.Toma());
}

TEST(BloqueoCarpeta, OtroProcesoNoLoTomaMientrasLoTengo) {
    CarpetaTemporal carpeta;
    BloqueoCarpeta mio(carpeta.Ruta());
    ASSERT_TRUE(mio.Toma());
    EXPECT_EQ(EnOtroProceso([&] { return BloqueoCarpeta(carpeta.Ruta()).Toma() ? 1 : 0; }), 0);
}

TEST(BloqueoCarpeta, OtraCarpetaNoSeEstorba) {
    CarpetaTemporal una, otra;
    BloqueoCarpeta a(una.Ruta()), b(otra.Ruta());
    EXPECT_TRUE(a.Toma());
    EXPECT_TRUE(b.Toma());
}

TEST(BloqueoCarpeta, ElFicheroQueDejaUnProcesoMuertoNoImpide) {
    CarpetaTemporal carpeta;
    prueba::EscribeBytes(carpeta / FicheroBloqueo, "restos de otra vez\n");
    // A run that took the lock and was killed on the spot.
    EXPECT_EQ(EnOtroProceso([&] {
                  BloqueoCarpeta b(carpeta.Ruta());
                  if (!b.Toma()) return 1;
                  raise(SIGKILL);
                  return 2;
              }),
              -1);
    ASSERT_TRUE(std::filesystem::exists(carpeta / FicheroBloqueo));
    BloqueoCarpeta ahora(carpeta.Ruta());
    EXPECT_TRUE(ahora.Toma());
}

// A program started from here (the help viewer) outlives the game; it must
// not take the lock with it.
TEST(BloqueoCarpeta, UnProgramaLanzadoNoSeQuedaConElBloqueo) {
    CarpetaTemporal carpeta;
    auto mio = std::make_unique<BloqueoCarpeta>(carpeta.Ruta());
    ASSERT_TRUE(mio->Toma());

    int tubo[2];
    ASSERT_EQ(pipe2(tubo, O_CLOEXEC), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(tubo[1]);
    char c;
    ASSERT_EQ(read(tubo[0], &c, 1), 0);  // end of file: the child has exec'd
    close(tubo[0]);

    mio.reset();
    BloqueoCarpeta otro(carpeta.Ruta());
    EXPECT_TRUE(otro.Toma());
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

TEST(BloqueoCarpeta, SinCarpetaNoImpideEmpezar) {
    CarpetaTemporal carpeta;
    BloqueoCarpeta b(carpeta / "no-existe");
    EXPECT_TRUE(b.Toma());
    EXPECT_FALSE(b.Tomado());
}

}  // namespace
}  // namespace parchis
