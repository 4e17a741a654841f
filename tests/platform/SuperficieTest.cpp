// Storage, boxes, lines, copies, clearing, pixel maps and polygons.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "tests/platform/Ayuda.h"

namespace parchis {
namespace {

using namespace prueba;
using Dibujo = std::vector<std::string>;

// Reading outside gives FueraDeSuperficie and writing outside is ignored. (3, 0) is one past its
// row and must not spill into (0, 1). In the text from Filas, 'r' is Rojo, '#' Negro, 'a' Azul,
// '.' Blanco and 't' Transparente.
TEST(Superficie, TamanoPuntoYFueraDeLaSuperficie) {
    Superficie s(3, 2, Rojo);
    EXPECT_EQ(s.Ancho(), 3);
    EXPECT_EQ(s.Alto(), 2);
    EXPECT_EQ(s.Punto(2, 1), Rojo);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {INT_MIN, INT_MAX}})
        EXPECT_EQ(s.Punto(x, y), FueraDeSuperficie) << x << "," << y;
    s.PonPunto(3, 0, Negro);
    s.PonPunto(-1, 1, Negro);
    EXPECT_EQ(Cuenta(s, Negro), 0);
    s.PonPunto(1, 1, Negro);
    EXPECT_EQ(Filas(s), (Dibujo{"rrr", "r#r"}));
    // A negative size is refused with an exception, but an empty surface is valid and simply has
    // no pixel to read.
    EXPECT_THROW(Superficie(-1, 4), std::invalid_argument);
    EXPECT_EQ(Superficie(0, 0).Punto(0, 0), FueraDeSuperficie);
}

TEST(Superficie, ColoresDeLaPlataforma) {
    // The player colours as the platform's blue-green-red numbers.
    EXPECT_EQ(DesdeBgr(65535), 0xFFFF00u);
    // In these numbers red is the low byte and blue the high one: 16711680 is 0xFF0000, which is
    // blue once turned into 0xRRGGBB. ABgr goes the other way.
    EXPECT_EQ(DesdeBgr(16711680), 0x0000FFu);
    EXPECT_EQ(DesdeBgr(255), 0xFF0000u);
    EXPECT_EQ(DesdeBgr(32768), 0x008000u);
    EXPECT_EQ(ABgr(0x0000FF), 16711680u);
    EXPECT_EQ(Rgb(0xB0, 0x50, 0x00), 0xB05000u);
}

// A box with both corners included and the picture it should leave, one string per row.
// `ConRelleno` chooses between the call with a fill colour and the one that draws the border
// alone.
struct CasoCaja {
    const char* Nombre;
    int X1, Y1, X2, Y2;
    bool ConRelleno;
    Dibujo Esperado;
};

class Cajas : public ::testing::TestWithParam<CasoCaja> {};

TEST_P(Cajas, PixelesExactos) {
    const CasoCaja& c = GetParam();
    // The red background tells untouched pixels ('r') from the border and the fill, neither of
    // which is red.
    Superficie s(6, 5, Rojo);
    if (c.ConRelleno)
        s.Caja(c.X1, c.Y1, c.X2, c.Y2, Negro, Azul);
    else
        s.Caja(c.X1, c.Y1, c.X2, c.Y2, Negro);
    EXPECT_EQ(Filas(s), c.Esperado);
}

