#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "board/Geometria.h"

using namespace parchis;

static int CasillaEntradaDe(int p) { return p == 1 ? 68 : 17 * (p - 1); }

TEST(Nearest, MitadesAlPar) {
    const struct { double v; int n; } casos[] = {
        {346.5, 346}, {347.5, 348}, {362.5, 362}, {236.5, 236}, {299.5, 300}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2},
    };
    for (const auto& c : casos) EXPECT_EQ(Nearest(c.v), c.n) << c.v;
    EXPECT_EQ(Floor(-13.5), -14);
    EXPECT_EQ(Floor(13.5), 13);
}

struct CasoPantalla {
    double ancho, alto;
    int clase, c, u, d, lado, m, h;
};

TEST(Geometria, ParametrosPorPantalla) {
    const CasoPantalla casos[] = {
        {640, 480, 1, 21, 49, 16, 147, 19, 479},
        {799, 600, 1, 21, 49, 16, 147, 79, 599},
        // Portrait, square and low screens: the board's side is the larger of
        // what the width leaves beside a 160-pixel strip (and at most the
        // height) and what the height leaves above a 142-pixel band (and at
        // most the width less a pixel); the class the largest with a frame
        // of 16 or more.
        {799, 2000, 3, 33, 77, 28, 231, 52, 797},   // the width, above the band
        {768, 768, 2, 27, 63, 22, 189, 29, 625},    // 768 - 1 - 142 beats 768 - 160
        {1024, 600, 2, 27, 63, 22, 189, 16, 599},   // the height, beside the strip
        {1080, 1920, 5, 45, 105, 40, 315, 67, 1079},  // E = 1.0547: a band of 151
        {1200, 1200, 5, 45, 105, 40, 315, 43, 1031},  // E = 1.1719: 1200 - 1 - 167
        {768, 1024, 3, 33, 77, 28, 231, 37, 767},
        {800, 600, 2, 27, 63, 22, 189, 16, 599},
        {800, 601, 2, 27, 63, 22, 189, 17, 601},
        {800, 1200, 3, 33, 77, 28, 231, 53, 799},
        {801, 600, 2, 27, 63, 22, 189, 16, 599},  // class 3 would not fit the height
        {801, 768, 2, 27, 63, 22, 189, 37, 641},  // class 3 would leave a strip of 34
        {1024, 768, 3, 33, 77, 28, 231, 37, 767},
        {1024, 2000, 5, 45, 105, 40, 315, 39, 1023},
        // Wider than 1024: the largest class k >= 3 with 21 (6k + 15) + 74 within the height.
        {1025, 768, 3, 33, 77, 28, 231, 37, 767},
        {1025, 839, 3, 33, 77, 28, 231, 73, 839},     // class 4 needs 21 * 39 + 74 = 893
        {1025, 893, 4, 39, 91, 34, 273, 23, 865},    // its 893 would leave a strip of 132
        {1280, 1024, 5, 45, 105, 40, 315, 39, 1023},
        {1920, 1080, 5, 45, 105, 40, 315, 67, 1079},
        {1920, 1144, 5, 45, 105, 40, 315, 99, 1143},  // class 6 needs 1145
        {1920, 1145, 6, 51, 119, 46, 357, 37, 1145},
        {2560, 1440, 8, 63, 147, 58, 441, 58, 1439},
        {1920, 600, 2, 27, 63, 22, 189, 16, 599},    // class 3 would not fit the height
        {799.6, 600.4, 2, 27, 63, 22, 189, 16, 599},  // sizes are rounded first
    };
    for (const auto& k : casos) {
        Geometria g(k.ancho, k.alto);
        // The whole board on the screen, and room for the strip beside it.
        EXPECT_GE(g.MargenTablero, 0);
        EXPECT_LE(g.LadoTablero, Nearest(k.alto));
        SCOPED_TRACE(testing::Message() << k.ancho << " x " << k.alto);
        EXPECT_EQ(g.ClasePantalla, k.clase);
        EXPECT_EQ(g.AnchoCasilla, k.c);
        EXPECT_EQ(g.LargoCasilla, k.u);
        EXPECT_EQ(g.DiametroFicha, k.d);
        EXPECT_EQ(g.LadoCuadro, k.lado);
        EXPECT_EQ(g.MargenTablero, k.m);
        EXPECT_EQ(g.LadoTablero, k.h);
        EXPECT_EQ(g.LargoCasilla * 9, g.AnchoCasilla * 21);
    }
}

TEST(Geometria, CuadrosDeEsquina800x600) {
    Geometria g(800, 600);
    const int x[] = {0, 394, 394, 16, 16}, y[] = {0, 394, 16, 16, 394};
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(g.CuadroX[p], x[p]) << p;
        EXPECT_EQ(g.CuadroY[p], y[p]) << p;
    }
}

