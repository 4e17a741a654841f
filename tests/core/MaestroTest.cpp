#include <gtest/gtest.h>

#include "core/Acciones.h"
#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Maestro.h"
#include "core/Reglas.h"
#include "tests/core/Fixture.h"
#include "tests/core/Guion.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Amarillo throws a 1. Piece 3 reaches its goal from 75; the bonus of 10
// takes piece 4 from 66 to the goal too, and Amarillo has won. Piece 4
// could instead capture the Azul piece on 67 and leave the two Rojo pieces
// that threaten it from 61, which EligeJugada prefers; the bonus
// of 20 cannot be used then, and Verde needs a single 1 to win.
ParGbl GanaOPierde() {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, CasillaMeta[1]);
    Pon(e, 1, 2, CasillaMeta[1]);
    Pon(e, 1, 3, 75);
    Pon(e, 1, 4, 66);
    Pon(e, 2, 1, 67);
    for (int k = 2; k <= 4; ++k) Pon(e, 2, k, CasillaMeta[2]);
    Pon(e, 3, 1, 61);
    Pon(e, 3, 2, 61);
    Pon(e, 3, 3, CasillaMeta[3]);
    Pon(e, 3, 4, CasillaMeta[3]);
    for (int k = 1; k <= 3; ++k) Pon(e, 4, k, CasillaMeta[4]);
    Pon(e, 4, 4, 99);
    for (int p = 1; p <= NumJugadores; ++p) e.Config.NivelJugador[p] = 80;
    e.Config.TipoJugador[1] = Maestro;
    e.Config.NivelJugador[1] = 100;
    return e;
}

OpcionesMaestro Pocas(int partidas, int hilos, uint64_t semilla = 5) {
    OpcionesMaestro o;
    o.Partidas = partidas;
    o.Hilos = hilos;
    o.Semilla = semilla;
    return o;
}

}  // namespace

TEST(Maestro, TomaLaJugadaQueGanaEnElActo) {
    ParGbl e = GanaOPierde();
    Turno(e, 1, 1);
    e.Turno.NumJugada = 1;
    e.Turno.PartidaEnCurso = true;
    AnotaEleccion(e);
    ASSERT_EQ(e.Turno.Elegida.NumJugadasPosibles, 2);
    // EligeJugada at the Maestro's reference level takes the capture.
    ParGbl ochenta = e;
    ochenta.Config.NivelJugador[1] = 80;
    AnotaEleccion(ochenta);
    ASSERT_EQ(ochenta.Turno.Elegida.Ficha, 4);

    const ParGbl antes = e;
    const Eleccion m = EligeMaestro(e, Pocas(40, 1));
    EXPECT_EQ(m.Ficha, 3);
    EXPECT_EQ(m.Origen, 75);
    EXPECT_EQ(m.Destino, CasillaMeta[1]);
    EXPECT_EQ(m.Candidatas, 2);
    EXPECT_GT(m.Partidas, 0);
    EXPECT_FALSE(m.Cortada);
    // It worked on copies.
    EXPECT_EQ(e.Tablero.Casilla, antes.Tablero.Casilla);
    EXPECT_EQ(e.Tablero.PosicionFicha, antes.Tablero.PosicionFicha);
    EXPECT_EQ(e.Turno.NumJugada, antes.Turno.NumJugada);
    EXPECT_EQ(e.Turno.Elegida.Ficha, antes.Turno.Elegida.Ficha);
}

// The turn loop asks the Maestro at a real choice and plays its move
// without waiting for anyone: the game is won in the same turn.
TEST(Maestro, ElBucleJuegaSuJugadaSinEsperar) {
    struct SinPersonas : InterfazGrabada {
        int EsperasJugada = 0;
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            if (w.Que == Espera::Tipo::Jugada) ++EsperasJugada;
            return InterfazGrabada::Ordena(e, w);
        }
    };
    ParGbl e = GanaOPierde();
    e.Config.PausaEntreJugadas = Apagado;
    DadoGuionado dado({1});
    SinPersonas ui;
    Juego j{e, ui, dado};
    j.Maestro = {40, 0, 2};
    PreparaBucle(e, 1);
    Corre(j, BuclePartida(j));
    ASSERT_GE(ui.Ejecutadas.size(), 2u);
    EXPECT_EQ(ui.Ejecutadas[0].Ficha, 3);
    EXPECT_EQ(ui.Ejecutadas[0].Hasta, CasillaMeta[1]);
    EXPECT_EQ(ui.Ejecutadas[1].Ficha, 4);
    EXPECT_EQ(ui.Ejecutadas[1].Cuenta, 10);
    EXPECT_EQ(ui.Ejecutadas.size(), 2u);
    EXPECT_EQ(e.Tablero.FichasEnMeta[1], NumFichas);
    EXPECT_EQ(ui.EsperasJugada, 0);
}

