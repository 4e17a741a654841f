/*
 * Checks how movable pieces are scored and one is chosen. AnotaEleccion first lets the filter
 * settle the forced moves and scores the pieces only when a choice remains; a score is the sum of
 * eight terms, several of them switched on above a level of NivelJugador. Hand-worked positions
 * fix the values of squares, terms and choices. At the end Literal computes the same scores in a
 * plain way, and 5000 random positions must agree with it exactly, so a change of the formula has
 * to be made in both places.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

#include "core/Reglas.h"
#include "core/Valoracion.h"
#include "tests/core/Fixture.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

constexpr double Precision = 1e-5;

// Pieces to place: player, piece, square.
using Colocacion = std::vector<std::array<int, 3>>;

// The order of the steps matters. AplicaAjustes turns seisFuera into the count of a six, 7 for 1
// and 12 for 2, so it must follow the setting. The pieces go down in list order, and the first on
// a square takes slot 1. The level is set for the mover alone. A dado of 0 stands for a bonus
// count, with no throw.
ParGbl Posicion(const Colocacion& fichas, int jugador, int dado, int cuenta, int nivel, int seisFuera = 2) {
    ParGbl e = TableroNuevo();
    e.Config.NormaSeisFuera = seisFuera;
    e.AplicaAjustes();
    for (const auto& f : fichas) Pon(e, f[0], f[1], f[2]);
    Turno(e, jugador, dado, cuenta);
    e.Config.NivelJugador[jugador] = nivel;
    return e;
}

// Amarillo throws a 3: piece 1 on 10, piece 2 on 30, Azul's piece 1 on 13,
// Rojo's piece 1 on 7.
ParGbl EjemploUno(int nivel) {
    return Posicion({{1, 1, 10}, {1, 2, 30}, {2, 1, 13}, {3, 1, 7}}, 1, 3, 3, nivel);
}

// Amarillo throws a 5 with pieces on 20, 40 and 60 and piece 4 waiting; the
// five does not force the exit.
ParGbl EjemploDos(int nivel) {
    ParGbl e = Posicion({{1, 1, 20}, {1, 2, 40}, {1, 3, 60}}, 1, 5, 5, nivel);
    e.Config.NormaCincoObligatorio = 2;
    return e;
}

}  // namespace

// Azul's piece on 13 has walked 46 squares from 22 to 68 and 13 more, which makes the 59. The risk
// is worth 20 plus the progress of the piece that moves, taken from where it stands now: it is 5
// for square 10 and stays 5 when square 13 is examined, hence 25 both times.
TEST(EjemploUno, ValoresDeCadaCasilla) {
    const ParGbl e = EjemploUno(100);
    const ValorCasilla antes = EvaluaCasilla(e, 10, 1, 1);
    EXPECT_EQ(antes.Ataque, 79) << "the Azul piece 3 ahead: 20 + 59";
    EXPECT_EQ(antes.Riesgo, 25) << "the Rojo piece 3 behind: 20 + 5";
    const ValorCasilla despues = EvaluaCasilla(e, 13, 2, 1);
    EXPECT_EQ(despues.Ataque, 0);
    EXPECT_EQ(despues.Riesgo, 25) << "the same Rojo piece 6 behind, Rojo has pieces waiting";
}

// The same Rojo threat stands before and after, so it cancels and the difference is the lost
// attack, -79/447. Times 10 at full level this gives -1.76734. Progress is 5/210, and with the
// capture the total is -1.76734 + 0.02381 + 4.75806, about 3.0145.
TEST(EjemploUno, TerminosANivelCien) {
    const ParGbl e = EjemploUno(100);
    const TerminosValoracion t = ValoraFicha(e, 1);
    EXPECT_EQ(t.Origen, 10);
    EXPECT_EQ(t.Destino, 13);
    EXPECT_NEAR(t.Evaluacion[3], -79.0 / 447, 1e-12);
    EXPECT_NEAR(t.Tactico, -1.76734, Precision);
    EXPECT_NEAR(t.Avance, 0.02381, Precision);
    EXPECT_NEAR(t.Captura, 4.75806, Precision) << "59/62 x 5: piece 1 itself could move 20";
    EXPECT_NEAR(t.Valoracion, 3.01454, Precision);
}

struct CasoEjemplo {
    int nivel;
    double valoracion1, valoracion2;
    int elegida, destino;
};

// The capture term needs a level above 70. At 70 piece 1 loses it and keeps 70% of its tactical
// loss, -1.23714 + 0.02381 = -1.21333, so piece 2 wins with its progress alone, 25/210. At level 0
// the tactical part vanishes and the more advanced piece wins.
TEST(EjemploUno, EleccionEnCadaNivel) {
    const CasoEjemplo casos[] = {
        {100, 3.01454, 0.11905, 1, 13},
        {70, -1.21333, 0.11905, 2, 33},
        {0, 0.02381, 0.11905, 2, 33},
    };
    for (const auto& c : casos) {
        ParGbl e = EjemploUno(c.nivel);
        AnotaEleccion(e);
        ASSERT_TRUE(e.Turno.Elegida.Valorada) << c.nivel;
        EXPECT_EQ(e.Turno.Elegida.NumJugadasPosibles, 2);
        EXPECT_NEAR(e.Turno.Elegida.Valoracion[1], c.valoracion1, Precision) << c.nivel;
        EXPECT_NEAR(e.Turno.Elegida.Valoracion[2], c.valoracion2, Precision) << c.nivel;
        EXPECT_EQ(e.Turno.Elegida.Valoracion[3], -999) << "waiting piece cannot move a 3";
        EXPECT_EQ(e.Turno.Elegida.Valoracion[4], -999);
        EXPECT_EQ(e.Turno.Elegida.Ficha, c.elegida) << c.nivel;
        EXPECT_EQ(e.Turno.Elegida.Origen, c.elegida == 1 ? 10 : 30);
        EXPECT_EQ(e.Turno.Elegida.Destino, c.destino);
    }
}

// The exit term needs a level above 60. At 61 piece 4 gets 0.12 for the safe square plus 0.75 for
// leaving, which beats the 55/210 = 0.26190 of piece 3; at 60 it keeps the 0.12 and piece 3 wins.
TEST(EjemploDos, EleccionEnCadaNivel) {
    struct Caso {
        int nivel;
        double valoraciones[5];
        int elegida, origen, destino;
    };
    const Caso casos[] = {
        {61, {0, 0.07143, 0.16667, 0.26190, 0.87}, 4, 0, 5},
        {60, {0, 0.07143, 0.16667, 0.26190, 0.12}, 3, 60, 65},
    };
    for (const auto& c : casos) {
        ParGbl e = EjemploDos(c.nivel);
        AnotaEleccion(e);
        ASSERT_TRUE(e.Turno.Elegida.Valorada) << c.nivel;
        EXPECT_EQ(e.Turno.Elegida.NumJugadasPosibles, 4);
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(e.Turno.Elegida.Valoracion[k], c.valoraciones[k], Precision) << c.nivel << " " << k;
        EXPECT_EQ(e.Turno.Elegida.Ficha, c.elegida) << c.nivel;
        EXPECT_EQ(e.Turno.Elegida.Origen, c.origen);
        EXPECT_EQ(e.Turno.Elegida.Destino, c.destino);
    }
}

TEST(EjemploDos, TerminosDeLaSalida) {
    const TerminosValoracion t = ValoraFicha(EjemploDos(61), 4);
    EXPECT_EQ(t.Destino, 5);
    EXPECT_NEAR(t.LlegaSeguro, 0.12, 1e-12) << "the exit square is safe";
    EXPECT_NEAR(t.Salida, 0.75, 1e-12) << "0.25, and 0.5 more for the last waiting piece";
    EXPECT_EQ(t.Avance, 0);
    EXPECT_EQ(t.Tactico, 0);
}

// ---------------------------------------------------------------------------
// Attack and threat values of one square.

struct CasoCasilla {
    // One call of EvaluaCasilla. Modo 1 reads the square as it is before the move and modo 2 as
    // the place of arrival, while the board still shows the piece on its old square.
    const char* que;
    Colocacion fichas;
    int jugador, seisFuera, casilla, modo, ficha;
    int ataque, riesgo;
};

TEST(EvaluaCasilla, AtaqueHaciaDelante) {
    // Amarillo's piece 1 on 30 (progress 25); the values of the targets are
    // 20 + their progress. With no piece waiting Amarillo's other pieces are
    // in its home column, out of the way.
    const Colocacion enPasillo{{1, 2, 69}, {1, 3, 70}, {1, 4, 71}};
    auto mas = [](Colocacion a, const Colocacion& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The Azul piece on 33 is 11 steps past its exit, 22, so it is worth 31. Rojo on 33 has made
    // 29 + 33 = 62 steps from 39 and gives 82. With seisFuera 1 a second Azul piece lies 12 ahead
    // and must add nothing. Azul on 14 leaves the track at 17, so Rojo on 16 counts with 20 + 45
    // and Rojo on 18 is out of reach.
    const CasoCasilla casos[] = {
        {"Azul 3 ahead", {{1, 1, 30}, {2, 1, 33}}, 1, 2, 30, 1, 1, 31, 0},
        {"Azul 6 ahead, pieces waiting", {{1, 1, 30}, {2, 1, 36}}, 1, 2, 30, 1, 1, 34, 0},
        {"Azul 6 ahead, none waiting: the six counts 12", mas({{1, 1, 30}, {2, 1, 36}}, enPasillo), 1, 2, 30, 1, 1, 0, 0},
        {"Azul 12 ahead, none waiting", mas({{1, 1, 30}, {2, 1, 42}}, enPasillo), 1, 2, 30, 1, 1, 40, 0},
        {"Azul 12 ahead, pieces waiting", {{1, 1, 30}, {2, 1, 42}}, 1, 2, 30, 1, 1, 0, 0},
        {"Azul 7 ahead, six counts 7", mas({{1, 1, 30}, {2, 1, 37}, {2, 2, 42}}, enPasillo), 1, 1, 30, 1, 1, 35, 0},
        {"Azul 7 ahead, pieces waiting", {{1, 1, 30}, {2, 1, 37}}, 1, 1, 30, 1, 1, 0, 0},
        {"Azul on a safe square", {{1, 1, 30}, {2, 1, 34}}, 1, 2, 30, 1, 1, 0, 0},
        {"Rojo barrier in the way", {{1, 1, 30}, {2, 1, 33}, {3, 1, 32}, {3, 2, 32}}, 1, 2, 30, 1, 1, 0, 0},
        {"own piece ahead", {{1, 1, 30}, {1, 2, 33}}, 1, 2, 30, 1, 1, 0, 0},
        {"two targets", {{1, 1, 30}, {2, 1, 31}, {3, 1, 33}}, 1, 2, 30, 1, 1, 29 + 82, 0},
        {"target past the turn into the home column", {{2, 1, 14}, {3, 1, 18}, {3, 2, 16}}, 2, 2, 14, 1, 1, 65, 0},
        {"7 ahead is not probed while the six counts 6", {{1, 1, 30}, {2, 1, 37}}, 1, 2, 30, 1, 1, 0, 0},
    };
    for (const auto& c : casos) {
        const ParGbl e = Posicion(c.fichas, c.jugador, 1, 1, 100, c.seisFuera);
        const ValorCasilla v = EvaluaCasilla(e, c.casilla, c.modo, c.ficha);
        EXPECT_EQ(v.Ataque, c.ataque) << c.que;
        EXPECT_EQ(v.Riesgo, c.riesgo) << c.que;
    }
}

TEST(EvaluaCasilla, AmenazaDesdeAtras) {
    // Amarillo's piece 1 on 30 (progress 25): each threat is worth 20 + 25.
    // Rojo with no piece waiting keeps its other pieces in its home column.
    const Colocacion rojoEnPasillo{{3, 2, 86}, {3, 3, 87}, {3, 4, 88}};
    auto mas = [](Colocacion a, const Colocacion& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // A barrier ends the look backwards, but its own pieces are counted first: the two Verde
    // pieces give 2 x 45 = 90 and Rojo behind them nothing. Behind square 1 the search goes on at
    // 68, so from 3 the square four back is 67, and Azul's progress of 49 gives 69. In mode 2 the
    // value keeps the progress of 27, so it is 20 + 22 = 42.
    const CasoCasilla casos[] = {
        {"Azul 4 behind", {{1, 1, 30}, {2, 1, 26}}, 1, 2, 30, 1, 1, 0, 45},
        {"Rojo 6 behind, pieces waiting", {{1, 1, 30}, {3, 1, 24}}, 1, 2, 30, 1, 1, 0, 45},
        {"Rojo 6 behind, none waiting", mas({{1, 1, 30}, {3, 1, 24}}, rojoEnPasillo), 1, 2, 30, 1, 1, 0, 0},
        {"Rojo 12 behind, none waiting", mas({{1, 1, 30}, {3, 1, 18}}, rojoEnPasillo), 1, 2, 30, 1, 1, 0, 45},
        {"Rojo 12 behind, pieces waiting", {{1, 1, 30}, {3, 1, 18}}, 1, 2, 30, 1, 1, 0, 0},
        {"Rojo 7 behind, six counts 7, none waiting", mas({{1, 1, 30}, {3, 1, 23}}, rojoEnPasillo), 1, 1, 30, 1, 1, 0, 45},
        {"Rojo 7 behind, six counts 7, pieces waiting", {{1, 1, 30}, {3, 1, 23}}, 1, 1, 30, 1, 1, 0, 0},
        {"Rojo 8 behind never threatens", mas({{1, 1, 30}, {3, 1, 22}}, rojoEnPasillo), 1, 2, 30, 1, 1, 0, 0},
        {"Verde barrier 3 behind: its pieces count, Rojo behind it does not",
         {{1, 1, 30}, {3, 1, 24}, {4, 1, 27}, {4, 2, 27}}, 1, 2, 30, 1, 1, 0, 90},
        {"own barrier between", {{1, 1, 30}, {3, 1, 24}, {1, 2, 27}, {1, 3, 27}}, 1, 2, 30, 1, 1, 0, 0},
        {"two colours sharing a safe square behind", {{1, 1, 30}, {3, 1, 29}, {4, 1, 29}}, 1, 2, 30, 1, 1, 0, 90},
        {"safe square", {{1, 1, 29}, {2, 1, 26}}, 1, 2, 29, 1, 1, 0, 0},
        {"own barrier on the square", {{1, 1, 30}, {1, 2, 30}, {2, 1, 26}}, 1, 2, 30, 1, 1, 0, 0},
        {"Azul turns into its column before reaching the square", {{1, 1, 20}, {2, 1, 16}}, 1, 2, 20, 1, 1, 0, 0},
        {"behind square 1: Rojo wraps round", {{2, 1, 3}, {3, 1, 67}}, 2, 2, 3, 1, 1, 0, 69},
        {"behind square 1: Amarillo turns into its column", {{2, 1, 3}, {1, 1, 67}}, 2, 2, 3, 1, 1, 0, 0},
        // Modo 2: the mover on 27 (progress 22) looks at 30.
        {"joining an own piece: no threat", {{1, 1, 27}, {1, 2, 30}, {3, 1, 26}}, 1, 2, 30, 2, 1, 0, 0},
        {"the same square before the move counts", {{1, 1, 27}, {1, 2, 30}, {3, 1, 26}}, 1, 2, 30, 1, 1, 0, 42},
        {"landing on a capture: threatened there", {{1, 1, 27}, {2, 1, 30}, {3, 1, 26}}, 1, 2, 30, 2, 1, 0, 42},
    };
    for (const auto& c : casos) {
        const ParGbl e = Posicion(c.fichas, c.jugador, 1, 1, 100, c.seisFuera);
        const ValorCasilla v = EvaluaCasilla(e, c.casilla, c.modo, c.ficha);
        EXPECT_EQ(v.Ataque, c.ataque) << c.que;
        EXPECT_EQ(v.Riesgo, c.riesgo) << c.que;
    }
}

TEST(EvaluaCasilla, FueraDelRecorridoComunNoValeNada) {
    const CasoCasilla casos[] = {
        {"waiting box", {{2, 1, 3}, {2, 2, 8}}, 1, 2, 0, 1, 1, 0, 0},
        {"entry square", {{2, 1, 17}, {3, 1, 15}, {3, 2, 60}}, 2, 2, 17, 1, 1, 0, 0},
        {"home column", {{1, 1, 70}, {2, 1, 66}}, 1, 2, 70, 1, 1, 0, 0},
        {"goal", {{1, 1, 76}}, 1, 2, 76, 2, 1, 0, 0},
    };
    for (const auto& c : casos) {
        const ParGbl e = Posicion(c.fichas, c.jugador, 1, 1, 100, c.seisFuera);
        const ValorCasilla v = EvaluaCasilla(e, c.casilla, c.modo, c.ficha);
        EXPECT_EQ(v.Ataque, 0) << c.que;
        EXPECT_EQ(v.Riesgo, 0) << c.que;
    }
}

// ---------------------------------------------------------------------------
// Each term at and around its threshold.

struct CasoTermino {
    const char* que;
    Colocacion fichas;
    int jugador, cuenta, nivel, ficha;
    double TerminosValoracion::*termino;
    double esperado;
};

TEST(Terminos, CadaUnoEnSuUmbral) {
    using T = TerminosValoracion;
    // These three boards set the factor of the capture term, 5 if some piece could use the bonus
    // of 20 and 2 if none can. In the first, piece 1 itself could go from 10 to 30. Rojo's barrier
    // on 20 stops that in the second. In the third piece 2 is free to go from 40 to 60.
    const Colocacion captura{{1, 1, 10}, {2, 1, 13}};
    const Colocacion capturaSinPremio{{1, 1, 10}, {2, 1, 13}, {3, 1, 20}, {3, 2, 20}};
    const Colocacion capturaPremioDeOtra{{1, 1, 10}, {1, 2, 40}, {2, 1, 13}, {3, 1, 20}, {3, 2, 20}};
    // The levels are strict limits, so a term is absent at the limit and present one above it. The
    // column limits hang on the goal: for Amarillo, with 76, the deep part starts at 71 and the
    // column at 69; for Azul, with 84, at 79 and 77. Azul on 68 with 20 ends on 79, in its column,
    // but gets nothing, because entering is recognised by an origin numerically below the entry
    // square, 17. An exit onto a full square with a foreign piece adds 0.1 to the 0.25.
    const CasoTermino casos[] = {
        {"progress", {{2, 1, 13}}, 2, 1, 0, 1, &T::Avance, 59.0 / 210},
        {"progress on the exit square", {{1, 1, 5}}, 1, 1, 0, 1, &T::Avance, 0},
        {"tactical scales with the level", {{1, 1, 10}, {1, 2, 30}, {2, 1, 13}, {3, 1, 7}}, 1, 3, 50, 1, &T::Tactico,
         -0.88367},
        {"tactical at level 0", {{1, 1, 10}, {1, 2, 30}, {2, 1, 13}, {3, 1, 7}}, 1, 3, 0, 1, &T::Tactico, 0},

        {"capture at 71", captura, 1, 3, 71, 1, &T::Captura, 59.0 / 62 * 5},
        {"capture at 70", captura, 1, 3, 70, 1, &T::Captura, 0},
        {"capture, no piece could move 20", capturaSinPremio, 1, 3, 100, 1, &T::Captura, 59.0 / 62 * 2},
        {"capture, another piece could move 20", capturaPremioDeOtra, 1, 3, 100, 1, &T::Captura, 59.0 / 62 * 5},
        {"sharing a safe square is no capture", {{1, 1, 10}, {2, 1, 12}}, 1, 2, 100, 1, &T::Captura, 0},

        {"goal at 61", {{1, 1, 73}, {1, 2, 30}}, 1, 3, 61, 1, &T::Llegada, 1.0},
        {"goal at 60", {{1, 1, 73}, {1, 2, 30}}, 1, 3, 60, 1, &T::Llegada, 0},
        {"goal, no other piece could move 10", {{1, 1, 73}}, 1, 3, 100, 1, &T::Llegada, 0},
        {"goal, the other piece is home already", {{1, 1, 73}, {1, 2, 76}}, 1, 3, 100, 1, &T::Llegada, 0},
        {"goal, other piece blocked by a barrier", {{1, 1, 73}, {1, 2, 30}, {2, 1, 35}, {2, 2, 35}}, 1, 3, 100, 1,
         &T::Llegada, 0},

        {"deep column at 81", {{1, 1, 71}}, 1, 1, 81, 1, &T::Pasillo, -0.35},
        {"deep column at 80", {{1, 1, 71}}, 1, 1, 80, 1, &T::Pasillo, 0},
        {"sixth square before the goal", {{1, 1, 70}}, 1, 1, 100, 1, &T::Pasillo, 0},
        {"deep column, Azul", {{2, 1, 79}}, 2, 1, 81, 1, &T::Pasillo, -0.35},

        {"leaving a safe square at 41", {{1, 1, 12}}, 1, 3, 41, 1, &T::DejaSeguro, -0.12},
        {"leaving a safe square at 40", {{1, 1, 12}}, 1, 3, 40, 1, &T::DejaSeguro, 0},
        {"leaving the home column", {{1, 1, 69}}, 1, 1, 41, 1, &T::DejaSeguro, -0.12},
        {"leaving Azul's home column", {{2, 1, 77}}, 2, 1, 41, 1, &T::DejaSeguro, -0.12},
        {"leaving an unsafe square", {{1, 1, 13}}, 1, 3, 100, 1, &T::DejaSeguro, 0},

        {"reaching a safe square at 21", {{1, 1, 10}}, 1, 2, 21, 1, &T::LlegaSeguro, 0.12},
        {"reaching a safe square at 20", {{1, 1, 10}}, 1, 2, 20, 1, &T::LlegaSeguro, 0},
        {"entering the home column", {{1, 1, 66}}, 1, 4, 21, 1, &T::LlegaSeguro, 0.12},
        {"Azul entering its home column", {{2, 1, 15}}, 2, 4, 21, 1, &T::LlegaSeguro, 0.12},
        {"Azul from 68 with 20: origin above its entry square", {{2, 1, 68}}, 2, 20, 100, 1, &T::LlegaSeguro, 0},
        {"moving inside the home column", {{1, 1, 69}}, 1, 2, 100, 1, &T::LlegaSeguro, 0},
        {"reaching an unsafe square", {{1, 1, 10}}, 1, 3, 100, 1, &T::LlegaSeguro, 0},

        {"exit at 61", {{1, 1, 30}, {1, 2, 40}}, 1, 5, 61, 4, &T::Salida, 0.25},
        {"exit at 60", {{1, 1, 30}, {1, 2, 40}}, 1, 5, 60, 4, &T::Salida, 0},
        {"exit of the last waiting piece", {{1, 1, 30}, {1, 2, 40}, {1, 3, 50}}, 1, 5, 61, 4, &T::Salida, 0.75},
        {"exit capturing between two colours", {{1, 1, 30}, {1, 2, 40}, {2, 1, 5}, {3, 1, 5}}, 1, 5, 61, 4,
         &T::Salida, 0.35},
        {"exit capturing beside an own piece", {{1, 1, 5}, {1, 2, 40}, {2, 1, 5}}, 1, 5, 61, 4, &T::Salida, 0.35},
        {"exit beside one foreign piece", {{1, 1, 30}, {1, 2, 40}, {2, 1, 5}}, 1, 5, 61, 4, &T::Salida, 0.25},
        {"a five for a piece on the board", {{1, 1, 30}, {1, 2, 40}}, 1, 5, 100, 1, &T::Salida, 0},
    };
    for (const auto& c : casos) {
        // Counts above 6 are bonuses and have no throw behind them, so the die is 0.
        const ParGbl e = Posicion(c.fichas, c.jugador, c.cuenta > 6 ? 0 : c.cuenta, c.cuenta, c.nivel);
        const TerminosValoracion t = ValoraFicha(e, c.ficha);
        EXPECT_NEAR(t.*c.termino, c.esperado, Precision) << c.que;
        // Whatever term a case is about, the total must be the plain sum of the eight, so a term
        // left out of it, or a ninth added, shows up here.
        const double suma = t.Tactico + t.Avance + t.Captura + t.Llegada + t.Pasillo + t.DejaSeguro + t.LlegaSeguro +
                            t.Salida;
        EXPECT_NEAR(t.Valoracion, suma, 1e-12) << c.que;
    }
}

TEST(Terminos, SinRivalesSoloCuentanLosFijos) {
    // Nothing to attack or fear: the score is progress plus the fixed terms.
    struct Caso {
        Colocacion fichas;
        int cuenta, nivel, ficha;
        double esperado;
    };
    // The last case joins four terms: 68/210 for progress, 1.0 for the goal because piece 2 could
    // move the bonus of 10, and both deductions, since 73 is in the deep part and in the column.
    // At level 80 the 0.35 is off and the 0.12 stays.
    const Caso casos[] = {
        {{{1, 1, 12}}, 3, 100, 1, 7.0 / 210 - 0.12},        // leaves safety
        {{{1, 1, 10}}, 2, 100, 1, 5.0 / 210 + 0.12},        // reaches safety
        {{{1, 1, 71}}, 1, 100, 1, 66.0 / 210 - 0.35 - 0.12},  // deep column, in the column
        {{{1, 1, 71}}, 1, 80, 1, 66.0 / 210 - 0.12},
        {{{1, 1, 73}, {1, 2, 30}}, 3, 100, 1, 68.0 / 210 + 1.0 - 0.35 - 0.12},
    };
    for (const auto& c : casos) {
        const ParGbl e = Posicion(c.fichas, 1, c.cuenta, c.cuenta, c.nivel);
        EXPECT_NEAR(ValoraFicha(e, c.ficha).Valoracion, c.esperado, 1e-12) << c.esperado;
    }
}

// ---------------------------------------------------------------------------
// The choice.

TEST(Eleccion, NivelCeroEligeLaMasAdelantada) {
    ParGbl e = Posicion({{1, 1, 50}, {1, 2, 20}, {1, 3, 30}}, 1, 4, 4, 0);
    AnotaEleccion(e);
    ASSERT_TRUE(e.Turno.Elegida.Valorada);
    EXPECT_EQ(e.Turno.Elegida.Ficha, 1);
    EXPECT_EQ(e.Turno.Elegida.Origen, 50);
    EXPECT_EQ(e.Turno.Elegida.Destino, 54);
}

TEST(Eleccion, EmpateParaLaFichaMenor) {
    // Pieces 3 and 4 form a barrier on 40 with piece 4 in slot 1: they tie,
    // and the lower number wins whatever the slot; at level 100 too, since
    // nothing else is on the board.
    for (int nivel : {0, 100}) {
        ParGbl e = Posicion({{1, 1, 10}, {1, 2, 20}, {1, 4, 40}, {1, 3, 40}}, 1, 3, 3, nivel);
        // A square holds ten times the player plus the piece, so 14 is Amarillo's piece 4, first
        // in the list and so in slot 1. Without this the test would not tell slot order from piece
        // order.
        ASSERT_EQ(e.Tablero.Casilla[40][1], 14);
        AnotaEleccion(e);
        ASSERT_TRUE(e.Turno.Elegida.Valorada);
        EXPECT_EQ(e.Turno.Elegida.Valoracion[3], e.Turno.Elegida.Valoracion[4]) << nivel;
        EXPECT_GT(e.Turno.Elegida.Valoracion[3], e.Turno.Elegida.Valoracion[2]) << nivel;
        EXPECT_EQ(e.Turno.Elegida.Ficha, 3) << nivel;
        EXPECT_EQ(e.Turno.Elegida.Destino, 43) << nivel;
    }
}

TEST(Eleccion, ElFiltroDecideSinValorar) {
    // One movable piece: the filter settles it and the scores are not made.
    ParGbl e = Posicion({{1, 1, 10}}, 1, 3, 3, 100);
    // Set to true beforehand, so the check below proves that AnotaEleccion clears it when the
    // filter has decided.
    e.Turno.Elegida.Valorada = true;
    AnotaEleccion(e);
    EXPECT_FALSE(e.Turno.Elegida.Valorada);
    EXPECT_EQ(e.Turno.Elegida.Ficha, 1);
    EXPECT_EQ(e.Turno.Elegida.Destino, 13);
}

TEST(Eleccion, DeterministaYSinTocarElTablero) {
    ParGbl e = EjemploUno(100);
    const auto casilla = e.Tablero.Casilla;
    const auto posicion = e.Tablero.PosicionFicha;
    const auto espera = e.Tablero.FichasEnEspera;
    const auto meta = e.Tablero.FichasEnMeta;
    AnotaEleccion(e);
    const auto valoraciones = e.Turno.Elegida.Valoracion;
    const int elegida = e.Turno.Elegida.Ficha;
    EXPECT_EQ(e.Tablero.Casilla, casilla);
    EXPECT_EQ(e.Tablero.PosicionFicha, posicion);
    EXPECT_EQ(e.Tablero.FichasEnEspera, espera);
    EXPECT_EQ(e.Tablero.FichasEnMeta, meta);

    // Leftovers of an earlier call change nothing.
    e.Turno.Elegida.Valoracion = {0, 7, 7, 7, 7};
    e.Turno.Elegida.Ficha = 4;
    e.Turno.Elegida.Origen = e.Turno.Elegida.Destino = 99;
    for (int vez = 0; vez < 3; ++vez) {
        AnotaEleccion(e);
        EXPECT_EQ(e.Turno.Elegida.Valoracion, valoraciones);
        EXPECT_EQ(e.Turno.Elegida.Ficha, elegida);
        EXPECT_EQ(e.Turno.Elegida.Destino, 13);
    }
    ParGbl copia = EjemploUno(100);
    AnotaEleccion(copia);
    EXPECT_EQ(copia.Turno.Elegida.Valoracion, valoraciones);
}

// ---------------------------------------------------------------------------
// The scoring read step by step with the plain board helpers, to check on
// many positions that the fast implementation gives the very same doubles.

namespace {

// Works out the scores for player J with no shortcuts. It keeps a reference to the position, which
// must outlive it. Results are kept by mode, 1 before and 2 after the move, and by piece; index 0
// is unused in both. Valora calls Evalua itself, so no earlier call is needed. The order of its
// additions matters, because the doubles are later compared for equality.
struct Literal {
    const ParGbl& e;
    int J;
    int Ataque[3][5]{};
    int Riesgo[3][5]{};

    void Evalua(int s, int m, int k) {
        Ataque[m][k] = 0;
        Riesgo[m][k] = 0;
        // No value in the box, in the home column, which begins 7 before the goal, and on the
        // entry square, whose next step is already in the column. For Amarillo that is from 69 on,
        // and 68.
        if (s == 0 || s >= CasillaMeta[J] - 7 || s == CasillaEntrada[J]) return;
        for (int d = 1; d <= 6; ++d) {
            int n = d;
            // With no piece waiting a six is counted as 7 or 12, so the square 6 ahead is not
            // looked at.
            if (d == 6 && e.Tablero.FichasEnEspera[J] == 0) n = e.Turno.CuentaSeisFuera;
            if (PuedeMoverLlano(e, J, n, s)) {
                const int t = Avanza(s, n, J);
                const int c = e.Tablero.Casilla[t][1];
                if (c != 0 && c / 10 != J && !EsSeguro(t)) Ataque[m][k] += 20 + Recorrido(e.Tablero, c / 10, c % 10);
            }
        }
        // Nothing can capture on a safe square or a full one. In mode 2 a piece of the player's
        // own already there will form a pair with the mover, which the board does not show on s
        // yet.
        if (EsSeguro(s) || e.Tablero.Casilla[s][2] != 0 || (m == 2 && EsDe(e.Tablero, s, 1, J))) return;
        // Counted from the piece's present square in both modes, not from s.
        const int valor = Recorrido(e.Tablero, J, k);
        // Every distance is walked until a barrier, though those from 7 on count only when they
        // equal the count of a six; the others still matter because a barrier on them hides what
        // is behind.
        for (int d = 1; d <= 12; ++d) {
            int t = s - d;
            if (t < 1) t += 68;
            if (d <= 6 || d == e.Turno.CuentaSeisFuera)
                for (int slot = 1; slot <= 2; ++slot) {
                    const int c = e.Tablero.Casilla[t][slot];
                    if (c == 0 || c / 10 == J) continue;
                    const int a = c / 10;
                    // A throw of 1 to 5 serves any rival. A rival with a piece waiting moves 6
                    // with a six, and one with none moves 7 or 12, so the two cases exclude each
                    // other.
                    const bool cuenta = d <= 5 || (d == 6 && e.Tablero.FichasEnEspera[a] >= 1) ||
                                        (d == e.Turno.CuentaSeisFuera && e.Tablero.FichasEnEspera[a] == 0);
                    // Counting back by number ignores the home columns, so the rival is walked
                    // forward to see that its path really reaches s. From 16 by 4 Azul goes 17,
                    // 77, 78, 79 and not to 20.
                    if (Avanza(t, d, a) == s && cuenta) Riesgo[m][k] += 20 + valor;
                }
            // Tested after the counting, so the barrier's own pieces are threats and those behind
            // it are not.
            if (e.Tablero.Casilla[t][1] != 0 && EsBarrera(e.Tablero, t)) break;
        }
    }

    double Valora(int k) {
        const int L = e.Config.NivelJugador[J];
        const int origen = e.Tablero.PosicionFicha[J][k];
        const int destino = origen == 0 ? CasillaSalida[J] : Avanza(origen, e.Turno.Cuenta, J);
        Evalua(origen, 1, k);
        Evalua(destino, 2, k);
        double ev[4];
        for (int m = 1; m <= 2; ++m) ev[m] = Ataque[m][k] / 447.0 - Riesgo[m][k] / 984.0;
        ev[3] = ev[2] - ev[1];
        double v = 0;
        v += ev[3] * 10 * L / 100;
        v += Recorrido(e.Tablero, J, k) / 210.0;
        // Captures on the exit square are not counted here, since it is safe; the exit term
        // further down adds 0.1 for them.
        if (L > 70 && EsDe(e.Tablero, destino, 1, J) == false && e.Tablero.Casilla[destino][1] != 0 && !EsSeguro(destino)) {
            const int c = e.Tablero.Casilla[destino][1];
            bool veinte = false;
            for (int f = 1; f <= 4; ++f) veinte = veinte || PuedeMoverLlano(e, J, 20, e.Tablero.PosicionFicha[J][f]);
            v += Recorrido(e.Tablero, c / 10, c % 10) / 62.0 * (veinte ? 5 : 2);
        }
        if (L > 60 && destino == CasillaMeta[J]) {
            bool diez = false;
            for (int f = 1; f <= 4; ++f)
                if (f != k && PuedeMoverLlano(e, J, 10, e.Tablero.PosicionFicha[J][f])) diez = true;
            if (diez) v += 1.0;
        }
        if (L > 80 && origen >= CasillaMeta[J] - 5) v -= 0.35;
        if (L > 40 && (EsSeguro(origen) || origen >= CasillaMeta[J] - 7 || origen == CasillaEntrada[J])) v -= 0.12;
        // Arriving in the column pays once, on the way in, because the origin must be numbered
        // below the entry square. A safe square on the track pays from wherever the piece comes.
        if (L > 20 && (EsSeguro(destino) || (origen < CasillaEntrada[J] &&
                                             (destino >= CasillaMeta[J] - 8 || destino == CasillaEntrada[J]))))
            v += 0.12;
        if (L > 60 && origen == 0 && e.Turno.Cuenta == 5) {
            v += 0.25;
            if (e.Tablero.FichasEnEspera[J] == 1) v += 0.5;
            const int s = CasillaSalida[J];
            // Full and not with two own pieces means a rival stands there, and the exit captures
            // it.
            if (EstaLlena(e.Tablero, s) && (!EsDe(e.Tablero, s, 1, J) || !EsDe(e.Tablero, s, 2, J))) v += 0.1;
        }
        return v;
    }
};

// A position the rules can produce: every piece on its own path, at most two
// pieces on a square (a third now and then, as a first exit can leave).
ParGbl PosicionAlAzar(std::mt19937& azar) {
    ParGbl e = TableroNuevo();
    e.Config.NormaSeisFuera = 1 + static_cast<int>(azar() % 2);
    e.AplicaAjustes();
    for (int p = 1; p <= 4; ++p)
        for (int k = 1; k <= 4; ++k) {
            if (azar() % 4 == 0) continue;  // stays waiting
            for (int intento = 0; intento < 10; ++intento) {
                // 0 to 71 steps from the exit, so the square is on the player's path and the goal,
                // 71 steps away, is included.
                const int s = Avanza(CasillaSalida[p], static_cast<int>(azar() % 72), p);
                // An empty slot maximo means room: with 2 a square takes two pieces, and about
                // once in 40 tries a third is allowed. The goal takes all four. After ten failed
                // tries the piece stays waiting.
                const int maximo = azar() % 40 == 0 ? 3 : 2;
                if (s == CasillaMeta[p] || e.Tablero.Casilla[s][maximo] == 0) {
                    Pon(e, p, k, s);
                    break;
                }
            }
        }
    const int J = 1 + static_cast<int>(azar() % 4);
    const int tirada = static_cast<int>(azar() % 8);  // 6 faces and the two bonus counts
    if (tirada < 6) {
        const int dado = tirada + 1;
        Turno(e, J, dado, dado == 6 && e.Tablero.FichasEnEspera[J] == 0 ? e.Turno.CuentaSeisFuera : dado);
    } else {
        Turno(e, J, 0, tirada == 6 ? 10 : 20);
    }
    e.Config.NivelJugador[J] = static_cast<int>(azar() % 101);
    e.Config.NormaCincoObligatorio = 1 + static_cast<int>(azar() % 2);
    return e;
}

}  // namespace

TEST(Equivalencia, MismosValoresQueLaLecturaPasoAPaso) {
    std::mt19937 azar(20261218);
    int valoradas = 0;
    for (int n = 0; n < 5000; ++n) {
        ParGbl e = PosicionAlAzar(azar);
        const int J = e.Turno.JugadorActual;
        Literal lit{e, J};
        // Every square of the shared track, for every piece and mode.
        for (int s = 0; s <= 68; ++s)
            for (int m = 1; m <= 2; ++m) {
                // The piece rotates with square and mode, so each call checks one of the four and
                // the squares together cover them. Square 0 in mode 1 takes piece 2.
                const int k = 1 + (s + m) % 4;
                lit.Evalua(s, m, k);
                const ValorCasilla v = EvaluaCasilla(e, s, m, k);
                ASSERT_EQ(v.Ataque, lit.Ataque[m][k]) << "position " << n << " square " << s << " mode " << m;
                ASSERT_EQ(v.Riesgo, lit.Riesgo[m][k]) << "position " << n << " square " << s << " mode " << m;
            }
        EleccionJugada r;
        // The filter has settled the move or the pass, so there are no scores to compare.
        if (FiltraJugadas(e, r)) continue;
        ++valoradas;
        ValoraJugadas(e, r);
        double mejor = -999;
        int elegida = 0;
        for (int k = 1; k <= 4; ++k) {
            const double v = r.FichaMovible[k] ? lit.Valora(k) : -999;
            ASSERT_EQ(r.Valoracion[k], v) << "position " << n << " piece " << k;  // the same double, bit for bit
            // Strictly greater, going up, so a tie stays with the lower piece, as ValoraJugadas
            // must do.
            if (v > mejor) {
                mejor = v;
                elegida = k;
            }
        }
        ASSERT_EQ(r.Ficha, elegida) << "position " << n;
        ASSERT_EQ(r.Origen, e.Tablero.PosicionFicha[J][elegida]);
        ASSERT_EQ(r.Destino, DestinoFicha(e, J, elegida, e.Turno.Cuenta));
    }
    // Guards against a test that passes because the filter settles nearly every position.
    EXPECT_GT(valoradas, 2000) << "too few positions reached the scoring";
}