struct CasoPosicion {
    int casilla, jugador, caja, meta, x, y;
};

static void CompruebaPosiciones(double ancho, double alto, const std::vector<CasoPosicion>& casos) {
    Geometria g(ancho, alto);
    for (const auto& k : casos) {
        const Posicion r = g.PosicionCasilla(k.casilla, k.jugador, k.caja, k.meta);
        EXPECT_EQ(r.PosX, k.x) << ancho << "x" << alto << " casilla " << k.casilla << " jugador " << k.jugador
                               << " caja " << k.caja << " meta " << k.meta;
        EXPECT_EQ(r.PosY, k.y) << ancho << "x" << alto << " casilla " << k.casilla << " jugador " << k.jugador
                               << " caja " << k.caja << " meta " << k.meta;
    }
}

TEST(PosicionCasilla, ValoresDe800x600) {
    CompruebaPosiciones(800, 600, {
        {1, 0, 0, 0, 362, 569}, {5, 0, 0, 0, 362, 461}, {8, 0, 0, 0, 362, 380},
        {9, 0, 0, 0, 380, 362}, {16, 0, 0, 0, 569, 362}, {17, 0, 0, 0, 569, 299},
        {18, 0, 0, 0, 569, 236}, {25, 0, 0, 0, 380, 236},
        {26, 0, 0, 0, 362, 218}, {33, 0, 0, 0, 362, 29}, {34, 0, 0, 0, 299, 29}, {35, 0, 0, 0, 236, 29},
        {50, 0, 0, 0, 29, 236}, {51, 0, 0, 0, 29, 299}, {52, 0, 0, 0, 29, 362},
        {60, 0, 0, 0, 236, 380}, {67, 0, 0, 0, 236, 569}, {68, 0, 0, 0, 299, 569},
        {69, 0, 0, 0, 300, 542}, {75, 0, 0, 0, 300, 380}, {77, 0, 0, 0, 542, 300},
        {85, 0, 0, 0, 300, 56}, {93, 0, 0, 0, 56, 300},
        {76, 0, 0, 1, 300, 353}, {76, 0, 0, 2, 274, 353}, {76, 0, 0, 3, 325, 353}, {76, 0, 0, 4, 300, 328},
        {100, 0, 0, 1, 245, 300}, {100, 0, 0, 2, 245, 274}, {100, 0, 0, 3, 245, 325}, {100, 0, 0, 4, 270, 300},
        {0, 1, 1, 0, 421, 540}, {0, 1, 2, 0, 421, 514}, {0, 1, 3, 0, 421, 488}, {0, 1, 4, 0, 421, 462},
        {0, 2, 1, 0, 540, 178}, {0, 2, 2, 0, 514, 178}, {0, 2, 3, 0, 488, 178}, {0, 2, 4, 0, 462, 178},
        {0, 3, 1, 0, 178, 60}, {0, 3, 2, 0, 178, 86}, {0, 3, 3, 0, 178, 112}, {0, 3, 4, 0, 178, 138},
        {0, 4, 1, 0, 60, 421}, {0, 4, 2, 0, 86, 421}, {0, 4, 3, 0, 112, 421}, {0, 4, 4, 0, 138, 421},
    });
}

TEST(PosicionCasilla, ValoresDe1024x768) {
    CompruebaPosiciones(1024, 768, {
        {1, 0, 0, 0, 460, 713}, {17, 0, 0, 0, 713, 383}, {34, 0, 0, 0, 383, 53}, {76, 0, 0, 1, 384, 449},
    });
}

TEST(PosicionCasilla, ValoresDe640x480) {
    CompruebaPosiciones(640, 480, {
        {1, 0, 0, 0, 288, 449}, {34, 0, 0, 0, 239, 29}, {0, 1, 4, 0, 334, 366},
    });
}

// Player, box index and goal slot only matter for square 0 and the goals.
TEST(PosicionCasilla, LosArgumentosDeCajaSoloCuentanEnCajaYMeta) {
    Geometria g(800, 600);
    for (int s = 1; s <= 99; ++s) {
        if (s == 76 || s == 84 || s == 92) continue;
        const Posicion a = g.PosicionCasilla(s, 1, 1, 1), b = g.PosicionCasilla(s, 3, 4, 3);
        EXPECT_EQ(a.PosX, b.PosX) << s;
        EXPECT_EQ(a.PosY, b.PosY) << s;
    }
}

