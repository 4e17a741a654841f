// The guest's board pointer at its own seat's rolls: with the host's pause
// between moves on, the host waits for the guest's click and the board
// shows its die; with it off the host rolls by itself, as for a player at
// its own screen, and the guest's board shows no die, nor keeps one into
// the move it must then choose.
#include <gtest/gtest.h>

#include "app/BucleInvitado.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "net/Emision.h"
#include "net/Replica.h"
#include "tests/ui/Fixture.h"
#include "ui/InterfazMesa.h"
#include "ui/VentanaMesa.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// The host's game, seat 1 the guest's: every message it would send from
// the first wait it could send the whole game at on.
std::vector<red::Mensaje> PartidaDelAnfitrion(int pausa, uint64_t semilla) {
    class Base : public Interfaz {
    public:
        std::vector<red::Mensaje> Enviado;
        bool Unido = false;
        bool Muestra() const override { return false; }
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            // Without the pause, the first wait that takes an order is the guest's first move.
            if (!Unido) {
                Enviado = red::PartidaParaUnirse(e, w);
                Unido = !Enviado.empty();
            }
            if (w.Que == Espera::Tipo::Tirada) return Orden::Tirada();
            if (w.Que == Espera::Tipo::Jugada) return Orden::Jugada();
            return std::nullopt;
        }
    } base;
    ParGbl e;
    e.Config.TipoJugador = {0, Persona, Computadora, Computadora, Computadora};
    e.Config.PausaEntreJugadas = pausa;
    e.Config.VelocidadJuego = 100;
    e.AplicaAjustes();
    red::InterfazEmisora emisora(base, [&](const red::Mensaje& m) {
        if (base.Unido) base.Enviado.push_back(m);
    });
    Aleatorio azar(semilla);
    Juego j{e, emisora, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    return base.Enviado;
}

struct Invitado : Fixture {
    Invitado() {
        Ctx.Pantalla.Abre(mesa);
        mesa.AbreMesa();
        Ctx.AsientosInvitado = 1u << 1;
        Ctx.AlAnfitrion = [](const Orden&) { return true; };
        // The pointer rests on the board, where a die would show.
        mesa.UltimoPunteroX = 100;
    }
    void HastaQuieta() {
        for (int n = 0; n < 200000 && !bucle.Quieta(); ++n) bucle.Paso();
        bucle.Paso();
    }
    red::Replica copia{ui};
    Contexto Ctx{Ventanas, copia.Estado, Sonidos, Tiempo};
    VentanaMesa mesa{Ctx};
    InterfazMesa ui{mesa, {}};
    BucleInvitado bucle{Ctx, copia, mesa};
};

// Plays the host's messages at the guest; how many times the board's
// pointer showed the guest's die, and at how many of its own move waits.
struct Dados {
    int Tiradas = 0, EnSuJugada = 0, Jugadas = 0;
};
Dados DadosDelInvitado(int pausa, uint64_t semilla) {
    Invitado g;
    Dados d;
    for (const red::Mensaje& m : PartidaDelAnfitrion(pausa, semilla)) {
        g.copia.Recibe(m);
        g.bucle.TrasRecibir();
        g.HastaQuieta();
        EXPECT_FALSE(g.copia.Desfase);
        if (!g.copia.EnMarcha() || g.copia.Estado.Turno.JugadorActual != 1) continue;
        const bool dado = g.mesa.EstadoCursor == DadoDe(1);
        const Espera::Tipo w = g.copia.Esperando().Que;
        if (w == Espera::Tipo::Tirada) d.Tiradas += dado;
        if (w == Espera::Tipo::Jugada) {
            ++d.Jugadas;
            d.EnSuJugada += dado;
        }
    }
    return d;
}

}  // namespace

TEST(PunteroInvitado, ConLaPausaElDadoEsperaSuClic) {
    const Dados d = DadosDelInvitado(Encendido, 5);
    EXPECT_GT(d.Tiradas, 5) << "the host waits for the guest's click: its die shows";
}

TEST(PunteroInvitado, SinLaPausaNoHayDadoQueNoEspereNada) {
    for (uint64_t semilla : {5u, 6u}) {
        const Dados d = DadosDelInvitado(Apagado, semilla);
        EXPECT_GT(d.Jugadas, 5);
        EXPECT_EQ(d.Tiradas, 0) << "the host rolls by itself: no die to click, seed " << semilla;
        EXPECT_EQ(d.EnSuJugada, 0) << "nor a die left over the move to choose, seed " << semilla;
    }
}