namespace {

// States at a person's move waits of a seeded game (the person's moves are
// EligeJugada's), from record `desde` on.
std::vector<ParGbl> Elecciones(uint64_t semilla, int desde, size_t cuantas) {
    struct Toma : InterfazAutomatica {
        std::vector<ParGbl> Estados;
        int Desde = 0;
        size_t Cuantas = 0;
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            if (w.Que == Espera::Tipo::Jugada && e.Turno.NumJugada >= Desde && Estados.size() < Cuantas)
                Estados.push_back(e);
            if (Estados.size() == Cuantas) e.Turno.PartidaEnCurso = false;
            return InterfazAutomatica::Ordena(e, w);
        }
        bool ConLista() const override { return false; }
    } ui;
    ui.Desde = desde;
    ui.Cuantas = cuantas;
    ParGbl e;
    for (int p = 1; p <= NumJugadores; ++p) e.Config.TipoJugador[p] = Persona;
    e.Config.NivelJugador = {0, 80, 50, 20, 100};
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    return ui.Estados;
}

}  // namespace

TEST(Maestro, LaEleccionNoDependeDelNumeroDeHilos) {
    const std::vector<ParGbl> estados = Elecciones(31, 40, 6);
    ASSERT_EQ(estados.size(), 6u);
    for (size_t i = 0; i < estados.size(); ++i) {
        const ParGbl& e = estados[i];
        const Eleccion uno = EligeMaestro(e, Pocas(30, 1, i));
        EXPECT_GE(uno.Candidatas, 2) << i;
        for (int hilos : {2, 3, 7}) {
            const Eleccion m = EligeMaestro(e, Pocas(30, hilos, i));
            EXPECT_EQ(m.Ficha, uno.Ficha) << i << " con " << hilos;
            EXPECT_EQ(m.Origen, uno.Origen) << i << " con " << hilos;
            EXPECT_EQ(m.Destino, uno.Destino) << i << " con " << hilos;
            EXPECT_EQ(m.Partidas, uno.Partidas) << i << " con " << hilos;
        }
        // The move is one the rules allow, with its real destination.
        EXPECT_TRUE(e.Turno.Elegida.FichaMovible[uno.Ficha]) << i;
        EXPECT_EQ(uno.Origen, e.Tablero.PosicionFicha[e.Turno.JugadorActual][uno.Ficha]) << i;
        EXPECT_EQ(uno.Destino, DestinoFicha(e, e.Turno.JugadorActual, uno.Ficha, e.Turno.Cuenta)) << i;
    }
}

// Stopped from outside, the search still returns a legal move: the kept one
// when nothing was played out.
TEST(Maestro, DetenidoDevuelveLaJugadaGuardada) {
    ParGbl e = GanaOPierde();
    Turno(e, 1, 1);
    e.Turno.NumJugada = 1;
    e.Turno.PartidaEnCurso = true;
    AnotaEleccion(e);
    const std::atomic<bool> detener{true};
    OpcionesMaestro o = Pocas(1000, 2);
    o.Detener = &detener;
    const Eleccion m = EligeMaestro(e, o);
    EXPECT_TRUE(m.Cortada);
    EXPECT_EQ(m.Partidas, 0);
    EXPECT_EQ(m.Ficha, 4);
    EXPECT_EQ(m.Destino, 67);
}

// The kept move may be the playouts' player's instead of level 80's: a
// stopped search returns it, and without a player it stays level 80's.
TEST(Maestro, LaJugadaGuardadaPuedeSerLaDeSuJugador) {
    ParGbl e = GanaOPierde();
    Turno(e, 1, 1);
    e.Turno.NumJugada = 1;
    e.Turno.PartidaEnCurso = true;
    AnotaEleccion(e);
    const std::atomic<bool> detener{true};
    PesosJugada aLaMeta{};
    aLaMeta[RasgoJugadaMeta] = 100;
    ASSERT_EQ(FichaJugadorMaestro(e, aLaMeta), 3);
    OpcionesMaestro o = Pocas(1000, 2);
    o.Detener = &detener;
    o.Jugador = &aLaMeta;
    EXPECT_EQ(EligeMaestro(e, o).Ficha, 4);
    o.GuardaJugador = true;
    const Eleccion m = EligeMaestro(e, o);
    EXPECT_EQ(m.Ficha, 3);
    EXPECT_EQ(m.Destino, CasillaMeta[1]);
    o.Jugador = nullptr;
    EXPECT_EQ(EligeMaestro(e, o).Ficha, 4);
    // Searched, the move that wins at once is found from either reference.
    o.Detener = nullptr;
    o.Jugador = &aLaMeta;
    aLaMeta[RasgoJugadaMeta] = 0;
    aLaMeta[RasgoJugadaCaptura] = 50;
    ASSERT_EQ(FichaJugadorMaestro(e, aLaMeta), 4);
    o.Partidas = 200;
    EXPECT_EQ(EligeMaestro(e, o).Ficha, 3);
}

