/*
 * Tests how one move record changes the board, forwards and backwards, and how the final score is
 * worked out. Ejecutor writes a record into entry 1 of the history and runs EjecutaJugada on it;
 * the tests then compare slots, positions and counters, often with a copy taken before. A capture
 * takes two records: the first only reports it in the turn, and the second carries the captured
 * piece home. Undoing therefore has to play the same records in reverse order.
 */
#include <gtest/gtest.h>

#include "core/Directo.h"
#include "core/Ejecucion.h"
#include "core/Fin.h"
#include "core/Invariantes.h"
#include "tests/core/Fixture.h"
#include "tests/core/Guion.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// A board with an interface and dice, for running single moves outside the game loop. Juego comes
// last because it is built from the members above it.
struct Ejecutor {
    ParGbl e = TableroNuevo();
    InterfazGrabada ui;
    Aleatorio azar{1};
    Juego j{e, ui, azar};

    // No loop runs around these moves, so the game has to be marked as in progress here.
    Ejecutor() { e.Turno.PartidaEnCurso = true; }

    // Records a move of `jugador`'s piece (by hand: `manual`) and plays it in `modo`.
    void Juega(int jugador, int ficha, int desde, int hasta, int modo = 1, int captura = 0, bool manual = false) {
        e.Turno.NumJugada = 1;
        RegistroJugada& r = e.Historial.Jugadas[1];
        // Every call reuses entry 1, so fields left by the previous move must be cleared first. An
        // undo therefore has to pass the full move again, with the same origin and destination and
        // modo 2.
        r = {};
        r.Jugador = jugador;
        r.Ficha = ficha;
        r.Desde = desde;
        r.Hasta = hasta;
        r.Captura = captura;
        r.Manual = manual;
        Corre(j, EjecutaJugada(j, static_cast<ModoJugada>(modo)));
    }
};

}  // namespace

// A capture leaves both pieces on the square for the moment: Azul's 23 stays in slot 1 and the
// arriving 11 takes slot 2. The turn only notes the kind of capture and the owner, from which the
// return record can be made.
TEST(EjecutaJugada, CapturaEnCasillaNoSegura) {
    Ejecutor x;
    Pon(x.e, 1, 1, 30);
    Pon(x.e, 2, 3, 33);
    x.e.Turno.JugadorActual = 1;
    x.Juega(1, 1, 30, 33);
    EXPECT_EQ(x.e.Turno.Captura, 1);
    EXPECT_EQ(x.e.Turno.DuenoCapturada, 2);
    EXPECT_EQ(x.e.Tablero.Casilla[33][1], 23);
    EXPECT_EQ(x.e.Tablero.Casilla[33][2], 11);
    EXPECT_EQ(x.e.Tablero.Casilla[30][1], 0);
    EXPECT_EQ(x.e.Tablero.PosicionFicha[1][1], 33);
}

struct CasoLlegada {
    const char* que;
    int otroJugador, casilla;
    int captura;
};

// Both arrivals make a pair on the square with the mover in slot 2. Piece 1 starts three squares
// earlier, so the first case runs from 26 to 29 and the second from 30 to 33.
TEST(EjecutaJugada, SinCapturaEnSeguroNiJuntoALaPropia) {
    const CasoLlegada casos[] = {
        {"safe square with a foreign piece", 2, 29, 0},
        {"beside an own piece: a barrier", 1, 33, 0},
    };
    for (const auto& c : casos) {
        Ejecutor x;
        Pon(x.e, 1, 1, c.casilla - 3);
        Pon(x.e, c.otroJugador, 2, c.casilla);
        x.e.Turno.JugadorActual = 1;
        x.Juega(1, 1, c.casilla - 3, c.casilla);
        EXPECT_EQ(x.e.Turno.Captura, c.captura) << c.que;
        EXPECT_EQ(x.e.Tablero.Casilla[c.casilla][2], 11) << c.que;
        EXPECT_EQ(CompruebaInvariantes(x.e), "") << c.que;
    }
}

