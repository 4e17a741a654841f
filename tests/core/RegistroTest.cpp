/*
 * Checks the move history from both ends: how a stored move is turned into one line of text, and
 * which fields a move leaves in the history when it is recorded. Both tests run over a table of
 * cases. The first fills a RegistroJugada by hand and the second sets up a turn, calls
 * RegistraJugada and reads the entry back, so neither depends on the other.
 */
#include <gtest/gtest.h>

#include "core/Juego.h"
#include "core/Registro.h"

using namespace parchis;

struct CasoLinea {
    int n, jugador, cuenta, ficha, hasta;
    bool manual;
    const char* esperado;
};

// The number is padded to three columns and grows past them, so 7 gives two leading spaces and
// 1000 none. Manual wins over the count, a piece of 0 means a pass, and a count of 0 with a target
// of 0 reads as sent back to waiting. Player 0 has an empty name, which leaves two spaces before
// its count.
TEST(LineaJugada, FormatoDeLaLista) {
    const CasoLinea casos[] = {
        {1, 1, 5, 1, 10, false, "  1 Ama. cuenta 5"},
        {12, 2, 4, 0, 0, false, " 12 Azul pasa"},
        {13, 3, 0, 2, 0, false, " 13 Rojo a espera"},
        {14, 4, 0, 1, 30, true, " 14 Despl. manual"},
        {100, 3, 3, 1, 40, false, "100 Rojo cuenta 3"},
        {7, 4, 6, 0, 0, false, "  7 Ver. pasa"},
        {1000, 1, 20, 3, 50, false, "1000 Ama. cuenta 20"},
        {32767, 2, 10, 4, 84, false, "32767 Azul cuenta 10"},
        {5, 0, 3, 1, 8, false, "  5  cuenta 3"},
    };
    for (const auto& c : casos) {
        RegistroJugada r;
        r.Jugador = c.jugador;
        r.Cuenta = c.cuenta;
        r.Ficha = c.ficha;
        r.Hasta = c.hasta;
        r.Manual = c.manual;
        EXPECT_EQ(LineaJugada(r, c.n), c.esperado);
    }
}

struct CasoRegistro {
    const char* que;
    int captura, jugadaExtra, cuenta, seises;
    bool manual;
    int jugador, jugadorTurno, dado, cuentaGuardada, seisesGuardados;
    bool reanudable, manualGuardado;
};

TEST(RegistraJugada, CamposSegunElTipoDeJugada) {
    const CasoRegistro casos[] = {
        {"ordinary", 0, 0, 4, 0, false, 2, 0, 4, 4, 0, true, false},
        {"after one six", 0, 0, 6, 1, false, 2, 0, 4, 6, 1, true, false},
        {"second six", 0, 0, 6, 2, false, 2, 0, 4, 6, 2, false, false},
        {"three sixes stored as 0", 0, 0, 6, 3, false, 2, 0, 4, 6, 0, false, false},
        {"capture record", 1, 0, 0, 0, false, 3, 2, 4, 0, 0, false, false},
        {"bonus of 20", 0, 0, 20, 0, false, 2, 0, 4, 20, 0, false, false},
        {"bonus of 10", 0, 0, 10, 0, false, 2, 0, 4, 10, 0, false, false},
        {"second piece of a double exit", 0, 2, 0, 0, false, 2, 0, 5, 5, 0, false, false},
        {"manual displacement", 0, 0, 4, 0, true, 2, 4, 0, 0, 0, true, true},
    };
    for (const auto& c : casos) {
        ParGbl e;
        Interfaz ui;
        Aleatorio azar(1);
        Juego j{e, ui, azar};
        // Also the index of the entry read back below.
        e.Turno.NumJugada = 3;
        e.Turno.JugadorActual = 2;
        // Shows up in the capture case alone: there the record belongs to player 3, who loses the
        // piece, while JugadorTurno keeps 2, who captured it.
        e.Turno.DuenoCapturada = 3;
        e.Turno.Dado = 4;
        e.Turno.Cuenta = c.cuenta;
        e.Turno.Seises = c.seises;
        e.Turno.Captura = c.captura;
        e.Turno.JugadaExtra = c.jugadaExtra;
        e.Turno.FichaJugada = 1;
        e.Turno.CasillaOrigen = 7;
        e.Turno.CasillaDestino = 11;
        RegistraJugada(j, c.manual ? 4 : 0);  // by hand during Verde's roll wait
        const RegistroJugada& r = e.Historial.Jugadas[3];
        EXPECT_EQ(r.Jugador, c.jugador) << c.que;
        EXPECT_EQ(r.JugadorTurno, c.jugadorTurno) << c.que;
        EXPECT_EQ(r.Dado, c.dado) << c.que;
        EXPECT_EQ(r.Cuenta, c.cuentaGuardada) << c.que;
        EXPECT_EQ(r.Seises, c.seisesGuardados) << c.que;
        EXPECT_EQ(r.Reanudable, c.reanudable) << c.que;
        EXPECT_EQ(r.Manual, c.manualGuardado) << c.que;
        EXPECT_EQ(r.Captura, c.captura) << c.que;
        EXPECT_EQ(r.Ficha, 1) << c.que;
        EXPECT_EQ(r.Desde, 7) << c.que;
        EXPECT_EQ(r.Hasta, 11) << c.que;
    }
}
