/*
 * Checks the rules that say whether a piece may move and the filter that reduces a throw to its
 * legal choices. The PuedeMover tests place pieces with Pon and ask about one move. The
 * FiltraJugadas tests also set the throw with Turno, then run Filtra, which stores the outcome in
 * the turn, so a later call on the same position sees the JugadaExtra of the one before. The
 * filter answers true when it has settled the move or the pass, and false when a choice remains.
 */
#include <gtest/gtest.h>

#include "core/Reglas.h"
#include "tests/core/Fixture.h"

using namespace parchis;
using namespace parchis::prueba;

TEST(PuedeMover, SalidaDelCuadroDeEspera) {
    ParGbl e = TableroNuevo();
    EXPECT_TRUE(PuedeMover(e, 1, 5, 0));
    EXPECT_FALSE(PuedeMover(e, 1, 4, 0));
    EXPECT_FALSE(PuedeMover(e, 1, 6, 0));
    Pon(e, 1, 1, 5);
    EXPECT_TRUE(PuedeMover(e, 1, 5, 0)) << "one own piece on the exit square";
    Pon(e, 2, 1, 5);
    EXPECT_TRUE(PuedeMover(e, 1, 5, 0)) << "own and foreign piece: the exit captures";
    // Azul's piece goes back first, so that the second own piece finds a free slot and the pair is
    // a pure barrier.
    Pon(e, 2, 1, 0);
    Pon(e, 1, 2, 5);
    EXPECT_FALSE(PuedeMover(e, 1, 5, 0)) << "own barrier on the exit square";
}

TEST(PuedeMover, MetaSoloConLaCuentaExacta) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 73);  // three squares before the goal
    EXPECT_FALSE(PuedeMover(e, 1, 4, 73));
    EXPECT_TRUE(PuedeMover(e, 1, 3, 73));
    Pon(e, 1, 2, 76);
    for (int n : {1, 5, 10, 20}) EXPECT_FALSE(PuedeMover(e, 1, n, 76)) << n;
    Pon(e, 4, 1, 100);
    EXPECT_FALSE(PuedeMover(e, 4, 1, 100)) << "Verde's goal is the last square";
}

// Amarillo's piece 1 stands on desde, and pieces 3 and 4 of barreraJugador form the barrier. From
// 8 a count of 5 walks 9 to 13, so barriers on 10 and 13 stop it and those on 7 and 14 do not.
struct CasoBloqueo {
    const char* que;
    int barreraJugador, barreraCasilla;
    int desde, cuenta;
    bool esperado;
};

TEST(PuedeMover, BarrerasYCasillasLlenas) {
    const CasoBloqueo casos[] = {
        {"foreign barrier passed over", 2, 10, 8, 5, false},
        {"own barrier passed over", 1, 10, 8, 5, false},
        {"barrier on the destination", 2, 13, 8, 5, false},
        {"barrier behind the piece", 2, 7, 8, 5, true},
        {"barrier just past the destination", 2, 14, 8, 5, true},
        {"barrier in the home column", 1, 70, 66, 6, false},
    };
    for (const auto& c : casos) {
        ParGbl e = TableroNuevo();
        Pon(e, 1, 1, c.desde);
        Pon(e, c.barreraJugador, 3, c.barreraCasilla);
        Pon(e, c.barreraJugador, 4, c.barreraCasilla);
        EXPECT_EQ(PuedeMover(e, 1, c.cuenta, c.desde), c.esperado) << c.que;
    }
}

TEST(PuedeMover, CasillaLlenaDeDosColores) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 8);
    Pon(e, 2, 1, 13);
    Pon(e, 3, 1, 13);
    EXPECT_FALSE(PuedeMover(e, 1, 5, 8)) << "full destination";
    // From 8 a 6 passes over 13 and lands on 14; the 5 above needed a slot on 13 itself.
    EXPECT_TRUE(PuedeMover(e, 1, 6, 8)) << "a mixed pair is no barrier to pass";
    Pon(e, 3, 1, 0);
    EXPECT_TRUE(PuedeMover(e, 1, 5, 8)) << "one foreign piece may be landed on";
}

TEST(PuedeMover, LaMetaLlenaNoBloquea) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 74);
    Pon(e, 1, 2, 76);
    Pon(e, 1, 3, 76);
    EXPECT_TRUE(PuedeMover(e, 1, 2, 74));
}

// The filter's outcome for one position.
struct Eleccion {
    int ficha, origen, destino, posibles, jugadaExtra;
};

