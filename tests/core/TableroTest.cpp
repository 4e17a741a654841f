/*
 * Checks the board geometry that the rules stand on, and the random generator. Squares 1 to 68 are
 * the shared track, and each player leaves it at an own entry square for a home column of eight
 * squares ending in the goal. Avanza walks that path and Recorrido counts the steps already made
 * on it, so one test checks Recorrido against repeated calls of Avanza.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/Aleatorio.h"
#include "core/Estado.h"

using namespace parchis;

struct CasoAvanza {
    int casilla, cuenta, jugador, esperado;
};

// Azul shows the turns of the path: 68 wraps to 1, and 17 goes to 77. A count of 0 or below leaves
// the square as it is. The goal does not stop the walk: Verde from 50 by 40 takes one step to 51,
// one to 93 and 38 more to 131, so callers must check the goal themselves.
TEST(Avanza, CasosDelRecorrido) {
    const CasoAvanza casos[] = {
        {68, 1, 1, 69}, {68, 1, 2, 1},  {17, 1, 2, 77}, {34, 1, 3, 85}, {51, 1, 4, 93},
        {17, 1, 1, 18}, {76, 1, 1, 77}, {84, 1, 2, 85}, {0, 5, 1, 5},   {0, 5, 2, 5},
        {0, 5, 3, 5},   {0, 5, 4, 5},   {10, 0, 1, 10}, {10, -3, 2, 10}, {60, 20, 1, 80},
        {60, 20, 3, 12}, {50, 9, 4, 100}, {50, 40, 4, 131}, {100, 1, 4, 101}, {5, 71, 1, 76}, {22, 71, 2, 84},
        {39, 71, 3, 92}, {56, 71, 4, 100},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Avanza(c.casilla, c.cuenta, c.jugador), c.esperado)
            << "Avanza(" << c.casilla << ", " << c.cuenta << ", " << c.jugador << ")";
}

TEST(EsSeguro, SoloLasDoceCasillasSeguras) {
    const std::vector<int> seguras{5, 12, 17, 22, 29, 34, 39, 46, 51, 56, 63, 68};
    // The range takes in the waiting box, 0, and the home columns, 69 to 100, which are not safe
    // by this function.
    for (int s = -1; s <= 101; ++s) {
        const bool esperado = std::find(seguras.begin(), seguras.end(), s) != seguras.end();
        EXPECT_EQ(EsSeguro(s), esperado) << s;
    }
}

TEST(Recorrido, SalidaEntradaYMeta) {
    ParGbl e;
    VaciaTablero(e.Tablero);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(Recorrido(e.Tablero, p, 1), 0);
        e.Tablero.PosicionFicha[p][1] = CasillaSalida[p];
        EXPECT_EQ(Recorrido(e.Tablero, p, 1), 0);
        e.Tablero.PosicionFicha[p][1] = CasillaEntrada[p];
        EXPECT_EQ(Recorrido(e.Tablero, p, 1), 63);
        e.Tablero.PosicionFicha[p][1] = PrimeraCasillaPasillo[p];
        EXPECT_EQ(Recorrido(e.Tablero, p, 1), 64);
        e.Tablero.PosicionFicha[p][1] = CasillaMeta[p];
        EXPECT_EQ(Recorrido(e.Tablero, p, 1), 71);
    }
}

TEST(Recorrido, PosicionFueraDelCaminoNoCuelga) {
    ParGbl e;
    VaciaTablero(e.Tablero);
    e.Tablero.PosicionFicha[2][1] = 70;  // Amarillo's column: never on Azul's path
    EXPECT_EQ(Recorrido(e.Tablero, 2, 1), PasosHastaMeta);
}

// Every square for every player: the steps walked one by one from the exit
// square, 71 (where the walk stops) for a square off the path.
TEST(Recorrido, IgualQueContarLosPasos) {
    ParGbl e;
    VaciaTablero(e.Tablero);
    for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= NumCasillas; ++s) {
            int pasos = 0;
            for (int t = CasillaSalida[p]; t != s && pasos < PasosHastaMeta; t = Avanza(t, 1, p)) ++pasos;
            e.Tablero.PosicionFicha[p][1] = s;
            EXPECT_EQ(Recorrido(e.Tablero, p, 1), pasos) << "player " << p << " square " << s;
        }
}

TEST(Ajustes, ValoresDerivados) {
    ParGbl e;
    e.AplicaAjustes();
    EXPECT_EQ(e.Turno.CuentaSeisFuera, 12);
    EXPECT_EQ(e.Turno.PasoTurno, 1);
    e.Config.NormaSeisFuera = 1;
    e.Config.SentidoJuego = 1;
    e.AplicaAjustes();
    EXPECT_EQ(e.Turno.CuentaSeisFuera, 7);
    EXPECT_EQ(e.Turno.PasoTurno, -1);
}

// The game's generator draws exactly the standard MT19937-64 numbers, across
// several refills, for a few seeds (the recorded games depend on them).
TEST(Aleatorio, MismosNumerosQueElMt19937DeLaBiblioteca) {
    // Each seed draws 2000 numbers; the standard generator refills 312 at a time, so this reaches
    // into a seventh block.
    for (uint64_t semilla : {uint64_t{0}, uint64_t{1}, uint64_t{7}, uint64_t{5489}, ~uint64_t{0}}) {
        Mt19937_64 nuestro(semilla);
        std::mt19937_64 biblioteca(semilla);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(nuestro(), biblioteca()) << "seed " << semilla << " draw " << i;
    }
}