// Corners (1, 1) and (4, 3) give a border of 4 x 3 around an interior of 2 x 1; swapped corners
// give the same box. A clipped box shows only the edges that fall on the surface, so the one from
// (-3, -3) keeps its right and bottom sides. The box spanning the whole int range shows fill
// alone, and its width does not fit an int. The row names become test names, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Cajas,
    ::testing::Values(
        CasoCaja{"SoloBorde", 1, 1, 4, 3, false, {"rrrrrr", "r####r", "r#rr#r", "r####r", "rrrrrr"}},
        CasoCaja{"Rellena", 1, 1, 4, 3, true, {"rrrrrr", "r####r", "r#aa#r", "r####r", "rrrrrr"}},
        CasoCaja{"EsquinasAlReves", 4, 3, 1, 1, true, {"rrrrrr", "r####r", "r#aa#r", "r####r", "rrrrrr"}},
        // A box of zero height is a line with both ends drawn.
        CasoCaja{"AltoCero", 1, 2, 4, 2, true, {"rrrrrr", "rrrrrr", "r####r", "rrrrrr", "rrrrrr"}},
        CasoCaja{"AnchoCero", 3, 0, 3, 4, false, {"rrr#rr", "rrr#rr", "rrr#rr", "rrr#rr", "rrr#rr"}},
        CasoCaja{"UnPunto", 2, 2, 2, 2, true, {"rrrrrr", "rrrrrr", "rr#rrr", "rrrrrr", "rrrrrr"}},
        CasoCaja{"SinInterior", 1, 1, 2, 2, true, {"rrrrrr", "r##rrr", "r##rrr", "rrrrrr", "rrrrrr"}},
        CasoCaja{"CortadaArribaIzquierda", -3, -3, 2, 2, true, {"aa#rrr", "aa#rrr", "###rrr", "rrrrrr", "rrrrrr"}},
        CasoCaja{"CortadaAbajoDerecha", 3, 2, 9, 9, true, {"rrrrrr", "rrrrrr", "rrr###", "rrr#aa", "rrr#aa"}},
        CasoCaja{"MayorQueLaSuperficie", INT_MIN, INT_MIN, INT_MAX, INT_MAX, true,
                 {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"}},
        CasoCaja{"BordeEnElLimite", 0, 0, 5, 4, false, {"######", "#rrrr#", "#rrrr#", "#rrrr#", "######"}},
        CasoCaja{"Fuera", 7, 1, 20, 3, true, {"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr"}}),
    [](const auto& info) { return std::string(info.param.Nombre); });

TEST(Superficie, CajaLlenaYRectangulo) {
    Superficie s(5, 4, Blanco);
    // CajaLlena takes two corners, both included and in either order, so this is 3 x 2 pixels.
    // RellenaRect takes a corner and a size: from -2 with width 3 only column 0 is visible.
    s.CajaLlena(3, 2, 1, 1, Negro);
    s.RellenaRect(-2, 3, 3, 5, Rojo);
    s.RellenaRect(4, 0, 0, 4, Azul);  // no width: nothing
    EXPECT_EQ(Filas(s), (Dibujo{".....", ".###.", ".###.", "r...."}));
    s.CajaLlena(INT_MIN, INT_MIN, INT_MAX, INT_MAX, Azul);
    EXPECT_EQ(Cuenta(s, Azul), 20);
}

// A line includes its starting point and leaves out its end point, which is why the direction
// matters in the table.
struct CasoLinea {
    const char* Nombre;
    int X1, Y1, X2, Y2, Grosor;
    Dibujo Esperado;
};

class Lineas : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(Lineas, PixelesExactos) {
    const CasoLinea& c = GetParam();
    Superficie s(8, 5, Blanco);
    s.Linea(c.X1, c.Y1, c.X2, c.Y2, Negro, c.Grosor);
    EXPECT_EQ(Filas(s), c.Esperado);
}

// From (1, 1) to (6, 3) y grows by 0.4 per column: 1, 1.4, 1.8, 2.2 and 2.6 round to 1, 1, 2, 2,
// 3, and column 6 is left out. In "Empinada" the exact half at row 2, x = 2.5, goes to 3, away
// from the start. A line to its own starting point draws nothing.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Lineas,
    ::testing::Values(
        CasoLinea{"Horizontal", 1, 2, 5, 2, 1, {"........", "........", ".####...", "........", "........"}},
        CasoLinea{"HorizontalAlReves", 5, 2, 1, 2, 1, {"........", "........", "..####..", "........", "........"}},
        CasoLinea{"Vertical", 3, 0, 3, 4, 1, {"...#....", "...#....", "...#....", "...#....", "........"}},
        CasoLinea{"Diagonal", 0, 0, 4, 4, 1, {"#.......", ".#......", "..#.....", "...#....", "........"}},
        CasoLinea{"Pendiente", 1, 1, 6, 3, 1, {"........", ".##.....", "...##...", ".....#..", "........"}},
        // Walked from its other end the line starts at (6, 3) and leaves out (1, 1).
        CasoLinea{"PendienteAlReves", 6, 3, 1, 1, 1, {"........", "..#.....", "...##...", ".....##.", "........"}},
        CasoLinea{"Empinada", 2, 0, 3, 4, 1, {"..#.....", "..#.....", "...#....", "...#....", "........"}},
        CasoLinea{"UnPaso", 4, 4, 5, 4, 1, {"........", "........", "........", "........", "....#..."}},
        CasoLinea{"AlMismoPunto", 4, 2, 4, 2, 1, {"........", "........", "........", "........", "........"}},
        // Width 2 reaches one pixel up and left of the thin line.
        CasoLinea{"Grosor2Horizontal", 2, 2, 5, 2, 2, {"........", ".####...", ".####...", "........", "........"}},
        CasoLinea{"Grosor2Vertical", 7, 4, 7, 1, 2, {"........", "......##", "......##", "......##", "......##"}},
        CasoLinea{"Grosor2EnElBorde", 1, 1, 8, 1, 2, {"########", "########", "........", "........", "........"}},
        CasoLinea{"CortadaIzquierda", -10, 2, 3, 2, 1, {"........", "........", "###.....", "........", "........"}},
        CasoLinea{"CortadaDerecha", 5, 0, 20, 15, 1, {".....#..", "......#.", ".......#", "........", "........"}},
        CasoLinea{"Fuera", -5, -1, 20, -1, 1, {"........", "........", "........", "........", "........"}},
        CasoLinea{"Grosor2FueraPorArriba", 0, 0, 8, 0, 2, {"########", "........", "........", "........", "........"}}),
    [](const auto& info) { return std::string(info.param.Nombre); });