// The leaving piece, code 14, ends in slot 2 and the captured one in slot 3. An own piece moves to
// slot 1 wherever it stood, so 11, 23 and 23, 11 both become 11, 14, 23. With two foreign pieces
// the one in slot 2 is taken: 23, 31 becomes 23, 14, 31.
TEST(EjecutaJugada, SalirSobreLaSalidaLlena) {
    struct Caso {
        const char* que;
        int slot1, slot2;  // codes already on Amarillo's exit square
        int final1, final2, final3, dueno;
    };
    const Caso casos[] = {
        {"own and foreign piece", 11, 23, 11, 14, 23, 2},
        {"foreign and own piece", 23, 11, 11, 14, 23, 2},
        {"two foreign pieces: slot 2 is captured", 23, 31, 23, 14, 31, 3},
    };
    for (const auto& c : casos) {
        Ejecutor x;
        for (int codigo : {c.slot1, c.slot2}) Pon(x.e, DuenoDe(codigo), FichaDe(codigo), 5);
        // Read after the pieces are placed, because the own piece in the first two cases has
        // already left the box.
        const int esperaAntes = x.e.Tablero.FichasEnEspera[1];
        x.e.Turno.JugadorActual = 1;
        x.Juega(1, 4, 0, 5);
        EXPECT_EQ(x.e.Turno.Captura, 2) << c.que;
        EXPECT_EQ(x.e.Turno.DuenoCapturada, c.dueno) << c.que;
        EXPECT_EQ(x.e.Tablero.Casilla[5][1], c.final1) << c.que;
        EXPECT_EQ(x.e.Tablero.Casilla[5][2], c.final2) << c.que;
        EXPECT_EQ(x.e.Tablero.Casilla[5][3], c.final3) << c.que;
        EXPECT_EQ(x.e.Tablero.FichasEnEspera[1], esperaAntes - 1) << c.que;
        // The captured piece still lies in slot 3 here, as its return has not been played. The
        // extra argument is passed for this state in mid-capture.
        EXPECT_EQ(CompruebaInvariantes(x.e, true), "") << c.que;
    }
}

// The goal is a counter and not a place: the move from 90 to 92 raises FichasEnMeta and leaves the
// slots of both squares empty.
TEST(EjecutaJugada, AlaMetaSumaYNoOcupaCasilla) {
    Ejecutor x;
    Pon(x.e, 3, 2, 90);
    x.e.Turno.JugadorActual = 3;
    x.Juega(3, 2, 90, 92);
    EXPECT_EQ(x.e.Tablero.FichasEnMeta[3], 1);
    EXPECT_EQ(x.e.Tablero.Casilla[92], (std::array<int, 4>{}));
    EXPECT_EQ(x.e.Tablero.Casilla[90], (std::array<int, 4>{}));
    EXPECT_EQ(CompruebaInvariantes(x.e), "");
}

// When the piece in slot 1 leaves, the others move down in order: 11, 21, 12 becomes 21, 12, 0. A
// gap would break the rule that a square fills from slot 1.
TEST(EjecutaJugada, SalirCompactaLosHuecos) {
    Ejecutor x;
    Pon(x.e, 1, 1, 5);
    Pon(x.e, 2, 1, 5);
    Pon(x.e, 1, 2, 5);  // three pieces: slot 3 in use
    x.e.Turno.JugadorActual = 1;
    x.Juega(1, 1, 5, 8);
    EXPECT_EQ(x.e.Tablero.Casilla[5][1], 21);
    EXPECT_EQ(x.e.Tablero.Casilla[5][2], 12);
    EXPECT_EQ(x.e.Tablero.Casilla[5][3], 0);
}

TEST(EjecutaJugada, HaciaAtrasDeshaceExactamente) {
    // Every kind of move forward then backward leaves the state as before.
    struct Caso {
        const char* que;
        int jugador, ficha, desde, hasta, captura;
        bool grabadora;
    };
    const Caso casos[] = {
        {"track move", 1, 1, 30, 33, 0, true},
        {"exit", 1, 4, 0, 5, 0, true},
        {"into the goal", 3, 2, 90, 92, 0, true},
    };
    for (const auto& c : casos) {
        Ejecutor x;
        Pon(x.e, 1, 1, 30);
        Pon(x.e, 3, 2, 90);
        Pon(x.e, 2, 1, 40);
        Pon(x.e, 4, 1, 40);
        x.e.Turno.JugadorActual = c.jugador;
        x.e.Grabadora.GrabadoraEncendida = c.grabadora;
        // Taken after the pieces and the recorder are set, so any later difference comes from the
        // two moves. The comparison covers slot order as well as positions and both counters.
        const ParGbl antes = x.e;
        x.Juega(c.jugador, c.ficha, c.desde, c.hasta, 1, c.captura);
        EXPECT_EQ(CompruebaInvariantes(x.e), "") << c.que;
        x.Juega(c.jugador, c.ficha, c.desde, c.hasta, 2, c.captura);
        EXPECT_EQ(x.e.Tablero.Casilla, antes.Tablero.Casilla) << c.que;
        EXPECT_EQ(x.e.Tablero.PosicionFicha, antes.Tablero.PosicionFicha) << c.que;
        EXPECT_EQ(x.e.Tablero.FichasEnEspera, antes.Tablero.FichasEnEspera) << c.que;
        EXPECT_EQ(x.e.Tablero.FichasEnMeta, antes.Tablero.FichasEnMeta) << c.que;
        EXPECT_EQ(x.e.Turno.Captura, 0) << c.que << ": replays never capture";
    }
}

