// Circles and arcs: which pixels, half-pixel centres, and agreement with the
// flood fill that the board relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/platform/Ayuda.h"

namespace parchis {
namespace {

using namespace prueba;
using Dibujo = std::vector<std::string>;

TEST(Circulo, RadioEnteroPixelesExactos) {
    Superficie s(7, 7, Blanco);
    s.Circulo(3, 3, 2, Negro, Azul);
    EXPECT_EQ(Filas(s), (Dibujo{".......", "..###..", ".#aaa#.", ".#aaa#.", ".#aaa#.", "..###..", "......."}));
    Superficie sin(7, 7, Blanco);
    sin.Circulo(3, 3, 2, Negro);
    EXPECT_EQ(Filas(sin), (Dibujo{".......", "..###..", ".#...#.", ".#...#.", ".#...#.", "..###..", "......."}));
}

TEST(Circulo, CentroYRadioDeMedioPixel) {
    Superficie s(6, 6, Blanco);
    s.Circulo(2.5, 2.5, 1.5, Negro, Azul);
    EXPECT_EQ(Filas(s), (Dibujo{"......", "..##..", ".#aa#.", ".#aa#.", "..##..", "......"}));
}

TEST(Circulo, RadioCeroEsUnPuntoYNegativoNada) {
    Superficie s(3, 3, Blanco);
    s.Circulo(1, 1, 0, Negro, Azul);
    EXPECT_EQ(Filas(s), (Dibujo{"...", ".#.", "..."}));
    s.Circulo(1, 1, -1, Rojo, Rojo);
    s.Circulo(NAN, 1, 3, Rojo, Rojo);
    s.Circulo(1, INFINITY, 3, Rojo, Rojo);
    EXPECT_EQ(Cuenta(s, Rojo), 0);
}

// A circle of radius r spans 2r + 1 pixels: the piece of diameter d fits the
// square of side d + 1 that move animation restores under it.
TEST(Circulo, AbarcaDosRadiosMasUno) {
    for (int r : {8, 11, 14, 13}) {
        Superficie s(60, 60, Blanco);
        s.Circulo(30, 30, r, Negro, Azul);
        int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (s.Punto(x, y) != Blanco) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        EXPECT_EQ(x0, 30 - r);
        EXPECT_EQ(x1, 30 + r);
        EXPECT_EQ(y0, 30 - r);
        EXPECT_EQ(y1, 30 + r);
    }
}

// The corner box of an 800 x 600 board: box (394, 394)-(583, 583), circles
// of radius 64.5 around (488.5, 488.5), the die place (448, 448)-(529, 529)
// with its disc of radius 39.5 just inside its black outline.
TEST(Circulo, ValoresDelCuadroDeEsquina) {
    Superficie s(600, 600, Blanco);
    s.Circulo(488.5, 488.5, 64.5, Negro, Azul);
    EXPECT_EQ(s.Punto(424, 488), Negro);
    EXPECT_EQ(s.Punto(423, 488), Blanco);
    EXPECT_EQ(s.Punto(553, 489), Negro);
    EXPECT_EQ(s.Punto(554, 489), Blanco);
    EXPECT_EQ(s.Punto(488, 424), Negro);
    EXPECT_EQ(s.Punto(489, 553), Negro);
    EXPECT_EQ(s.Punto(489, 554), Blanco);
    // Symmetric about the box's middle in both directions.
    for (int y = 420; y <= 557; ++y)
        for (int x = 420; x <= 557; ++x) {
            ASSERT_EQ(s.Punto(x, y), s.Punto(977 - x, y)) << x << "," << y;
            ASSERT_EQ(s.Punto(x, y), s.Punto(y, x)) << x << "," << y;
        }
    Superficie d(600, 600, Blanco);
    d.Caja(448, 448, 529, 529, Negro, Negro);
    d.Circulo(488.5, 488.5, 39.5, Rojo, Azul);
    for (int k = 448; k <= 529; ++k) {
        EXPECT_EQ(d.Punto(448, k), Negro);
        EXPECT_EQ(d.Punto(529, k), Negro);
        EXPECT_EQ(d.Punto(k, 448), Negro);
        EXPECT_EQ(d.Punto(k, 529), Negro);
    }
    EXPECT_EQ(d.Punto(449, 488), Rojo);
    EXPECT_EQ(d.Punto(528, 489), Rojo);
    EXPECT_EQ(d.Punto(450, 488), Azul);
}

// The outline holds a 4-connected flood fill on both sides, and the filled
// circle is exactly the outline with the inside flood-filled.
TEST(Circulo, ElBordeContieneElRelleno) {
    for (double r = 0.5; r <= 30; r += 0.5)
        for (double c : {40.0, 40.5}) {
            Superficie dibujado(81, 81, Blanco), rellenado(81, 81, Blanco);
            dibujado.Circulo(c, c, r, Negro, Azul);
            rellenado.Circulo(c, c, r, Negro);
            rellenado.Relleno(40, 40, Negro, Azul);
            if (r >= 1.5) {
                ASSERT_EQ(rellenado, dibujado) << "r " << r << " centro " << c;
            }
            rellenado.Relleno(0, 0, Negro, Rojo);
            for (int y = 0; y < 81; ++y)
                for (int x = 0; x < 81; ++x)
                    ASSERT_EQ(rellenado.Punto(x, y) == Rojo, dibujado.Punto(x, y) == Blanco)
                        << "r " << r << " en " << x << "," << y;
        }
}

TEST(Circulo, CortadoIgualQueSinCortar) {
    constexpr int Margen = 100;
    for (double cx : {-20.0, -3.5, 0.0, 5.0, 17.5, 29.0, 35.5, 50.0})
        for (double cy : {-10.0, 0.5, 12.0, 24.0, 31.5})
            for (double r : {0.0, 3.0, 7.5, 19.0, 40.0}) {
                Superficie pequena(30, 25, Blanco), grande(30 + 2 * Margen, 25 + 2 * Margen, Blanco);
                pequena.Circulo(cx, cy, r, Negro, Azul);
                grande.Circulo(cx + Margen, cy + Margen, r, Negro, Azul);
                ASSERT_EQ(pequena, grande.Recorte(Margen, Margen, 30, 25)) << cx << "," << cy << " r " << r;
                pequena.Arco(cx, cy, r, 1.0, 3.5, Rojo);
                grande.Arco(cx + Margen, cy + Margen, r, 1.0, 3.5, Rojo);
                ASSERT_EQ(pequena, grande.Recorte(Margen, Margen, 30, 25)) << cx << "," << cy << " r " << r;
            }
}

TEST(Circulo, RadiosEnormes) {
    Superficie s(50, 40, Blanco);
    s.Circulo(25, 20, 1e7, Negro, Azul);
    EXPECT_EQ(Cuenta(s, Azul), 50 * 40);
    s.Circulo(-5e8, 20, 4e7, Rojo, Rojo);  // far away
    s.Circulo(25, 20, 1e12, Rojo, Rojo);   // refused
    EXPECT_EQ(Cuenta(s, Rojo), 0);
}

TEST(Arco, DelBrilloDeLaFicha) {
    // 1.0 to 3.5 radians: from the upper right over the top to just below the left.
    Superficie s(41, 41, Blanco);
    s.Arco(20, 20, 8, 1.0, 3.5, Rojo);
    EXPECT_EQ(s.Punto(20, 12), Rojo);   // top
    EXPECT_EQ(s.Punto(12, 20), Rojo);   // left
    EXPECT_EQ(s.Punto(12, 22), Rojo);   // a little below the left
    EXPECT_EQ(s.Punto(24, 13), Rojo);   // just past 1 radian
    EXPECT_EQ(s.Punto(26, 14), Blanco);  // 45 degrees: before the start
    EXPECT_EQ(s.Punto(28, 20), Blanco);  // right
    EXPECT_EQ(s.Punto(20, 28), Blanco);  // bottom
    EXPECT_EQ(s.Punto(13, 23), Blanco);  // past 3.5 radians
    // Only outline pixels of the same circle.
    Superficie c(41, 41, Blanco);
    c.Circulo(20, 20, 8, Negro);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x)
            if (s.Punto(x, y) == Rojo) {
                EXPECT_EQ(c.Punto(x, y), Negro) << x << "," << y;
            }
}

TEST(Arco, VueltaCompletaYPasoPorCero) {
    Superficie completo(41, 41, Blanco), circulo(41, 41, Blanco);
    completo.Arco(20.5, 20, 10.5, 0, 2 * std::numbers::pi, Negro);
    circulo.Circulo(20.5, 20, 10.5, Negro);
    EXPECT_EQ(completo, circulo);
    for (auto [desde, hasta] : std::vector<std::pair<double, double>>{{5.5, 0.5}, {-0.78, 0.5}}) {
        Superficie s(41, 41, Blanco);
        s.Arco(20, 20, 8, desde, hasta, Rojo);
        EXPECT_EQ(s.Punto(28, 20), Rojo) << desde;   // angle 0
        EXPECT_EQ(s.Punto(12, 20), Blanco) << desde;  // angle pi
        EXPECT_EQ(s.Punto(20, 12), Blanco) << desde;
    }
}

}  // namespace
}  // namespace parchis
