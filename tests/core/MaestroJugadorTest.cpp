#include <gtest/gtest.h>

#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/InterfazAutomatica.h"
#include "core/Juego.h"
#include "core/MaestroJugador.h"
#include "core/Reglas.h"
#include "tests/core/Fixture.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Every real choice of a level-80 player in a seeded game against three
// players of other levels: the states at its move waits.
std::vector<ParGbl> Esperas(uint64_t semilla) {
    struct Toma : InterfazAutomatica {
        std::vector<ParGbl> Estados;
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            if (w.Que == Espera::Tipo::Jugada) Estados.push_back(e);
            return InterfazAutomatica::Ordena(e, w);
        }
        bool ConLista() const override { return false; }
    } ui;
    ParGbl e;
    e.Config.NivelJugador = {0, 80, 50, 0, 100};
    e.Config.TipoJugador[1] = Persona;
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    return ui.Estados;
}

}  // namespace

// With every weight 0 the player is level 80, ties and all; a weight that
// matters changes some choices but only among the movable pieces.
TEST(MaestroJugador, SinPesosJuegaComoElNivelOchenta) {
    int vistas = 0, distintas = 0;
    for (uint64_t semilla : {3u, 17u, 29u}) {
        for (const ParGbl& e : Esperas(semilla)) {
            ASSERT_EQ(e.Turno.JugadorActual, 1);
            ASSERT_TRUE(e.Turno.Elegida.Valorada);
            ++vistas;
            EXPECT_EQ(FichaJugadorMaestro(e, PesosJugada{}), EligeJugada(e).Ficha) << semilla << " " << e.Turno.NumJugada;
            PesosJugada w{};
            w[RasgoJugadaTactico] = -1;  // no tactics: the runner's choice
            w[RasgoJugadaDesdeEspera] = 3;
            const int k = FichaJugadorMaestro(e, w);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, NumFichas);
            EXPECT_TRUE(e.Turno.Elegida.FichaMovible[k]);
            distintas += k != e.Turno.Elegida.Ficha;
        }
    }
    EXPECT_GT(vistas, 100);
    EXPECT_GT(distintas, 0);
}

// What each feature sees in small positions of Amarillo (path from 5 to
// the entry square 68, then its home column 69..75 and the goal 76).
TEST(MaestroJugador, LosRasgosDeUnaJugada) {
    struct Caso {
        const char* Que;
        int Cuenta;
        int Desde;         // Amarillo's piece 1
        int Otra;          // Amarillo's piece 2 (0: waiting)
        int Rival;         // an Azul piece's square (0: waiting)
        RasgoJugada Rasgo;
        double Esperado;
    };
    const Caso casos[] = {
        {"come", 3, 10, 0, 13, RasgoJugadaCome, 1},
        {"no come en un seguro", 7, 10, 0, 17, RasgoJugadaCome, 0},
        {"forma barrera", 4, 20, 24, 0, RasgoJugadaFormaBarrera, 1},
        {"no forma barrera", 3, 20, 24, 0, RasgoJugadaFormaBarrera, 0},
        {"rompe barrera", 2, 30, 30, 0, RasgoJugadaRompeBarrera, 1},
        {"entra en el pasillo", 4, 66, 0, 0, RasgoJugadaEntraPasillo, 1},
        {"ya en el pasillo", 2, 70, 0, 0, RasgoJugadaEntraPasillo, 0},
        {"llega a la meta", 4, 72, 0, 0, RasgoJugadaMeta, 1},
        {"sale de casa", 5, 0, 30, 0, RasgoJugadaDesdeEspera, 1},
        // Azul reaches 42 from 38 with a 4; the piece has made 35 steps.
        {"amenazada al llegar", 2, 40, 0, 38, RasgoJugadaRiesgoDespues, (20 + 35) / 984.0},
        {"amenazada al salir", 2, 40, 0, 38, RasgoJugadaRiesgoAntes, (20 + 35) / 984.0},
        {"sin amenaza detrás", 2, 40, 0, 30, RasgoJugadaRiesgoDespues, 0},
    };
    for (const Caso& c : casos) {
        ParGbl e = TableroNuevo();
        e.Config.NivelJugador[1] = 80;
        Pon(e, 1, 1, c.Desde);
        if (c.Otra) Pon(e, 1, 2, c.Otra);
        if (c.Rival) Pon(e, 2, 1, c.Rival);
        Turno(e, 1, c.Cuenta);
        ASSERT_TRUE(PuedeMover(e, 1, c.Cuenta, c.Desde)) << c.Que;
        EXPECT_DOUBLE_EQ(RasgosJugada(e, 1)[c.Rasgo], c.Esperado) << c.Que;
    }
}
