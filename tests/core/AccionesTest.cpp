/*
 * Checks the functions that turn a player's input into changes of ParGbl: asking for the roll,
 * choosing a piece, playing the preselected one and moving a piece by hand. The tests set the wait
 * flags themselves instead of running the game loop, then read the return value, the flags and the
 * move fields. One wait accepts one answer, so a repeated request is refused until the flag is set
 * again.
 */
#include <gtest/gtest.h>

#include "core/Acciones.h"

using namespace parchis;

namespace {

// A person's roll wait for Azul with piece 1 on square 30 and piece 2 in the box.
ParGbl EsperandoTirada() {
    ParGbl e;
    VaciaTablero(e);
    e.PartidaEnCurso = true;
    e.JugadorActual = 2;
    e.EsperaDado = true;
    return e;
}

}  // namespace

TEST(Acciones, LaTiradaSoloSeTomaMientrasSeEsperaYSinModoDeMano) {
    ParGbl e = EsperandoTirada();
    e.ModoDesplazamiento = true;
    EXPECT_FALSE(PideTirada(e));
    EXPECT_TRUE(e.EsperaDado);
    e.ModoDesplazamiento = false;
    EXPECT_TRUE(PideTirada(e));
    EXPECT_FALSE(e.EsperaDado);
    EXPECT_FALSE(PideTirada(e)) << "nothing awaited any more";
}

TEST(Acciones, UnaFichaMovibleLlevaSuDestino) {
    ParGbl e = EsperandoTirada();
    e.EsperaDado = false;
    e.EsperaJugada = true;
    e.Cuenta = 4;
    // Piece 2 stays at 0, the box. Piece 1 goes 30 + 4 = 34, while piece 2 lands on its exit
    // square whatever the count.
    e.PosicionFicha[2][1] = 30;
    // Index 0 is unused; pieces 1 and 2 may move.
    e.Elegida.FichaMovible = {false, true, true, false, false};
    EXPECT_FALSE(JuegaFicha(e, 3)) << "piece 3 may not move";
    EXPECT_TRUE(e.EsperaJugada);
    EXPECT_TRUE(JuegaFicha(e, 2)) << "from the box";
    EXPECT_EQ(e.CasillaOrigen, 0);
    EXPECT_EQ(e.CasillaDestino, CasillaSalida[2]);
    e.EsperaJugada = true;
    EXPECT_TRUE(JuegaFicha(e, 1));
    EXPECT_EQ(e.FichaJugada, 1);
    EXPECT_EQ(e.CasillaOrigen, 30);
    EXPECT_EQ(e.CasillaDestino, 34);
    EXPECT_FALSE(JuegaFicha(e, 1)) << "the wait is over";
}

TEST(Acciones, LaTeclaJuegaLaElegida) {
    ParGbl e;
    e.EsperaJugada = true;
    e.Elegida.Ficha = 3, e.Elegida.Origen = 12, e.Elegida.Destino = 17;
    EXPECT_TRUE(JuegaElegida(e));
    EXPECT_EQ(e.FichaJugada, 3);
    EXPECT_EQ(e.CasillaOrigen, 12);
    EXPECT_EQ(e.CasillaDestino, 17);
    EXPECT_FALSE(e.EsperaJugada);
}

TEST(Acciones, DesplazamientoDeMano) {
    ParGbl e = EsperandoTirada();
    EXPECT_FALSE(LevantaFicha(e, 3, 1, 0)) << "only in the mode";
    EXPECT_TRUE(CambiaModoDesplazamiento(e));
    EXPECT_TRUE(e.ModoDesplazamiento);
    // The turn holder is saved here because lifting a piece overwrites JugadorActual with that
    // piece's owner.
    EXPECT_EQ(e.JugadorDesplazado, 2);
    EXPECT_TRUE(LevantaFicha(e, 3, 1, 0));
    EXPECT_EQ(e.JugadorActual, 3);
    EXPECT_TRUE(e.DesplazamientoManual);
    EXPECT_FALSE(e.ModoDesplazamiento);
    EXPECT_FALSE(SueltaFicha(e, 0)) << "its own square is refused";
    // A refused drop falls back to the mode with no piece held, and the roll is still awaited.
    EXPECT_TRUE(e.ModoDesplazamiento);
    EXPECT_FALSE(e.DesplazamientoManual);
    EXPECT_TRUE(e.EsperaDado);
    // The toggle gives Azul the turn back even after Rojo's piece was held.
    EXPECT_TRUE(CambiaModoDesplazamiento(e));
    EXPECT_EQ(e.JugadorActual, 2);
    EXPECT_FALSE(e.ModoDesplazamiento);
    // Lifted again and dropped: the roll wait ends with the destination set.
    CambiaModoDesplazamiento(e);
    LevantaFicha(e, 3, 1, 0);
    EXPECT_TRUE(SueltaFicha(e, 44));
    EXPECT_EQ(e.CasillaDestino, 44);
    EXPECT_FALSE(e.EsperaDado);
}