// Clipping must not move a single pixel: a line clipped to a small surface
// is the same as the middle of that line drawn on a large one.
TEST(Superficie, LineaCortadaIgualQueSinCortar) {
    // A fixed seed gives the same 400 lines on each run, so a failure can be repeated. The
    // unsigned product wraps around by definition.
    std::uint32_t semilla = 12345;
    auto azar = [&](int lo, int hi) {
        semilla = semilla * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they vary least in a generator of this kind. Both
        // `lo` and `hi` can come out.
        return lo + static_cast<int>((semilla >> 8) % static_cast<std::uint32_t>(hi - lo + 1));
    };
    // With the margin added, the ends fall between 50 and 390, well inside the large surface of
    // 440 x 430. That line is therefore drawn without clipping, even at width 2.
    constexpr int Margen = 200;
    for (int k = 0; k < 400; ++k) {
        const int x1 = azar(-150, 190), y1 = azar(-150, 180), x2 = azar(-150, 190), y2 = azar(-150, 180);
        const int grosor = 1 + k % 2;
        Superficie pequena(40, 30, Blanco), grande(40 + 2 * Margen, 30 + 2 * Margen, Blanco);
        pequena.Linea(x1, y1, x2, y2, Negro, grosor);
        grande.Linea(x1 + Margen, y1 + Margen, x2 + Margen, y2 + Margen, Negro, grosor);
        ASSERT_EQ(pequena, grande.Recorte(Margen, Margen, 40, 30))
            << "(" << x1 << "," << y1 << ")-(" << x2 << "," << y2 << ") grosor " << grosor;
    }
}

