/*
 * Tests the board checker and the test of each player's route. CompruebaInvariantes gives an empty
 * string for a consistent position, so the tests look at emptiness and leave the wording free. Pon
 * keeps counts, positions and slots in step; faults come from writing a field behind its back or
 * from placing a piece where it may not stand.
 */
#include <functional>

#include <gtest/gtest.h>

#include "core/Invariantes.h"
#include "tests/core/Fixture.h"

using namespace parchis;
using namespace parchis::prueba;

TEST(CompruebaInvariantes, DetectaCadaFallo) {
    struct Caso {
        const char* que;
        std::function<void(ParGbl&)> estropea;
    };
    // Each entry damages a board with an Amarillo and an Azul piece on square 30, in slots 1 and
    // 2. The gap case swaps slot 1 with the empty slot 3, so both codes stay but slot 1 is free.
    const Caso casos[] = {
        {"count of waiting pieces", [](ParGbl& e) { e.Tablero.FichasEnEspera[2] = 4; }},
        {"count of pieces at the goal", [](ParGbl& e) { e.Tablero.FichasEnMeta[1] = 1; }},
        {"piece missing from its square", [](ParGbl& e) { e.Tablero.Casilla[30][1] = 0; }},
        {"piece recorded twice", [](ParGbl& e) { e.Tablero.Casilla[31][1] = 11; }},
        {"code of no piece", [](ParGbl& e) { e.Tablero.Casilla[40][1] = 57; }},
        {"a gap in the slots", [](ParGbl& e) { std::swap(e.Tablero.Casilla[30][1], e.Tablero.Casilla[30][3]); }},
        {"a third piece", [](ParGbl& e) { Pon(e, 3, 1, 30); }},
        {"Azul before its exit square", [](ParGbl& e) { Pon(e, 2, 2, 19); }},
        {"Amarillo in Azul's column", [](ParGbl& e) { Pon(e, 1, 3, 80); }},
        {"a piece recorded on its goal square", [](ParGbl& e) { e.Tablero.Casilla[76][1] = 12; }},
    };
    for (const auto& c : casos) {
        ParGbl e = TableroNuevo();
        Pon(e, 1, 1, 30);
        Pon(e, 2, 1, 30);
        EXPECT_EQ(CompruebaInvariantes(e), "") << c.que;
        c.estropea(e);
        EXPECT_NE(CompruebaInvariantes(e), "") << c.que;
    }
}

TEST(CompruebaInvariantes, TerceraFichaPermitidaDuranteUnaCaptura) {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 30);
    Pon(e, 2, 1, 30);
    Pon(e, 3, 1, 30);
    EXPECT_NE(CompruebaInvariantes(e), "");
    EXPECT_EQ(CompruebaInvariantes(e, true), "");
}

TEST(EnCaminoDe, CadaJugadorSuRecorrido) {
    for (int p = 1; p <= 4; ++p) {
        int dentro = 0;
        for (int s = 0; s <= NumCasillas; ++s) dentro += EnCaminoDe(p, s);
        // For Amarillo, 5 to 68 gives 64 squares and 69 to 76 another 8; with box 0 the sum is 73.
        EXPECT_EQ(dentro, 1 + 72) << p;  // the box and 72 squares from exit to goal
        EXPECT_TRUE(EnCaminoDe(p, CasillaSalida[p]));
        EXPECT_TRUE(EnCaminoDe(p, CasillaMeta[p]));
    }
    EXPECT_FALSE(EnCaminoDe(1, 4));
    EXPECT_TRUE(EnCaminoDe(2, 1));
    EXPECT_FALSE(EnCaminoDe(2, 18));
    EXPECT_FALSE(EnCaminoDe(0, 0));
    EXPECT_FALSE(EnCaminoDe(1, 101));
}
