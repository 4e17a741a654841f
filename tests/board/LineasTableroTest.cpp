// The board's line work and square numbers per screen: up to 1024 pixels
// wide one-pixel lines and ClasePantalla + 6 points; wider, w = max(1,
// Nearest(H / 768)) and numbers at the share of their square they have at
// 1024 x 768. Then on the painted board: the lines are w wide, the fills
// still reach their regions, and a piece on its own colour has a w-pixel rim.
#include <gtest/gtest.h>

#include <string>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

using namespace parchis;

namespace {

struct Caso {
    int Ancho, Alto;
    int Clase, Lado, Grosor;
    double Puntos;
};

const Caso Casos[] = {
    {640, 480, 1, 479, 1, 7},
    {800, 600, 2, 599, 1, 8},
    {1024, 768, 3, 767, 1, 9},
    {1366, 768, 3, 767, 1, 9},
    {1920, 1080, 5, 1079, 1, 9 * 45 / 33.0},
    {2560, 1440, 8, 1439, 2, 9 * 63 / 33.0},
    {3840, 2160, 14, 2159, 3, 27},
    {1080, 1920, 5, 1079, 1, 9 * 45 / 33.0},
    {7680, 4320, 31, 4319, 6, 9 * 201 / 33.0},
};

class LineasPorPantalla : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(LineasPorPantalla, GrosorYNumerosPorClase) {
    const Caso& k = GetParam();
    const Geometria g(k.Ancho, k.Alto);
    EXPECT_EQ(g.ClasePantalla, k.Clase);
    EXPECT_EQ(g.LadoTablero, k.Lado);
    EXPECT_EQ(g.GrosorLinea, k.Grosor);
    EXPECT_DOUBLE_EQ(g.PuntosNumeros, k.Puntos);
    // The share of the square the numbers take is 1024 x 768's above it.
    if (k.Ancho > 1024) {
        EXPECT_DOUBLE_EQ(g.PuntosNumeros / g.AnchoCasilla, 9 / 33.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, LineasPorPantalla, testing::ValuesIn(Casos), [](const auto& i) {
    return std::to_string(i.param.Ancho) + "x" + std::to_string(i.param.Alto);
});

namespace {

class LineasPintadas : public testing::TestWithParam<Caso> {
protected:
    LineasPintadas() : mesa(GetParam().Ancho, GetParam().Alto) { mesa.Abre(Ajustes{}); }
    Color P(int x, int y) const { return mesa.Ventana().Punto(x, y); }
    Color DeJugador(int p) const { return DesdeBgr(mesa.ColorJugador[p]); }
    // Pixels of colour `color` in a row from (x, y) one step (dx, dy) at a time.
    int Seguidos(int x, int y, int dx, int dy, Color color) const {
        int n = 0;
        while (P(x + n * dx, y + n * dy) == color) ++n;
        return n;
    }
    Mesa mesa;
};

}  // namespace

// A grid line across an arm: w black pixels, white on both sides.
TEST_P(LineasPintadas, LineasDeLaCuadriculaDeGrosorW) {
    const Geometria& g = mesa.G;
    const int w = g.GrosorLinea, c = g.AnchoCasilla, m = g.MargenTablero, u = g.LargoCasilla;
    // Between squares 36 and 37 of Rojo's arm, the line at row m + 2c, in the middle of the right lane.
    const int x = m + 3 * u + u / 2, y = m + 2 * c;
    const int arriba = y - w / 2 - 1;
    EXPECT_EQ(P(x, arriba), ColorBlanco);
    EXPECT_EQ(Seguidos(x, arriba + 1, 0, 1, ColorNegro), w);
}

// The fills: the goal triangles, the exit squares and the entry squares
// reach past their thick borders' insides, the circles stay white.
TEST_P(LineasPintadas, RellenosTrasLineasGruesas) {
    const Geometria& g = mesa.G;
    const int c = g.AnchoCasilla, w = g.GrosorLinea;
    const double h2 = g.LadoTablero / 2.0;
    // Well inside each triangle, half of its height from the centre.
    const int d = Nearest(1.25 * c);
    EXPECT_EQ(P(Nearest(h2), Nearest(h2) + d), DeJugador(1));
    EXPECT_EQ(P(Nearest(h2) + d, Nearest(h2)), DeJugador(2));
    EXPECT_EQ(P(Nearest(h2), Nearest(h2) - d), DeJugador(3));
    EXPECT_EQ(P(Nearest(h2) - d, Nearest(h2)), DeJugador(4));
    for (int p = 1; p <= 4; ++p) {
        for (auto [s, color] : {std::pair{CasillaSalida[p], DeJugador(p)}, {CasillaEntrada[p], ColorBlanco}}) {
            const Posicion q = g.PosicionCasilla(s, p, 0, 0);
            const bool h = Geometria::EsHorizontal(s);
            // Just inside the square's far end, past the safe circle.
            const int lejos = g.LargoCasilla / 2 - w - 1;
            EXPECT_EQ(P(q.PosX + (h ? 0 : lejos), q.PosY + (h ? lejos : 0)), color) << s;
            EXPECT_EQ(P(q.PosX, q.PosY), ColorBlanco) << s;
        }
    }
}

// A piece in its own goal, on its own colour: a rim w pixels black below
// its centre (away from the light arc), its colour inside and outside.
TEST_P(LineasPintadas, FichaEnSuMetaConBordeDeW) {
    const Geometria& g = mesa.G;
    const int w = g.GrosorLinea;
    const int r = g.DiametroFicha / 2;
    for (int p : {1, 3, 4}) {  // Azul's rim is grey: below
        const Posicion q = g.PosicionCasilla(CasillaMeta[p], p, 0, 1);
        mesa.DibujaFicha(q.PosX, q.PosY, p);
        const int borde = Seguidos(q.PosX, q.PosY + r, 0, -1, ColorNegro);
        EXPECT_EQ(borde, w) << p;
        EXPECT_EQ(P(q.PosX, q.PosY + r - w), DeJugador(p)) << p;
        EXPECT_EQ(P(q.PosX, q.PosY + r + 1), DeJugador(p)) << p;
    }
    const Posicion q = g.PosicionCasilla(CasillaMeta[2], 2, 0, 1);
    mesa.DibujaFicha(q.PosX, q.PosY, 2);
    EXPECT_EQ(Seguidos(q.PosX, q.PosY + r, 0, -1, ColorBordeAzul), w);
}

// Square 5's number: as tall against its square as at 1024 x 768.
TEST_P(LineasPintadas, NumerosEnProporcionDeSuCasilla) {
    const Geometria& g = mesa.G;
    const int c = g.AnchoCasilla, u = g.LargoCasilla;
    // Square 1, vertical on Amarillo's arm: its number in the top-left corner.
    const Posicion q = g.PosicionCasilla(1, 0, 0, 0);
    int y0 = -1, y1 = -1;
    for (int y = q.PosY - c / 2 + g.GrosorLinea; y < q.PosY; ++y)
        for (int x = q.PosX - u / 2 + g.GrosorLinea; x < q.PosX; ++x)
            if (P(x, y) != ColorBlanco) {
                if (y0 < 0) y0 = y;
                y1 = y;
            }
    ASSERT_GE(y0, 0);
    const double parte = (y1 - y0 + 1.0) / c;
    // The "1" is 9 pixels of a 33-pixel square at 1024 x 768.
    EXPECT_NEAR(parte, 9 / 33.0, 0.04) << y1 - y0 + 1;
}

INSTANTIATE_TEST_SUITE_P(Pantallas, LineasPintadas,
                         testing::Values(Casos[2], Casos[4], Casos[5], Casos[6], Casos[7]),
                         [](const auto& i) { return std::to_string(i.param.Ancho) + "x" + std::to_string(i.param.Alto); });