TEST(Superficie, LineaDeCoordenadasEnormes) {
    // y = x / 2 through the origin, from two billion pixels away.
    Superficie s(100, 60, Blanco);
    // The horizontal distance is four billion, more than an int holds, so the differences need
    // wider arithmetic.
    s.Linea(-2000000000, -1000000000, 2000000000, 1000000000, Negro);
    for (int x = 0; x < 100; ++x) {
        // At x = 1 the exact height is 0.5 and the pixel is 1; at x = 3 it is 1.5 and the pixel is
        // 2. There is one pixel per column, hence 100 in all.
        const int y = (x + 1) / 2;  // Nearest(x / 2), halves away from the start
        EXPECT_EQ(s.Punto(x, y), Negro) << x;
    }
    EXPECT_EQ(Cuenta(s, Negro), 100);
    // Points on this line satisfy x + y = -1, so it passes just outside the corner (0, 0), and
    // width 2 only widens it up and left. The next line lies on the topmost row an int can name,
    // where one pixel further up would overflow.
    s.Linea(INT_MIN, INT_MAX, INT_MAX, INT_MIN, Rojo, 2);
    s.Linea(INT_MIN, INT_MIN, INT_MAX, INT_MIN, Rojo, 2);
    EXPECT_EQ(Cuenta(s, Rojo), 0);
}

TEST(Superficie, PoliLineaDibujaCadaJuntaUnaVez) {
    // The end point left out makes a closed chain of lines a closed outline.
    Superficie s(6, 5, Blanco);
    // Each line starts on the point the previous one left out, and the last returns to the first
    // corner. The result must equal the border drawn by Caja.
    s.Linea(1, 1, 4, 1, Negro);
    s.Linea(4, 1, 4, 3, Negro);
    s.Linea(4, 3, 1, 3, Negro);
    s.Linea(1, 3, 1, 1, Negro);
    Superficie caja(6, 5, Blanco);
    caja.Caja(1, 1, 4, 3, Negro);
    EXPECT_EQ(s, caja);
}

// Reference copy, pixel by pixel over the destination, through a snapshot of the source.
void CopiaDeReferencia(Superficie& destino, const Superficie& origen, int sx, int sy, int w, int h, int x, int y) {
    const Superficie foto = origen;
    for (long long dy = 0; dy < destino.Alto(); ++dy)
        for (long long dx = 0; dx < destino.Ancho(); ++dx) {
            const long long i = dx - x, j = dy - y, ox = sx + i, oy = sy + j;
            if (i < 0 || j < 0 || i >= w || j >= h || ox < 0 || oy < 0 || ox >= foto.Ancho() || oy >= foto.Alto())
                continue;
            destino.PonPunto(int(dx), int(dy), foto.Punto(int(ox), int(oy)));
        }
}

// Up to 25 columns and rows each pixel has its own colour, so a copy shifted by a single pixel is
// noticed.
Superficie Degradado(int w, int h) {
    Superficie s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.PonPunto(x, y, Rgb(x * 10, y * 10, 7));
    return s;
}

// The source corner, the size and the destination corner, in the order Copia takes them.
struct CasoCopia {
    int Sx, Sy, W, H, X, Y;
};

class Copias : public ::testing::TestWithParam<CasoCopia> {};

TEST_P(Copias, EntreSuperficiesYDentroDeUna) {
    const CasoCopia& c = GetParam();
    // The source is one pixel larger each way than the 8 x 6 destination, so a full copy is also
    // clipped by the destination.
    const Superficie origen = Degradado(9, 7);
    Superficie a(8, 6, Blanco), b(8, 6, Blanco);
    a.Copia(origen, c.Sx, c.Sy, c.W, c.H, c.X, c.Y);
    CopiaDeReferencia(b, origen, c.Sx, c.Sy, c.W, c.H, c.X, c.Y);
    EXPECT_EQ(a, b);
    // Within one surface, overlapping in every direction.
    Superficie p = Degradado(8, 6), q = Degradado(8, 6);
    // A copy onto itself must give the result of copying through a snapshot, whether the block
    // moves up and left, as from (2, 1) to (0, 0), or down and right, as from (0, 0) to (2, 2).
    p.Copia(p, c.Sx, c.Sy, c.W, c.H, c.X, c.Y);
    CopiaDeReferencia(q, q, c.Sx, c.Sy, c.W, c.H, c.X, c.Y);
    EXPECT_EQ(p, q);
}