namespace {

std::vector<RegistroJugada> PartidaConMaestro(uint64_t semilla, int hilos) {
    ParGbl e;
    e.Config.TipoJugador[2] = Maestro;
    e.Config.NivelJugador = {0, 80, 100, 50, 80};
    e.Config.PausaEntreJugadas = Apagado;
    e.AplicaAjustes();
    Aleatorio azar(semilla);
    InterfazGrabada ui;
    Juego j{e, ui, azar};
    j.Maestro = {6, 0, hilos};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    EXPECT_EQ(ui.EsperasDado, 0);
    return ui.Ejecutadas;
}

}  // namespace

// A seeded game with a Maestro replays exactly, with any number of threads.
TEST(Maestro, UnaPartidaConMaestroSeRepite) {
    const auto a = PartidaConMaestro(17, 1);
    ASSERT_GT(a.size(), 50u);
    EXPECT_EQ(PartidaConMaestro(17, 1), a);
    EXPECT_EQ(PartidaConMaestro(17, 4), a);
    EXPECT_NE(PartidaConMaestro(18, 1), a);
}

// The level is a ladder: the share of decisions played as level 50
// without searching falls from all at level 0 to none at 100; the budget
// of a searched decision is the whole one.
TEST(Maestro, ElNivelEsUnaEscalera) {
    const PresupuestoMaestro p{1000, 0.5, 3, 25};
    for (int nivel : {0, 30, 50, 100}) {
        ParGbl e = TableroNuevo();
        e.Turno.JugadorActual = 2;
        e.Config.NivelJugador[2] = nivel;
        const OpcionesMaestro o = OpcionesDeJugada(e, p, 9);
        EXPECT_EQ(o.Partidas, 1000) << nivel;
        EXPECT_DOUBLE_EQ(o.Segundos, 0.5) << nivel;
        EXPECT_EQ(o.Hilos, 3);
        EXPECT_EQ(o.Horizonte, 25);
        EXPECT_DOUBLE_EQ(o.Flojas, 1 - nivel / 100.0) << nivel;
        EXPECT_EQ(o.NivelFlojo, 50);
    }
    ParGbl e = TableroNuevo();
    EXPECT_GE(OpcionesDeJugada(e, {1000, 0.5, 0}, 9).Hilos, 1);
    // Every record and every game has a seed of its own.
    e.Turno.NumJugada = 7;
    const uint64_t s = OpcionesDeJugada(e, p, 9).Semilla;
    EXPECT_EQ(s, SemillaDecision(9, 7));
    EXPECT_NE(s, SemillaDecision(9, 8));
    EXPECT_NE(s, SemillaDecision(10, 7));
}

// At level 0 every decision is level 50's, unsearched; at level 50 about
// half of them are, the same ones whatever the threads.
TEST(Maestro, ElNivelCeroJuegaComoElCincuenta) {
    const std::vector<ParGbl> estados = Elecciones(44, 30, 40);
    ASSERT_EQ(estados.size(), 40u);
    int flojas = 0;
    for (size_t i = 0; i < estados.size(); ++i) {
        ParGbl cincuenta = estados[i];
        cincuenta.Config.NivelJugador[cincuenta.Turno.JugadorActual] = 50;
        AnotaEleccion(cincuenta);
        OpcionesMaestro o = Pocas(20, 1, i);
        o.Flojas = 1;
        const Eleccion cero = EligeMaestro(estados[i], o);
        EXPECT_EQ(cero.Partidas, 0) << i;
        EXPECT_EQ(cero.Ficha, cincuenta.Turno.Elegida.Ficha) << i;
        EXPECT_EQ(cero.Destino, cincuenta.Turno.Elegida.Destino) << i;
        o.Flojas = 0.5;
        const Eleccion medio = EligeMaestro(estados[i], o);
        flojas += medio.Partidas == 0;
        o.Hilos = 3;
        EXPECT_EQ(EligeMaestro(estados[i], o).Partidas, medio.Partidas) << i;
    }
    EXPECT_GT(flojas, 10);
    EXPECT_LT(flojas, 30);
}

