// Flood fills up to a border colour and of a same-coloured surface.
#include <gtest/gtest.h>

#include "tests/platform/Ayuda.h"

namespace parchis {
namespace {

using namespace prueba;
using Dibujo = std::vector<std::string>;

// Paints a surface from a picture: '.' white, '#' black, 'r' red, 'a' blue.
Superficie DesdeFilas(const Dibujo& filas) {
    Superficie s(static_cast<int>(filas[0].size()), static_cast<int>(filas.size()), Blanco);
    s.DibujaMapa(0, 0, std::span<const std::string_view>(std::vector<std::string_view>(filas.begin(), filas.end())),
                 Paleta{{'.', Blanco}, {'#', Negro}, {'r', Rojo}, {'a', Azul}});
    return s;
}

struct CasoRelleno {
    const char* Nombre;
    Dibujo Antes;
    int X, Y;
    Color Borde, Relleno;
    Dibujo Despues;
};

class RellenoHastaBorde : public ::testing::TestWithParam<CasoRelleno> {};

TEST_P(RellenoHastaBorde, PixelesExactos) {
    const CasoRelleno& c = GetParam();
    Superficie s = DesdeFilas(c.Antes);
    s.Relleno(c.X, c.Y, c.Borde, c.Relleno);
    EXPECT_EQ(Filas(s), c.Despues);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, RellenoHastaBorde,
    ::testing::Values(
        CasoRelleno{"DentroDeUnaCaja",
                    {"......", ".####.", ".#..#.", ".####.", "......"}, 2, 2, Negro, Rojo,
                    {"......", ".####.", ".#rr#.", ".####.", "......"}},
        CasoRelleno{"FueraDeUnaCaja",
                    {"......", ".####.", ".#..#.", ".####.", "......"}, 0, 0, Negro, Rojo,
                    {"rrrrrr", "r####r", "r#..#r", "r####r", "rrrrrr"}},
        // Four-connected: a diagonal step of border pixels is a wall.
        CasoRelleno{"DiagonalEsPared",
                    {"..#...", ".#....", "#.....", "......"}, 0, 0, Negro, Rojo,
                    {"rr#...", "r#....", "#.....", "......"}},
        // Only the border colour stops it; other colours are filled over.
        CasoRelleno{"OtrosColoresSeRellenan",
                    {"..a...", ".#a#..", ".#r#..", ".###.."}, 2, 2, Negro, Azul,
                    {"aaaaaa", "a#a#aa", "a#a#aa", "a###aa"}},
        // Pixels already of the fill colour belong to the region and lead on.
        CasoRelleno{"AtraviesaElColorDeRelleno",
                    {"r.#...", "rr#...", "#r#...", ".r....", ".r.#.."}, 0, 0, Negro, Rojo,
                    {"rr#rrr", "rr#rrr", "#r#rrr", "rrrrrr", "rrr#rr"}},
        CasoRelleno{"RellenoIgualAlBorde",
                    {"......", ".####.", ".#..#.", ".####.", "......"}, 2, 2, Negro, Negro,
                    {"......", ".####.", ".####.", ".####.", "......"}},
        CasoRelleno{"SemillaEnElBorde",
                    {"......", ".####.", ".#..#.", ".####.", "......"}, 1, 1, Negro, Rojo,
                    {"......", ".####.", ".#..#.", ".####.", "......"}},
        CasoRelleno{"SemillaFuera",
                    {"......", "......"}, -1, 0, Negro, Rojo, {"......", "......"}},
        CasoRelleno{"SemillaMuyFuera",
                    {"......", "......"}, 6, 1, Negro, Rojo, {"......", "......"}},
        // A region that turns back up from below is followed into each branch.
        CasoRelleno{"FormaDeU",
                    {".#.#.#.", ".#.#.#.", ".#.#.#.", "...#...", "#######"}, 0, 0, Negro, Azul,
                    {"a#a#.#.", "a#a#.#.", "a#a#.#.", "aaa#...", "#######"}}),
    [](const auto& info) { return std::string(info.param.Nombre); });

struct CasoSuperficie {
    const char* Nombre;
    Dibujo Antes;
    int X, Y;
    Color Superficie_, Relleno;
    Dibujo Despues;
};

class RellenoDeSuperficie : public ::testing::TestWithParam<CasoSuperficie> {};

TEST_P(RellenoDeSuperficie, PixelesExactos) {
    const CasoSuperficie& c = GetParam();
    Superficie s = DesdeFilas(c.Antes);
    s.RellenoSuperficie(c.X, c.Y, c.Superficie_, c.Relleno);
    EXPECT_EQ(Filas(s), c.Despues);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, RellenoDeSuperficie,
    ::testing::Values(
        // The die: the black inside of the outline turns pale, the black outside stays.
        CasoSuperficie{"DentroDelDado",
                       {"#######", "#.....#", "#.###.#", "#.#r#.#", "#.###.#", "#.....#", "#######"}, 3, 2, Negro,
                       Azul,
                       {"#######", "#.....#", "#.aaa.#", "#.ara.#", "#.aaa.#", "#.....#", "#######"}},
        CasoSuperficie{"SoloElColorExacto",
                       {"..r..", ".#..a", "....."}, 0, 0, Blanco, Azul, {"aaraa", "a#aaa", "aaaaa"}},
        CasoSuperficie{"SemillaDeOtroColor",
                       {"..r..", "....."}, 2, 0, Blanco, Azul, {"..r..", "....."}},
        CasoSuperficie{"RellenoIgualALaSuperficie",
                       {"..r..", "....."}, 0, 0, Blanco, Blanco, {"..r..", "....."}},
        CasoSuperficie{"DiagonalEsPared",
                       {"..#..", ".#...", "#...."}, 0, 0, Blanco, Rojo, {"rr#..", "r#...", "#...."}},
        CasoSuperficie{"SemillaFuera", {"....."}, 5, 0, Blanco, Rojo, {"....."}}),
    [](const auto& info) { return std::string(info.param.Nombre); });

// A full-screen fill works without recursion and reaches every pixel of a
// maze-like region, with every row of the region entered from both sides.
TEST(Relleno, PantallaCompletaYLaberinto) {
    Superficie s(1920, 1080, Blanco);
    s.Relleno(960, 540, Negro, Azul);
    EXPECT_EQ(Cuenta(s, Azul), 1920 * 1080);
    Superficie l(1920, 1080, Blanco);
    // Comb walls: open alternately at the bottom and the top, one long serpentine path.
    for (int x = 2; x < 1920; x += 2) {
        if ((x / 2) % 2)
            l.Linea(x, 0, x, 1079, Negro);
        else
            l.Linea(x, 1, x, 1080, Negro);
    }
    const int blancos = Cuenta(l, Blanco);
    l.Relleno(0, 0, Negro, Rojo);
    EXPECT_EQ(Cuenta(l, Rojo), blancos);
    l.RellenoSuperficie(0, 0, Rojo, Azul);
    EXPECT_EQ(Cuenta(l, Azul), blancos);
}

// The fill remembers the pixels it has done between calls to stay cheap;
// nothing of one fill may leak into the next, whatever the sizes.
TEST(Relleno, UnRellenoNoAfectaAlSiguiente) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{30, 20}, {12, 40}, {64, 64}, {30, 20}}) {
        Superficie s(w, h, Rojo);
        s.Caja(2, 2, w - 3, h - 3, Negro);
        s.Relleno(5, 5, Negro, Rojo);  // the inside is already of the fill colour
        EXPECT_EQ(Cuenta(s, Rojo), w * h - Cuenta(s, Negro));
        s.Relleno(5, 5, Negro, Azul);
        EXPECT_EQ(Cuenta(s, Azul), (w - 6) * (h - 6)) << w << "x" << h;
        s.Relleno(0, 0, Negro, Azul);
        EXPECT_EQ(Cuenta(s, Rojo), 0) << w << "x" << h;
    }
}

}  // namespace
}  // namespace parchis
