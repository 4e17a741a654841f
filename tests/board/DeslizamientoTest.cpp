/*
 * Checks how a piece's slide is cut into stretches and frames. A normal move gets one stretch per
 * step of its path, while a replay, a piece sent home and a move by hand get a single direct one.
 * Expected points come from the same 800 x 600 geometry that is handed to TramosDeslizamiento, so
 * nothing has to be painted.
 */
#include "board/Deslizamiento.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/Estado.h"

using namespace parchis;

namespace {

const Geometria G(800, 600);

// The slide holds how many pieces wait or are home, and PosicionCasilla counts its slots from 1,
// hence the + 1: with EnEspera 3 the piece stands in slot 4.
Posicion En(int casilla, const Deslizamiento& d) {
    return G.PosicionCasilla(casilla, d.Jugador, d.EnEspera + 1, d.EnMeta + 1);
}

bool Igual(Posicion a, Posicion b) { return a.PosX == b.PosX && a.PosY == b.PosY; }

// Every frame moves at most `paso` pixels along each axis from the one before.
void PasosAcotados(const TramoDeslizamiento& t, int paso) {
    // Starting from Inicio bounds the first frame's step as well.
    Posicion antes = t.Inicio;
    for (const Posicion& q : t.Puntos) {
        EXPECT_LE(std::abs(q.PosX - antes.PosX), paso);
        EXPECT_LE(std::abs(q.PosY - antes.PosY), paso);
        antes = q;
    }
}

}  // namespace

TEST(Deslizamiento, UnaJugadaRecorreSuCaminoCasillaACasilla) {
    const Deslizamiento d{1, 10, 13, false, false, 0, 0};
    const auto tramos = TramosDeslizamiento(G, d);
    ASSERT_EQ(tramos.size(), 3u);
    // From 10 to 13 the stretches are 10-11, 11-12 and 12-13, each starting where the last one
    // ended.
    for (int i = 0; i < 3; ++i) {
        const TramoDeslizamiento& t = tramos[static_cast<size_t>(i)];
        EXPECT_FALSE(t.Directo);
        EXPECT_TRUE(Igual(t.Inicio, En(10 + i, d))) << i;
        ASSERT_FALSE(t.Puntos.empty());
        EXPECT_TRUE(Igual(t.Puntos.back(), En(11 + i, d))) << i;
        PasosAcotados(t, 5);
    }
}

TEST(Deslizamiento, LaSalidaDeLaCajaVaALaCasillaDeSalida) {
    const Deslizamiento d{2, 0, 24, false, false, 3, 0};
    const auto tramos = TramosDeslizamiento(G, d);
    ASSERT_EQ(tramos.size(), 3u);
    EXPECT_TRUE(Igual(tramos[0].Inicio, En(0, d)));
    EXPECT_TRUE(Igual(tramos[0].Puntos.back(), En(CasillaSalida[2], d)));
    EXPECT_TRUE(Igual(tramos[1].Inicio, En(CasillaSalida[2], d)));
    EXPECT_TRUE(Igual(tramos[2].Puntos.back(), En(24, d)));
}

TEST(Deslizamiento, LoDirectoEsUnSoloTramo) {
    struct Caso {
        const char* Que;
        Deslizamiento D;
        // Largest step per axis, in pixels. The 2000 is wider than the board, so for the jump only
        // the frame count says anything.
        int Paso;
        size_t Fotogramas;  // 0: not fixed
    };
    const Caso casos[] = {
        {"a replay", {3, 40, 47, true, false, 0, 0}, 8, 0},
        {"a piece sent home", {4, 30, 0, false, false, 2, 0}, 8, 0},
        {"a move by hand: one jump", {1, 10, 50, false, true, 0, 0}, 2000, 1},
    };
    for (const Caso& c : casos) {
        const auto tramos = TramosDeslizamiento(G, c.D);
        ASSERT_EQ(tramos.size(), 1u) << c.Que;
        const TramoDeslizamiento& t = tramos[0];
        EXPECT_TRUE(t.Directo) << c.Que;
        EXPECT_TRUE(Igual(t.Inicio, En(c.D.Desde, c.D))) << c.Que;
        ASSERT_FALSE(t.Puntos.empty()) << c.Que;
        EXPECT_TRUE(Igual(t.Puntos.back(), En(c.D.Hasta, c.D))) << c.Que;
        PasosAcotados(t, c.Paso);
        if (c.Fotogramas) {
            EXPECT_EQ(t.Puntos.size(), c.Fotogramas) << c.Que;
        }
    }
}

TEST(Deslizamiento, UnDestinoFueraDelCaminoNoDaVueltasSinFin) {
    // Player 2 never walks player 1's home column.
    const auto tramos = TramosDeslizamiento(G, {2, 30, 70, false, false, 0, 0});
    // Square 70 lies in player 1's column, so stepping along player 2's path never meets it; the
    // walk has to end at this count instead.
    EXPECT_EQ(tramos.size(), static_cast<size_t>(PasosHastaMeta + 2));
}
