#include <gtest/gtest.h>

#include <numeric>

#include "core/PesosValor.h"
#include "core/ValorPosicion.h"
#include "tests/core/Fixture.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Amarillo: piece 1 alone on 10 with an Azul piece three squares behind it,
// pieces 2 and 3 a barrier on 30, piece 4 waiting. Azul's piece 2 on the
// safe square 12, a Rojo piece in its home column, a Verde piece seven
// squares behind Amarillo's, out of a die's reach, and four behind Azul's.
ParGbl Posicion() {
    ParGbl e = TableroNuevo();
    Pon(e, 1, 1, 10);
    Pon(e, 1, 2, 30);
    Pon(e, 1, 3, 30);
    Pon(e, 2, 1, 7);
    Pon(e, 2, 2, 12);
    Pon(e, 3, 1, 86);
    Pon(e, 4, 1, 3);
    Pon(e, 4, 2, CasillaMeta[4]);
    e.Config.NivelJugador = {0, 80, 50, 10, 100};
    return e;
}

}  // namespace

TEST(ValorPosicion, RasgosDeCadaJugador) {
    const ParGbl e = Posicion();
    const auto r = RasgosPosicion(e.Tablero, e.Config, 2, 1);
    struct Caso {
        int Jugador;
        RasgoValor Rasgo;
        double Valor;
    };
    const Caso casos[] = {
        {1, RasgoEnEspera, 1},      {1, RasgoTramo1, 1},        {1, RasgoTramo2, 2},
        {1, RasgoAmenazadas, 1},    {1, RasgoBarreras, 1},      {1, RasgoSeguras, 0},
        {1, RasgoFalta, (66 + 46 + 46 + 76) / 100.0},           {1, RasgoAvanceAmenazado, 5 / 71.0},
        {1, RasgoOrden3, 1},        {1, RasgoFuerte, 1},        {1, RasgoCorredor, 0},
        {2, RasgoAtaques, 1},       {2, RasgoAmenazadas, 1},    {2, RasgoSeguras, 1},
        {2, RasgoTramo4, 2},        {2, RasgoFalta, (18 + 13 + 76 + 76) / 100.0},
        {2, RasgoEnEspera, 2},      {2, RasgoOrden1, 0},        {2, RasgoOrden2, 0},
        {3, RasgoPasillo, 1},       {3, RasgoOrden1, 1},        {3, RasgoCorredor, 1},
        {4, RasgoAtaques, 1},       {4, RasgoEnMeta, 1},        {4, RasgoOrden2, 1},
        {4, RasgoTramo1, 1},        {4, RasgoFalta, (56 + 76 + 76) / 100.0},
    };
    for (const Caso& c : casos) EXPECT_DOUBLE_EQ(r[c.Jugador][c.Rasgo], c.Valor) << c.Jugador << " " << c.Rasgo;
    for (int p = 1; p <= NumJugadores; ++p)
        EXPECT_DOUBLE_EQ(r[p][RasgoFaltaCuadrado], r[p][RasgoFalta] * r[p][RasgoFalta]) << p;
}

TEST(ValorPosicion, ElOrdenSaltaALosInactivosYSigueElSentido) {
    ParGbl e = Posicion();
    e.Config.EstadoJugador[4] = Inactivo;
    auto r = RasgosPosicion(e.Tablero, e.Config, 2, 1);
    EXPECT_EQ(r[3][RasgoOrden1], 1);
    EXPECT_EQ(r[1][RasgoOrden2], 1);
    EXPECT_EQ(r[4], RasgosJugador{});
    r = RasgosPosicion(e.Tablero, e.Config, 2, -1);  // 2, 1, 3
    EXPECT_EQ(r[1][RasgoOrden1], 1);
    EXPECT_EQ(r[3][RasgoOrden2], 1);
}

// The player about to win is worth almost a whole game, the others share
// what is left, and a position turned round turns the values round.
TEST(ValorPosicion, UnaPartidaGanadaValeMasQueUnaPerdida) {
    const auto Casi = [](int ganador) {
        ParGbl e = TableroNuevo();
        for (int k = 1; k <= 3; ++k) Pon(e, ganador, k, CasillaMeta[ganador]);
        Pon(e, ganador, 4, CasillaMeta[ganador] - 2);
        for (int p = 1; p <= NumJugadores; ++p)
            if (p != ganador) Pon(e, p, 1, CasillaSalida[p]);
        e.Config.NivelJugador = {0, 80, 80, 80, 80};
        e.Turno.JugadorActual = 3;
        return e;
    };
    const ParGbl gana = Casi(1), pierde = Casi(2);
    double suma = 0;
    for (int p = 1; p <= NumJugadores; ++p) suma += ValorPosicion(gana, p);
    EXPECT_NEAR(suma, 1, 1e-12);
    EXPECT_GT(ValorPosicion(gana, 1), 0.9);
    EXPECT_LT(ValorPosicion(pierde, 1), 0.05);
    EXPECT_GT(ValorPosicion(gana, 1), ValorPosicion(pierde, 1) + 0.8);
    EXPECT_GT(ValorPosicion(pierde, 2), 0.9);

    // From the start every player is close to a quarter.
    ParGbl nueva = TableroNuevo();
    nueva.Config.NivelJugador = {0, 80, 80, 80, 80};
    for (int p = 1; p <= NumJugadores; ++p) EXPECT_NEAR(ValorPosicion(nueva, p), 0.25, 0.05) << p;
}

// More of the way made is worth more, other things equal (from one
// unsafe square to another, then into the home column).
TEST(ValorPosicion, AvanzarSubeElValor) {
    ParGbl e = TableroNuevo();
    e.Config.NivelJugador = {0, 80, 80, 80, 80};
    Pon(e, 1, 1, 20);
    double antes = ValorPosicion(e, 1);
    for (int s : {40, 60, 70, 74}) {
        Pon(e, 1, 1, s);
        const double v = ValorPosicion(e, 1);
        EXPECT_GT(v, antes) << s;
        antes = v;
    }
}

TEST(ValorPosicion, LosInactivosNoCuentan) {
    ParGbl e = Posicion();
    e.Config.EstadoJugador[2] = Inactivo;
    const auto v = ReparteVictorias(RasgosDe(e), e.Config, PesosValor);
    EXPECT_EQ(v[2], 0);
    EXPECT_NEAR(v[1] + v[3] + v[4], 1, 1e-12);
    EXPECT_GT(v[1], 0);
}

// The one who rolls is the first in the turn order.
TEST(ValorPosicion, ElQueTiraEsElPrimero) {
    ParGbl e = Posicion();
    e.Turno.JugadorActual = 4;
    const auto r = RasgosDe(e);
    EXPECT_EQ(r[1][RasgoOrden1], 1);
    EXPECT_EQ(r[2][RasgoOrden2], 1);
    EXPECT_EQ(r[3][RasgoOrden3], 1);
    EXPECT_EQ(r[4][RasgoOrden1] + r[4][RasgoOrden2] + r[4][RasgoOrden3], 0);
}