// Every square of the track and the home columns lies inside the playing
// area, in its arm, and no two of them share a centre.
TEST(PosicionCasilla, CasillasDistintasDentroDelTablero) {
    for (auto [w, h] : {std::pair{640, 480}, {800, 600}, {1024, 768}, {1025, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}}) {
        Geometria g(w, h);
        const int m = g.MargenTablero, u = g.LargoCasilla;
        std::set<std::pair<int, int>> vistos;
        for (int s = 1; s <= 99; ++s) {
            if (s == 76 || s == 84 || s == 92) continue;
            const auto [x, y] = g.PosicionCasilla(s, 0, 0, 0);
            EXPECT_TRUE(vistos.insert({x, y}).second) << w << "x" << h << " casilla " << s;
            EXPECT_GT(x, m);
            EXPECT_LT(x, g.LadoTablero - m);
            EXPECT_GT(y, m);
            EXPECT_LT(y, g.LadoTablero - m);
            const bool enBrazoVertical = x > m + 3 * u && x < m + 6 * u;
            const bool enBrazoHorizontal = y > m + 3 * u && y < m + 6 * u;
            EXPECT_TRUE(enBrazoVertical || enBrazoHorizontal) << w << "x" << h << " casilla " << s;
        }
    }
}

// A position that does not exist is the origin, whatever was asked before;
// a goal slot outside 1..4 is the goal's slot 1 (800 x 600 values above).
TEST(PosicionCasilla, FueraDeRango) {
    CompruebaPosiciones(800, 600, {
        {1, 0, 0, 0, 362, 569}, {-1, 1, 1, 1, 0, 0}, {101, 1, 1, 1, 0, 0}, {500, 0, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0}, {0, 5, 1, 0, 0, 0}, {0, -1, 2, 0, 0, 0},
        {76, 0, 0, 0, 300, 353}, {76, 0, 0, 5, 300, 353}, {100, 0, 0, 0, 245, 300}, {100, 0, 0, -3, 245, 300},
    });
}

struct CasoMedidas {
    int casilla, medioAncho, medioAlto, desvioX, desvioY;
};

TEST(MedidasCasilla, CajaCasillasYMetas800x600) {
    // c = 27, u = 63, d = 22: Nearest(13.5) = 14, Nearest(31.5) = 32, Nearest(12) = 12.
    const CasoMedidas casos[] = {
        {1, 32, 14, 12, 0},   {8, 32, 14, 12, 0},   {9, 14, 32, 0, 12},   {25, 14, 32, 0, 12},
        {26, 32, 14, 12, 0},  {42, 32, 14, 12, 0},  {43, 14, 32, 0, 12},  {59, 14, 32, 0, 12},
        {60, 32, 14, 12, 0},  {76, 32, 14, 12, 0},  {77, 14, 32, 0, 12},  {84, 14, 32, 0, 12},
        {85, 32, 14, 12, 0},  {92, 32, 14, 12, 0},  {93, 14, 32, 0, 12},  {100, 14, 32, 0, 12},
        // The waiting box: a piece's half size, no pair offsets.
        {0, 11, 11, 0, 0},
        // No such square.
        {-1, 0, 0, 0, 0},     {101, 0, 0, 0, 0},
    };
    Geometria g(800, 600);
    for (const auto& k : casos) {
        const Medidas r = g.MedidasCasilla(k.casilla);
        EXPECT_EQ(r.MedioAncho, k.medioAncho) << k.casilla;
        EXPECT_EQ(r.MedioAlto, k.medioAlto) << k.casilla;
        EXPECT_EQ(r.DesvioX, k.desvioX) << k.casilla;
        EXPECT_EQ(r.DesvioY, k.desvioY) << k.casilla;
    }
}

TEST(MedidasCasilla, DiametrosPorClase) {
    // d = 16, 22, 28: the box of a waiting piece is d/2 and the pair offset d/2 + 1.
    const struct { int ancho, medio, desvio; } casos[] = {{640, 8, 9}, {800, 11, 12}, {1024, 14, 15}};
    for (const auto& k : casos) {
        Geometria g(k.ancho, k.ancho * 3 / 4);
        EXPECT_EQ(g.MedidasCasilla(0).MedioAncho, k.medio);
        EXPECT_EQ(g.MedidasCasilla(1).DesvioX, k.desvio);
    }
}

// Rows covered by the hit boxes of squares 1 and 2 in each class.
TEST(Toque, FilasDeCasillasVecinas) {
    const struct { int ancho, alto, arriba1, abajo1, arriba2, abajo2; } casos[] = {
        {800, 600, 555, 583, 528, 556},
        {640, 480, 439, 459, 418, 438},
        {1024, 768, 697, 729, 664, 696},
    };
    for (const auto& k : casos) {
        Geometria g(k.ancho, k.alto);
        // The whole board on the screen, and room for the strip beside it.
        EXPECT_GE(g.MargenTablero, 0);
        EXPECT_LE(g.LadoTablero, Nearest(k.alto));
        for (int s = 1; s <= 2; ++s) {
            const CajaToque caja = g.Toca(s, 0, 0, 0);
            EXPECT_EQ(caja.PosY - caja.MedioAlto, s == 1 ? k.arriba1 : k.arriba2) << k.ancho << " casilla " << s;
            EXPECT_EQ(caja.PosY + caja.MedioAlto, s == 1 ? k.abajo1 : k.abajo2) << k.ancho << " casilla " << s;
        }
    }
}