// The turn keeps the filter's outcome, as AnotaEleccion does.
Eleccion Filtra(ParGbl& e, bool* decidido = nullptr) {
    EleccionJugada r;
    const bool d = FiltraJugadas(e, r);
    e.Turno.Elegida = r;
    // FiltraJugadas writes to its own result, so JugadaExtra is copied to the turn by hand;
    // without this the next call would not know that the first piece of a double exit is already
    // out.
    e.Turno.JugadaExtra = r.JugadaExtra;
    if (decidido) *decidido = d;
    return {e.Turno.Elegida.Ficha, e.Turno.Elegida.Origen, e.Turno.Elegida.Destino, e.Turno.Elegida.NumJugadasPosibles, e.Turno.JugadaExtra};
}

void EsperaEleccion(const Eleccion& r, const Eleccion& esperado, const char* que) {
    EXPECT_EQ(r.ficha, esperado.ficha) << que;
    EXPECT_EQ(r.origen, esperado.origen) << que;
    EXPECT_EQ(r.destino, esperado.destino) << que;
    EXPECT_EQ(r.posibles, esperado.posibles) << que;
    EXPECT_EQ(r.jugadaExtra, esperado.jugadaExtra) << que;
}

// With NormaSalida 1 the count runs from the exit square at once: a 3 gives 5 + 3 = 8 and a 6
// gives 11. A 5 either takes out two pieces, marked by jugadaExtra 1, or with NormaCincoConCuatro
// 2 counts 5 + 5 = 10. With NormaSalida 2 a 3 is a pass.
struct CasoPrimeraTirada {
    const char* que;
    int normaSalida, normaCincoConCuatro, normaCincoObligatorio, dado;
    Eleccion esperado;
};

TEST(FiltraJugadas, PrimeraTiradaConLasCuatroEnEspera) {
    const CasoPrimeraTirada casos[] = {
        {"a 3 counts from the exit square", 1, 1, 1, 3, {1, 0, 8, 1, 0}},
        {"a 5 takes piece 1 out, first of two", 1, 1, 1, 5, {1, 0, 5, 1, 1}},
        {"a 5 counts five with one piece", 1, 2, 1, 5, {1, 0, 10, 1, 0}},
        {"a 6 counts six from the exit", 1, 1, 1, 6, {1, 0, 11, 1, 0}},
        {"a five needed: a 3 passes", 2, 1, 1, 3, {0, 0, 0, 0, 0}},
        {"a five needed: a 5 takes the highest piece", 2, 1, 1, 5, {4, 0, 5, 1, 0}},
        {"a five needed, exit optional: the lowest piece", 2, 1, 2, 5, {1, 0, 5, 1, 0}},
    };
    for (const auto& c : casos) {
        ParGbl e = TableroNuevo();
        e.Config.NormaSalida = c.normaSalida;
        e.Config.NormaCincoConCuatro = c.normaCincoConCuatro;
        e.Config.NormaCincoObligatorio = c.normaCincoObligatorio;
        Turno(e, 1, c.dado);
        bool decidido = false;
        EsperaEleccion(Filtra(e, &decidido), c.esperado, c.que);
        EXPECT_TRUE(decidido) << c.que;
    }
}

TEST(FiltraJugadas, SegundaFichaDeLaSalidaDoble) {
    ParGbl e = TableroNuevo();
    Turno(e, 2, 5);
    EsperaEleccion(Filtra(e), {1, 0, 22, 1, 1}, "first piece");
    Pon(e, 2, 1, 22);
    EsperaEleccion(Filtra(e), {2, 0, 22, 1, 2}, "second piece with JugadaExtra 1");
}

TEST(FiltraJugadas, PrimeraTiradaSinComprobarBloqueos) {
    ParGbl e = TableroNuevo();
    Pon(e, 2, 1, 7);
    Pon(e, 2, 2, 7);  // Azul's barrier between the exit and the destination
    Turno(e, 1, 4);
    EsperaEleccion(Filtra(e), {1, 0, 9, 1, 0}, "the first throw passes a barrier");
}

TEST(FiltraJugadas, CincoObligatorio) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 30);
    Pon(e, 1, 3, 40);
    Turno(e, 1, 5);
    EsperaEleccion(Filtra(e), {4, 0, 5, 1, 0}, "the highest waiting piece must leave");

    e.Config.NormaCincoObligatorio = 2;
    // Starts at the opposite of the expected answer, so the check fails if Filtra does not store
    // it.
    bool decidido = true;
    Filtra(e, &decidido);
    EXPECT_FALSE(decidido) << "the exit is one choice among several";
    EXPECT_EQ(e.Turno.Elegida.NumJugadasPosibles, 4);

    e.Config.NormaCincoObligatorio = 1;
    Turno(e, 1, 0, 5);  // a count of 5 without a throw does not force the exit
    Filtra(e, &decidido);
    EXPECT_FALSE(decidido);
}