// Four moves on one board: the capture, the return of Azul's piece, then the undo of the return
// and the undo of the capturing move. Undoing them in the other order would not retrace the states
// in between.
TEST(EjecutaJugada, DeshacerUnaCapturaRestableceLaCasilla) {
    Ejecutor x;
    Pon(x.e, 1, 1, 30);
    Pon(x.e, 2, 1, 33);
    x.e.Turno.JugadorActual = 1;
    const ParGbl antes = x.e;
    x.Juega(1, 1, 30, 33);
    ASSERT_EQ(x.e.Turno.Captura, 1);
    x.Juega(2, 1, 33, 0, 1, 1);
    // Switched on only after the forward moves, since with the recorder on the first move would
    // not capture at all.
    x.e.Grabadora.GrabadoraEncendida = true;
    x.Juega(2, 1, 33, 0, 2, 1);
    x.Juega(1, 1, 30, 33, 2);
    EXPECT_EQ(x.e.Tablero.Casilla, antes.Tablero.Casilla);
    EXPECT_EQ(x.e.Tablero.PosicionFicha, antes.Tablero.PosicionFicha);
    EXPECT_EQ(x.e.Tablero.FichasEnEspera, antes.Tablero.FichasEnEspera);
}

// Capture kind 2 in the record makes the undone return go to slot 3. The exit square then reads
// 11, 14, 21 again, just as it stood before the captured piece went home.
TEST(EjecutaJugada, DeshacerCapturaEnLaSalidaVuelveAlSlotTres) {
    Ejecutor x;
    Pon(x.e, 1, 1, 5);
    Pon(x.e, 2, 1, 5);
    x.e.Turno.JugadorActual = 1;
    x.Juega(1, 4, 0, 5);  // captures Azul's piece into slot 3
    ASSERT_EQ(x.e.Turno.Captura, 2);
    x.Juega(2, 1, 5, 0, 1, 2);  // the captured piece goes home
    EXPECT_EQ(x.e.Tablero.Casilla[5][3], 0);
    x.e.Grabadora.GrabadoraEncendida = true;
    x.Juega(2, 1, 5, 0, 2, 2);  // undo the return: back into slot 3
    EXPECT_EQ(x.e.Tablero.Casilla[5][1], 11);
    EXPECT_EQ(x.e.Tablero.Casilla[5][2], 14);
    EXPECT_EQ(x.e.Tablero.Casilla[5][3], 21);
}

// Case 0 moves by hand and case 1 with the recorder on. The square and pieces are those that do
// give a capture in normal play, yet here 23 and 11 simply share square 33.
TEST(EjecutaJugada, ManualYGrabadoraNoCapturan) {
    for (int caso = 0; caso < 2; ++caso) {
        Ejecutor x;
        Pon(x.e, 1, 1, 30);
        Pon(x.e, 2, 3, 33);
        x.e.Turno.JugadorActual = 1;
        x.e.Grabadora.GrabadoraEncendida = caso == 1;
        x.Juega(1, 1, 30, 33, 1, 0, caso == 0);
        EXPECT_EQ(x.e.Turno.Captura, 0) << caso;
        EXPECT_EQ(x.e.Tablero.Casilla[33][1], 23) << caso;
        EXPECT_EQ(x.e.Tablero.Casilla[33][2], 11) << caso;
    }
}

// Piece 0 marks a pass. The board stays as it was and sound 11 is played three times, unless the
// turn holds three sixes.
TEST(EjecutaJugada, UnPaseNoCambiaNadaYParpadeaTresVeces) {
    Ejecutor x;
    Pon(x.e, 1, 1, 30);
    const ParGbl antes = x.e;
    x.e.Turno.Seises = 0;
    x.Juega(1, 0, 0, 0);
    EXPECT_EQ(x.e.Tablero.Casilla, antes.Tablero.Casilla);
    EXPECT_EQ(x.e.Tablero.PosicionFicha, antes.Tablero.PosicionFicha);
    EXPECT_EQ(x.ui.Sonidos, (std::vector<int>{11, 11, 11}));
    x.ui.Sonidos.clear();
    x.e.Turno.Seises = 3;
    x.Juega(1, 0, 0, 0);
    EXPECT_TRUE(x.ui.Sonidos.empty()) << "a pass after three sixes shows nothing";
}