TEST(Toque, LimitesIncluidos) {
    Geometria g(800, 600);
    // Square 1: centre (362, 569), half sizes 32 x 14.
    const struct { double x, y; bool dentro; } casos[] = {
        {362, 569, true},   {330, 569, true},   {394, 569, true},   {362, 555, true},   {362, 583, true},
        {330, 555, true},   {394, 583, true},   {329, 569, false},  {395, 569, false},  {362, 554, false},
        {362, 584, false},  {394.5, 569, false}, {329.5, 569, false}, {393.9, 582.9, true},
    };
    for (const auto& k : casos) EXPECT_EQ(g.Toca(1, 0, 0, 0).Contiene(k.x, k.y), k.dentro) << k.x << ", " << k.y;
}

TEST(Toque, FilasCompartidasEntreCasillas1y2) {
    Geometria g(800, 600);
    for (int y = 550; y <= 560; ++y) {
        const bool en1 = g.Toca(1, 0, 0, 0).Contiene(362, y);
        const bool en2 = g.Toca(2, 0, 0, 0).Contiene(362, y);
        EXPECT_EQ(en1, y >= 555) << y;
        EXPECT_EQ(en2, y <= 556) << y;
    }
}

// In a waiting box with three pieces pointer handling passes 3 as box
// index: only slot 3, the piece drawn last, is hit.
TEST(Toque, CajaConTresFichasSoloLaUltima) {
    Geometria g(800, 600);
    // Amarillo's slots at y = 540, 514, 488, 462 (x = 421), half size 11.
    EXPECT_TRUE(g.Toca(0, 1, 3, 0).Contiene(421, 488));
    EXPECT_TRUE(g.Toca(0, 1, 3, 0).Contiene(432, 499));
    EXPECT_FALSE(g.Toca(0, 1, 3, 0).Contiene(421, 514));
    EXPECT_FALSE(g.Toca(0, 1, 3, 0).Contiene(421, 540));
    EXPECT_FALSE(g.Toca(0, 1, 3, 0).Contiene(433, 488));
}

// A box that is not there is hit nowhere, not even at its (0, 0) centre;
// a real box is hit right up to its bounds, stale values or not.
TEST(Toque, PosicionInexistenteNoSeToca) {
    Geometria g(800, 600);
    const struct { int casilla, jugador, caja, meta; } inexistentes[] = {{-1, 0, 0, 0}, {101, 1, 1, 1}, {0, 0, 1, 0}, {0, 5, 1, 0}};
    for (const auto& k : inexistentes) {
        const CajaToque caja = g.Toca(k.casilla, k.jugador, k.caja, k.meta);
        for (double x : {-1.0, 0.0, 1.0})
            for (double y : {-1.0, 0.0, 1.0})
                EXPECT_FALSE(caja.Contiene(x, y)) << k.casilla << " jugador " << k.jugador << " en " << x << ", " << y;
    }
    // Asking about another square in between changes nothing of a box kept.
    const CajaToque uno = g.Toca(1, 0, 0, 0);
    (void)g.Toca(2, 0, 0, 0);
    EXPECT_TRUE(uno.Contiene(362, 583));
    EXPECT_FALSE(uno.Contiene(362, 584));
}

// Each home column starts one row inside its arm end and runs without gap
// up to its goal: the first square is one step c from the entry square, the
// last one a step from the goal's fixed coordinate.
TEST(PosicionCasilla, PasillosContiguos) {
    for (auto [w, h] : {std::pair{640, 480}, {800, 600}, {1024, 768}, {1025, 768}, {1280, 1024}, {1920, 1080}, {2560, 1440}}) {
        Geometria g(w, h);
        const int c = g.AnchoCasilla;
        for (int p = 1; p <= 4; ++p) {
            const int entrada = CasillaEntradaDe(p), primera = 69 + 8 * (p - 1), meta = primera + 7;
            auto [x, y] = g.PosicionCasilla(entrada, 0, 0, 0);
            for (int s = primera; s <= meta; ++s) {
                const Posicion r = g.PosicionCasilla(s, 0, 0, 1);
                const int paso = std::abs(r.PosX - x) + std::abs(r.PosY - y);
                // Lane centres differ by a pixel between the entry square and the
                // column (Nearest of 4.5u against 5.5u - u).
                EXPECT_NEAR(paso, c, 1.0) << w << "x" << h << " casilla " << s;
                x = r.PosX;
                y = r.PosY;
            }
        }
    }
}