TEST(FiltraJugadas, CincoConLaSalidaOcupadaPorUnaBarreraPropia) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 5);
    Pon(e, 1, 2, 5);
    Pon(e, 1, 3, 8);
    Turno(e, 1, 5);
    Filtra(e);
    EXPECT_FALSE(e.Turno.Elegida.FichaMovible[4]) << "no piece may leave onto its own barrier";
    // Pieces 1 and 2 can go from 5 to 10 and piece 3 from 8 to 13.
    EXPECT_EQ(e.Turno.Elegida.NumJugadasPosibles, 3);
}

TEST(FiltraJugadas, SeisAbreLaBarrera) {
    ParGbl e = TableroNuevo();
    // Piece 2 goes down before piece 3 and so holds slot 1. With no piece waiting the six counts
    // 12, from 20 to 32.
    Pon(e, 1, 2, 20);
    Pon(e, 1, 3, 20);
    Pon(e, 1, 1, 40);
    Pon(e, 1, 4, 50);
    Turno(e, 1, 6, 12);
    EsperaEleccion(Filtra(e), {2, 20, 32, 1, 0}, "the barrier's slot-1 piece must move");

    // When the barrier cannot move, the other pieces may.
    Pon(e, 3, 1, 32);
    Pon(e, 3, 2, 32);
    bool decidido = true;
    Filtra(e, &decidido);
    EXPECT_FALSE(decidido);
    EXPECT_FALSE(e.Turno.Elegida.FichaMovible[2]);
    EXPECT_FALSE(e.Turno.Elegida.FichaMovible[3]);
    EXPECT_TRUE(e.Turno.Elegida.FichaMovible[1]);
    EXPECT_TRUE(e.Turno.Elegida.FichaMovible[4]);
}

TEST(FiltraJugadas, DosFichasDeUnaBarreraSonUnaJugada) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 3, 20);
    Pon(e, 1, 1, 20);
    Pon(e, 1, 2, 74);  // cannot move 4
    Pon(e, 1, 4, 76);
    Turno(e, 1, 4);
    EsperaEleccion(Filtra(e), {3, 20, 24, 1, 0}, "slot 1 of the one barrier");

    // Two barriers: the second one found in ascending order is kept.
    ParGbl f = TableroNuevo();
    Pon(f, 1, 1, 30);
    Pon(f, 1, 2, 30);
    // The squares set the order, not the piece numbers: 10 is the first barrier and 30 the second,
    // although pieces 1 and 2 stand on 30.
    Pon(f, 1, 3, 10);
    Pon(f, 1, 4, 10);
    Pon(f, 3, 1, 12);
    Pon(f, 3, 2, 12);  // Rojo's barrier stops the pieces on 10
    Turno(f, 1, 4);
    EsperaEleccion(Filtra(f), {1, 30, 34, 1, 0}, "second barrier movable");
    Pon(f, 3, 1, 33);
    Pon(f, 3, 2, 33);  // now the pieces on 30 are stopped and those on 10 move
    EsperaEleccion(Filtra(f), {3, 10, 14, 1, 0}, "second barrier stopped: slot 1 of the first");
}

TEST(FiltraJugadas, SinMovimientoPasa) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 74);
    // The goal is 2 steps from 74, so 10 overshoots, and a count of 10 takes no piece out of
    // waiting.
    Turno(e, 1, 0, 10);
    EsperaEleccion(Filtra(e), {0, 0, 0, 0, 0}, "a bonus of 10 nobody can use");
}

TEST(FiltraJugadas, TodasLasMoviblesEnEspera) {
    ParGbl e = TableroNuevo();
    // With the exit forced the highest waiting piece leaves, as above; here it is optional, and of
    // pieces 3 and 4 the lower goes.
    e.Config.NormaCincoObligatorio = 2;
    Pon(e, 1, 1, 74);
    Pon(e, 1, 2, 76);
    Turno(e, 1, 5);
    EsperaEleccion(Filtra(e), {3, 0, 5, 1, 0}, "the lowest waiting piece leaves");
}

TEST(FiltraJugadas, UnaSolaMovible) {
    ParGbl e = TableroNuevo();
    e.Config.NormaSalida = 2;
    Pon(e, 1, 1, 30);
    Turno(e, 1, 3);
    EsperaEleccion(Filtra(e), {1, 30, 33, 1, 0}, "the only piece out");
}