namespace {

// Yellow's piece 1 on 30, and record 1 moving it to 33.
void DeTreintaATreintaYTres(ParGbl& e) {
    Pon(e, 1, 1, 30);
    e.Turno.NumJugada = 1;
    e.Historial.Jugadas[1] = {};
    e.Historial.Jugadas[1].Jugador = 1;
    e.Historial.Jugadas[1].Ficha = 1;
    e.Historial.Jugadas[1].Desde = 30;
    e.Historial.Jugadas[1].Hasta = 33;
}

}  // namespace

// The piece is put on its new square only after AnimaFicha has finished. Dropping the coroutine
// during the slide therefore leaves 33 empty, the position at 30 and no executed record.
TEST(EjecutaJugada, AbandonadaDuranteElDeslizamientoNoColocaLaFicha) {
    Ejecutor x;
    struct Desliza : InterfazGrabada {
        // Suspends at a real delay, which gives the conductor a point at which the move can be
        // abandoned.
        Tarea<> AnimaFicha(const ParGbl&, int, int, int) override { co_await Retardo(80); }
    } ui;
    Juego j{x.e, ui, x.azar};
    DeTreintaATreintaYTres(x.e);
    // A conductor that answers nothing, as the program's: the move stops at
    // its first frame and is dropped there.
    Conductor c;
    c.Arranca(EjecutaJugada(j, ModoJugada::Adelante));
    ASSERT_TRUE(c.EnMarcha());
    EXPECT_EQ(c.Esperando().Que, Espera::Tipo::Retardo);
    EXPECT_EQ(c.Esperando().Unidades, 80);
    c.Abandona();
    EXPECT_FALSE(c.EnMarcha());
    EXPECT_EQ(x.e.Tablero.Casilla[33][1], 0);
    EXPECT_EQ(x.e.Tablero.PosicionFicha[1][1], 30);
    EXPECT_TRUE(ui.Ejecutadas.empty());
}

// Passing false as the third argument skips the drawing calls and with them the delay. The
// coroutine finishes inside Arranca, yet the piece still goes from 30 to 33.
TEST(EjecutaJugada, SinAnimacionNoDibujaNiEspera) {
    Ejecutor x;
    struct Cuenta : InterfazGrabada {
        int Dibujos = 0;
        void SaleFicha(const ParGbl&, int, int) override { ++Dibujos; }
        void LlegaFicha(const ParGbl&) override { ++Dibujos; }
        // Counts the call and would also suspend, so an animation played by mistake shows up both
        // in Dibujos and in EnMarcha.
        Tarea<> AnimaFicha(const ParGbl&, int, int, int) override {
            ++Dibujos;
            co_await Retardo(80);
        }
    } ui;
    Juego j{x.e, ui, x.azar};
    DeTreintaATreintaYTres(x.e);
    Conductor c;
    c.Arranca(EjecutaJugada(j, ModoJugada::Adelante, false));
    EXPECT_FALSE(c.EnMarcha()) << "nothing to wait for";
    EXPECT_EQ(ui.Dibujos, 0);
    EXPECT_EQ(DuenoDe(x.e.Tablero.Casilla[33][1]), 1);
    EXPECT_EQ(x.e.Tablero.PosicionFicha[1][1], 33);
}

TEST(PuntosPartida, CasosDelCalculo) {
    struct Caso {
        const char* que;
        std::array<int, 5> estado;
        std::vector<std::array<int, 3>> fichas;  // player, piece, square
        int puntos;
    };
    // A piece at home has made 71 steps, as from 5 to 76, so a loser can make 284. The scores
    // match the share of steps still missing, in thousandths: 142 of 284 gives 500, and two losers
    // with 213 of 568 miss 355, giving 625. With no steps made the result is 999 and not 1000, and
    // without losers it is 0.
    const Caso casos[] = {
        {"three losers still waiting", {0, 1, 1, 1, 1}, {}, 999},
        {"one loser, 142 steps", {0, 1, 2, 1, 2}, {{3, 1, 92}, {3, 2, 92}}, 500},
        {"two losers, 0 and 213 steps", {0, 1, 1, 2, 1}, {{4, 1, 100}, {4, 2, 100}, {4, 3, 100}}, 625},
        {"inactive players are not counted", {0, 1, 2, 2, 1}, {{2, 1, 84}, {2, 2, 84}}, 999},
        {"no loser", {0, 1, 2, 2, 2}, {}, 0},
    };
    for (const auto& c : casos) {
        ParGbl e = TableroNuevo();
        e.Config.EstadoJugador = c.estado;
        for (const auto& f : c.fichas) Pon(e, f[0], f[1], f[2]);
        // Player 1 is the winner in each case, so the other active players are the losers whose
        // steps count.
        EXPECT_EQ(PuntosPartida(e, 1), c.puntos) << c.que;
    }
}