// A playout stopped at its horizon is scored by the value: with a horizon
// of one record the move that wins at once still wins, and the search
// costs the same playouts whatever the threads.
TEST(Maestro, ElHorizonteCortaLasPartidas) {
    ParGbl e = GanaOPierde();
    Turno(e, 1, 1);
    e.Turno.NumJugada = 1;
    e.Turno.PartidaEnCurso = true;
    AnotaEleccion(e);
    for (int horizonte : {1, 3, 40, 0}) {
        OpcionesMaestro o = Pocas(40, 1);
        o.Horizonte = horizonte;
        const Eleccion m = EligeMaestro(e, o);
        EXPECT_EQ(m.Ficha, 3) << horizonte;
        EXPECT_EQ(m.Destino, CasillaMeta[1]) << horizonte;
    }
    const std::vector<ParGbl> estados = Elecciones(52, 60, 5);
    for (size_t i = 0; i < estados.size(); ++i) {
        OpcionesMaestro o = Pocas(30, 1, i);
        o.Horizonte = 5;
        const Eleccion uno = EligeMaestro(estados[i], o);
        o.Hilos = 4;
        const Eleccion cuatro = EligeMaestro(estados[i], o);
        EXPECT_EQ(cuatro.Ficha, uno.Ficha) << i;
        EXPECT_EQ(cuatro.Partidas, uno.Partidas) << i;
    }
}

// A shown search says that the Maestro thinks once it has lasted
// AvisoSegundos, and says when it is over; at 0 every search with a real
// choice does, however fast the machine.
TEST(Maestro, UnaBusquedaMostradaDiceQuePiensa) {
    ParGbl e;
    for (const ParGbl& c : Elecciones(44, 30, 40))
        if (c.Turno.Elegida.NumJugadasPosibles >= 2) {
            e = c;
            break;
        }
    ASSERT_GE(e.Turno.Elegida.NumJugadasPosibles, 2);
    e.Config.NivelJugador[e.Turno.JugadorActual] = 100;  // every choice searched
    struct Vista : Interfaz {
        std::vector<bool> Pensando;
        void MaestroPensando(bool piensa) override { Pensando.push_back(piensa); }
        bool ConLista() const override { return false; }
    } ui;
    ASSERT_TRUE(ui.Muestra()) << "a shown game searches on other threads";
    Aleatorio azar(3);
    Juego j{e, ui, azar};
    j.Maestro.Partidas = 4000;
    j.Maestro.Segundos = 0;
    j.Maestro.Hilos = 1;
    j.Maestro.Horizonte = 0;
    j.Maestro.AvisoSegundos = 0;
    Corre(j, PiensaMaestro(j));
    EXPECT_EQ(ui.Pensando, (std::vector<bool>{true, false}));
    EXPECT_NE(e.Turno.Elegida.Ficha, 0) << "the search's move kept";
}

// The playouts' own moves by the weighed player: with every weight 0 it is
// level 80, so the search plays the very same playouts as with level 80's
// own choice (and the value sees the Maestro as it is); weights that
// matter still give a legal move, the same with any number of threads.
TEST(Maestro, SuJugadorSinPesosJuegaLasMismasPartidas) {
    const std::vector<ParGbl> estados = Elecciones(63, 40, 8);
    ASSERT_EQ(estados.size(), 8u);
    const PesosJugada cero{};
    PesosJugada otro{};
    otro[RasgoJugadaTactico] = -0.5;
    otro[RasgoJugadaCome] = 0.6;
    int distintas = 0;
    for (size_t i = 0; i < estados.size(); ++i) {
        OpcionesMaestro o = Pocas(120, 1, i);
        // Short rounds and a quick drop: any change in the playouts' values
        // shows in the count.
        o.Lote = 10;
        o.Descarte = 0.3;
        o.Jugador = nullptr;
        const Eleccion ochenta = EligeMaestro(estados[i], o);
        o.Jugador = &cero;
        const Eleccion sinPesos = EligeMaestro(estados[i], o);
        EXPECT_EQ(sinPesos.Ficha, ochenta.Ficha) << i;
        EXPECT_EQ(sinPesos.Partidas, ochenta.Partidas) << i;
        o.Jugador = &otro;
        const Eleccion conPesos = EligeMaestro(estados[i], o);
        EXPECT_TRUE(estados[i].Turno.Elegida.FichaMovible[conPesos.Ficha]) << i;
        distintas += conPesos.Partidas != ochenta.Partidas;
        o.Hilos = 3;
        const Eleccion tres = EligeMaestro(estados[i], o);
        EXPECT_EQ(tres.Ficha, conPesos.Ficha) << i;
        EXPECT_EQ(tres.Partidas, conPesos.Partidas) << i;
    }
    EXPECT_GT(distintas, 0);
}