// From (-3, -2) with size 6 x 5 the missing 3 columns and 2 rows are skipped, not shifted: the
// remaining 3 x 3 pixels land at (4, 3), not at (1, 1). The rows with INT_MIN and INT_MAX check
// that the clipping itself does not overflow; the last one copies all that fits.
INSTANTIATE_TEST_SUITE_P(Tabla, Copias,
                         ::testing::Values(CasoCopia{0, 0, 4, 3, 2, 2}, CasoCopia{2, 1, 5, 4, 0, 0},
                                           CasoCopia{1, 1, 5, 4, 2, 2}, CasoCopia{-3, -2, 6, 5, 1, 1},
                                           CasoCopia{3, 3, 10, 10, -2, -1}, CasoCopia{0, 0, 9, 7, 5, 4},
                                           CasoCopia{6, 4, 4, 4, -1, -1}, CasoCopia{0, 0, 0, 5, 0, 0},
                                           CasoCopia{0, 0, 3, 3, 100, 0}, CasoCopia{INT_MIN, 0, 5, 5, 0, 0},
                                           CasoCopia{0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
                                           CasoCopia{0, 0, INT_MAX, INT_MAX, 0, 0}));

TEST(Superficie, BorraConColorEImagenDeFondo) {
    Superficie s(5, 3, Rojo);
    s.Borra();
    EXPECT_EQ(Cuenta(s, Blanco), 15);  // white background by default
    s.PonColorFondo(Azul);
    // Borra paints the background colour and then the picture once at the top left, neither
    // stretched nor repeated. The red point set below must vanish too.
    auto pequena = std::make_shared<Superficie>(2, 2, Negro);
    s.PonImagenFondo(pequena);
    s.PonPunto(4, 2, Rojo);
    s.Borra();
    EXPECT_EQ(Filas(s), (Dibujo{"##aaa", "##aaa", "aaaaa"}));
    // A picture larger than the surface is clipped; it is shared, so a later change shows at the next clearing.
    auto grande = std::make_shared<Superficie>(Degradado(9, 7));
    s.PonImagenFondo(grande);
    s.Borra();
    EXPECT_EQ(s, grande->Recorte(0, 0, 5, 3));
    grande->PonPunto(1, 1, Rojo);
    s.Borra();
    EXPECT_EQ(s.Punto(1, 1), Rojo);
}

TEST(Superficie, TransparenciaRecorteYArgb) {
    Superficie icono(3, 2, Transparente);
    icono.PonPunto(1, 0, Negro);
    icono.PonPunto(2, 1, Azul);
    Superficie s(4, 3, Rojo);
    // Transparent pixels leave the red below untouched. The icon's (1, 0) lands at (2, 1) and its
    // (2, 1) at (3, 2).
    s.CopiaTransparente(icono, 0, 0, 3, 2, 1, 1);
    EXPECT_EQ(Filas(s), (Dibujo{"rrrr", "rr#r", "rrra"}));
    s.CopiaTransparente(icono, 0, 0, 3, 2, -1, 0);  // clipped at the left edge
    EXPECT_EQ(Filas(s), (Dibujo{"#rrr", "ra#r", "rrra"}));
    // A cut that reaches past the edge keeps the requested size and fills the rest with
    // Transparente.
    EXPECT_EQ(Filas(s.Recorte(2, 1, 4, 3)), (Dibujo{"#rtt", "ratt", "tttt"}));
    const std::vector<std::uint32_t> argb = icono.Argb();
    // Transparent becomes 0 and the other colours get alpha 0xFF, so opaque black, 0xFF000000,
    // stays apart from transparent. The pixels go row by row.
    EXPECT_EQ(argb, (std::vector<std::uint32_t>{0, 0xFF000000u, 0, 0, 0, 0xFF0000FFu}));
    s.Reemplaza(Rojo, Blanco);
    EXPECT_EQ(Filas(s), (Dibujo{"#...", ".a#.", "...a"}));
}

TEST(Superficie, MapaDePixelesConPaletaYEscala) {
    const Paleta paleta{{'#', Negro}, {'o', Azul}};
    Superficie s(7, 5, Rojo);
    // Characters missing from the palette leave the surface as it was. With scale 2 the '#' at
    // column 4 + 2 would cover 6 and 7, and only column 6 exists. In the clipped row the first '#'
    // falls at -1, so the visible part starts with the second.
    s.DibujaMapa(1, 1, {"#o", " #"}, paleta);
    s.DibujaMapa(4, 1, {"o#", ". "}, paleta, 2);  // 2 x 2 cells; '.' and ' ' are not in the palette
    s.DibujaMapa(-1, 4, {"##o#"}, paleta);        // clipped
    EXPECT_EQ(Filas(s), (Dibujo{"rrrrrrr", "r#araa#", "rr#raa#", "rrrrrrr", "#a#rrrr"}));
    EXPECT_FALSE(paleta['x'].has_value());
    EXPECT_EQ(*paleta['o'], Azul);
}

TEST(Superficie, Poligonos) {
    Superficie s(7, 7, Blanco);
    const std::vector<Vertice> triangulo{{0, 0}, {6, 0}, {0, 6}};
    // No outline, only fill. With pixel centres the condition becomes x + y < 5, which gives five
    // pixels in the first row and one in the fifth.
    s.Poligono(triangulo, std::nullopt, Negro);
    // Pixel (x, y) is inside when (x + 0.5, y + 0.5) is.
    EXPECT_EQ(Filas(s), (Dibujo{"#####..", "####...", "###....", "##.....", "#......", ".......", "......."}));
    Superficie c(7, 6, Blanco);
    const std::vector<Vertice> cuadro{{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    // The outline runs through the vertices themselves, columns 1 to 5 and rows 1 to 4, and leaves
    // 3 x 2 pixels of fill.
    c.Poligono(cuadro, Negro, Azul);
    EXPECT_EQ(Filas(c), (Dibujo{".......", ".#####.", ".#aaa#.", ".#aaa#.", ".#####.", "......."}));
    // Far outside or degenerate: nothing, and no crash.
    const std::vector<Vertice> lejos{{-1e8, -1e8}, {-1e8 + 5, -1e8}, {-1e8, -1e8 + 5}};
    c.Poligono(lejos, Rojo, Rojo);
    const std::vector<Vertice> vacio;
    c.Poligono(vacio, Rojo, Rojo);
    EXPECT_EQ(Cuenta(c, Rojo), 0);
    // Covering the whole surface.
    const std::vector<Vertice> todo{{-1e7, -1e7}, {1e7, -1e7}, {1e7, 1e7}, {-1e7, 1e7}};
    c.Poligono(todo, Rojo, Azul);
    // The outline lies far outside, so all 7 x 6 = 42 pixels show the fill.
    EXPECT_EQ(Cuenta(c, Azul), 42);
}

// The zone is one rectangle around all changes since OlvidaCambios, clipped to the surface.
// Drawing widens it, and only OlvidaCambios empties it.
TEST(Superficie, ZonaCambiada) {
    Superficie s(50, 40, Blanco);
    EXPECT_EQ(s.ZonaCambiada(), (Rectangulo{0, 0, 50, 40}));  // new: all of it
    s.OlvidaCambios();
    EXPECT_EQ(s.ZonaCambiada(), Rectangulo{});
    s.Linea(10, 5, 20, 5, Negro);
    EXPECT_EQ(s.ZonaCambiada(), (Rectangulo{10, 5, 10, 1}));  // the end point is not drawn
    s.Circulo(30, 30, 3, Negro, Azul);
    // The circle spans 27 to 33 both ways. Joined with the line from (10, 5), that makes columns
    // 10 to 33 and rows 5 to 33: 24 x 29.
    EXPECT_EQ(s.ZonaCambiada(), (Rectangulo{10, 5, 24, 29}));
    s.OlvidaCambios();
    s.Caja(-5, -5, 100, 3, Negro);  // only the bottom edge is on the surface
    EXPECT_EQ(s.ZonaCambiada(), (Rectangulo{0, 3, 50, 1}));
    s.OlvidaCambios();
    const Superficie otra(8, 8, Rojo);
    s.Copia(otra, 0, 0, 8, 8, 45, 36);
    EXPECT_EQ(s.ZonaCambiada(), (Rectangulo{45, 36, 5, 4}));
    s.OlvidaCambios();
    // The black edge drawn earlier on row 3 stops the fill, which covers rows 4 to 39: 36 rows.
    // The copy after it must not stretch the zone.
    s.Relleno(1, 10, Negro, Rojo);
    s.Copia(otra, 0, 0, 8, 8, 60, 60);  // entirely outside: nothing
    EXPECT_EQ(s.ZonaCambiada().Alto, 36);
    s.OlvidaCambios();
    // Columns -3 to 1 and rows 38 to 47 are marked, of which 2 x 2 pixels exist.
    s.MarcaCambio(-3, 38, 5, 10);
    EXPECT_EQ(s.ZonaCambiada(), (Rectangulo{0, 38, 2, 2}));
    EXPECT_EQ(Superficie().ZonaCambiada(), Rectangulo{});
}

}  // namespace
}  // namespace parchis

namespace parchis {
namespace {

using namespace prueba;

TEST(Superficie, ReducidaPromediaYConservaLaTransparencia) {
    // Each 2 x 2 block becomes one pixel. If at least half of the block is opaque, the result is
    // the average of its opaque pixels alone; otherwise it is transparent.
    Superficie grande(4, 2, Transparente);
    grande.CajaLlena(0, 0, 1, 1, Negro);
    grande.PonPunto(0, 0, Blanco);  // block 1: one white, three black
    grande.PonPunto(2, 0, Rojo);    // block 2: one red of four: transparent
    grande.PonPunto(2, 1, Rojo);
    grande.PonPunto(3, 1, Azul);    // now three opaque: red, red, blue
    Superficie r = grande.Reducida(2);
    ASSERT_EQ(r.Ancho(), 2);
    ASSERT_EQ(r.Alto(), 1);
    EXPECT_EQ(r.Punto(0, 0), Rgb(64, 64, 64));  // (255 + 0 + 0 + 0) / 4, rounded
    // Two reds and one blue over three opaque pixels: 510 / 3 = 170 and 255 / 3 = 85. The
    // transparent fourth pixel does not darken the result.
    EXPECT_EQ(r.Punto(1, 0), Rgb(170, 0, 85));
    grande.PonPunto(3, 1, Transparente);
    EXPECT_EQ(grande.Reducida(2).Punto(1, 0), Rgb(255, 0, 0));  // two of four: still opaque
    grande.PonPunto(2, 1, Transparente);
    EXPECT_EQ(grande.Reducida(2).Punto(1, 0), Transparente);
    // The fifth column and third row do not fill a block and are dropped.
    EXPECT_EQ(Superficie(5, 3, Azul).Reducida(2), Superficie(2, 1, Azul));
    EXPECT_THROW(grande.Reducida(0), std::invalid_argument);
}

TEST(Superficie, AmpliadaRepiteCadaPixel) {
    Superficie s(2, 1, Negro);
    s.PonPunto(1, 0, Rojo);
    EXPECT_EQ(Filas(s.Ampliada(2)), (std::vector<std::string>{"##rr", "##rr"}));
    EXPECT_THROW(s.Ampliada(0), std::invalid_argument);
    // A factor of 40000 would need 80000 x 40000 pixels, 3.2 billion, which is more than an int
    // can count; it has to be refused like the factor 0.
    EXPECT_THROW(s.Ampliada(40000), std::invalid_argument);
}

}  // namespace
}  // namespace parchis
