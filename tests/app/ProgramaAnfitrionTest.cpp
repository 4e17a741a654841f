// The game's window as a host, without a display: a guest on the loopback
// interface takes the «Manual» seat, the host's board no longer plays it,
// the guest's roll reaches the waiting game as a click would, and an order
// that comes while a window stands over the board waits for it to close.
#include "app/ProgramaAnfitrion.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/InterfazAutomatica.h"
#include "net/Codigo.h"
#include "tests/net/JugadorRemoto.h"
#include "tests/ui/FixtureMesa.h"

namespace parchis {
namespace {

using namespace std::chrono_literals;
using prueba::MesaPrueba;

TEST(ProgramaAnfitrion, ElInvitadoJuegaSuAsientoComoUnClicYEsperaBajoUnaVentana) {
    // A wide screen: the status line has its place.
    MesaPrueba m(1920, 1080);
    ParGbl& e = m.e;
    e.Config.TipoJugador = {0, Computadora, Computadora, Computadora, Persona};
    e.Config.PausaEntreJugadas = Encendido;
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Turno.NumJugada = 1;
    e.Turno.JugadorActual = 4;
    e.Turno.TiraDado = true;
    m.partida.Aguarda(Espera::Tipo::Tirada);

    std::function<bool()> gancho;
    int despiertas = 0;
    PeticionAnfitrion p;
    p.Puerto = 0;
    p.Direccion = "127.0.0.1";
    p.Anuncia = false;
    p.Despierta = [&] { ++despiertas; };
    p.PonGancho = [&](std::function<bool()> f) { gancho = std::move(f); };
    InterfazAutomatica muda;
    ProgramaAnfitrion host(p, m.Ctx, *m.mesa, muda);
    ASSERT_TRUE(host.Red());
    ASSERT_TRUE(gancho);
    host.Acoge();
    host.ContinuaAplazada();

    red::prueba::JugadorRemoto eva(host.Red()->Puerto(), host.Red()->Codigo(), "Eva", 5);
    const auto hasta = [&](auto listo) {
        const auto fin = std::chrono::steady_clock::now() + 20s;
        while (!listo()) {
            if (std::chrono::steady_clock::now() > fin) return false;
            gancho();
            eva.Mira();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    };
    // Let in, given the game at its roll wait: its copy rolls for Verde.
    ASSERT_TRUE(hasta([&] { return m.partida.C.TieneOrden(); }));
    EXPECT_EQ(eva.Asientos, std::vector<int>{4});
    const std::optional<Orden> tirada = m.partida.Toma();
    ASSERT_TRUE(tirada);
    EXPECT_EQ(tirada->Que, Orden::Tipo::Tira);
    EXPECT_EQ(m.Ctx.AsientosRemotos, 1u << 4);

    // The host's board does not roll for the guest's seat.
    m.Clic(300, 300);
    EXPECT_FALSE(m.partida.Toma()) << "a click at the host played the guest's seat";

    // The status line says who plays and who came.
    host.MuestraEstado(m.partida.C.Esperando());
    const LineasEstado& l = m.mesa->Estado().Mostrado();
    const std::string verde = NombreEnEstado(e.Config, 4);
    EXPECT_EQ(l[0], Formato("Juega %s desde otro ordenador.", verde.c_str()));
    EXPECT_EQ(l[1], Formato("Eva se ha unido y juega con %s.", verde.c_str()));

    // An order while a window stands over the board: kept, then given once
    // the window closed and the loop looked again.
    Ventana encima(100, 100, 0x808080);
    m.escritorio.Abre(encima);
    red::OrdenRemota otra;
    otra.Que = red::OrdenRemota::Tipo::Tira;
    otra.Jugador = 4;
    otra.NumJugada = eva.copia.Estado.Turno.NumJugada;
    eva.red->Envia(otra);
    const auto fin = std::chrono::steady_clock::now() + 20s;
    while (!gancho()) {
        ASSERT_LT(std::chrono::steady_clock::now(), fin) << "the order never came";
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(m.partida.C.TieneOrden()) << "given under the window";
    m.escritorio.Cierra(encima);
    despiertas = 0;
    host.MuestraEstado(m.partida.C.Esperando());
    EXPECT_EQ(despiertas, 1) << "the loop is woken for the kept order";
    gancho();
    const std::optional<Orden> guardada = m.partida.Toma();
    ASSERT_TRUE(guardada);
    EXPECT_EQ(guardada->Que, Orden::Tipo::Tira);
    host.Termina();
}

// A port that cannot be had: the game goes on without guests, and the
// message before the board says why.
TEST(ProgramaAnfitrion, SinSuPuertoElJuegoSigueYLoDice) {
    MesaPrueba m;
    InterfazAutomatica muda;
    PeticionAnfitrion p;
    p.Puerto = 0;
    p.Direccion = "127.0.0.1";
    p.Anuncia = false;
    p.Despierta = [] {};
    std::function<bool()> gancho;
    p.PonGancho = [&](std::function<bool()> f) { gancho = std::move(f); };
    ProgramaAnfitrion primero(p, m.Ctx, *m.mesa, muda);
    ASSERT_TRUE(primero.Red());
    EXPECT_NE(primero.AvisoInicial().Texto.find(red::CodigoParaMostrar(primero.Red()->Codigo())), std::string::npos);
    p.Puerto = primero.Red()->Puerto();
    ProgramaAnfitrion segundo(p, m.Ctx, *m.mesa, muda);
    EXPECT_FALSE(segundo.Red());
    const ProgramaAnfitrion::Aviso a = segundo.AvisoInicial();
    EXPECT_EQ(a.Titulo, "Partida entre ordenadores");
    EXPECT_EQ(a.Texto.rfind("No se puede alojar la partida: ", 0), 0u) << a.Texto;
    segundo.Acoge();
}

}  // namespace
}  // namespace parchis
