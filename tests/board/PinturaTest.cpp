// The painting of the board, pieces, name plates and die at 800 x 600,
// checked at pixels that a wrong order, colour, size or place would change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

using namespace parchis;

namespace {

constexpr Color Amarillo = 0xFFFF00, Azul = 0x0000FF, Rojo = 0xFF0000, Verde = 0x008000;
constexpr Color ColoresJugador[5] = {0, Amarillo, Azul, Rojo, Verde};

std::string Hex(Color c) {
    char b[16];
    std::snprintf(b, sizeof b, "#%06X", static_cast<unsigned>(c));
    return b;
}

class Pintura800 : public testing::Test {
protected:
    Pintura800() : mesa(800, 600) { mesa.Abre(ajustes); }

    Color P(int x, int y) const { return mesa.Ventana().Punto(x, y); }
    void EsperaColor(int x, int y, Color c, const std::string& que) const {
        EXPECT_EQ(Hex(P(x, y)), Hex(c)) << que << " en (" << x << ", " << y << ")";
    }
    // Centre of a square.
    std::pair<int, int> Centro(int s) {
        const Posicion r = mesa.G.PosicionCasilla(s, 0, 0, 0);
        return {r.PosX, r.PosY};
    }
    // The same rectangle of two surfaces holds the same pixels.
    static bool IgualRect(const Superficie& a, const Superficie& b, int x, int y, int w, int h) {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (a.Punto(i, j) != b.Punto(i, j)) return false;
        return true;
    }

    Ajustes ajustes;
    Mesa mesa;
};

}  // namespace

TEST_F(Pintura800, TriangulosDeMeta) {
    // The fill points and a point deep in each triangle.
    const struct { int x, y, p; } casos[] = {
        {300, 304, 1}, {304, 300, 2}, {300, 294, 3}, {294, 300, 4},
        {300, 355, 1}, {355, 300, 2}, {300, 245, 3}, {245, 300, 4},
        {240, 360, 1}, {360, 240, 2}, {260, 240, 3}, {240, 358, 4},
    };
    // (240, 360) lies below the rising diagonal but left of the falling one:
    // Amarillo's triangle; (240, 358) is just above it: Verde's.
    for (const auto& k : casos) EsperaColor(k.x, k.y, ColoresJugador[k.p], "triángulo");
    // The diagonals bound them.
    EsperaColor(300, 300, ColorNegro, "centro");
    EsperaColor(350, 350, ColorNegro, "diagonal");
}

TEST_F(Pintura800, CasillasDeSalidaYEntrada) {
    for (int p = 1; p <= 4; ++p) {
        // Away from the safe circle (radius 13) along the square's long side.
        auto lado = [&](int s) {
            auto [x, y] = Centro(s);
            return Geometria::EsHorizontal(s) ? std::pair{x, y + 22} : std::pair{x + 22, y};
        };
        auto [xs, ys] = lado(CasillaSalida[p]);
        EsperaColor(xs, ys, ColoresJugador[p], "salida de " + std::to_string(p));
        auto [xe, ye] = lado(CasillaEntrada[p]);
        EsperaColor(xe, ye, ColorBlanco, "entrada de " + std::to_string(p));
        // The first square of the home column keeps the player's colour.
        auto [xc, yc] = lado(PrimeraCasillaPasillo[p]);
        EsperaColor(xc, yc, ColoresJugador[p], "pasillo de " + std::to_string(p));
    }
    // An ordinary track square is white, its neighbour the exit square not.
    auto [x4, y4] = Centro(4);
    EsperaColor(x4 + 22, y4, ColorBlanco, "casilla 4");
}

TEST_F(Pintura800, CirculosDeLasCasillasSeguras) {
    for (int s : {5, 12, 17, 22, 29, 34, 39, 46, 51, 56, 63, 68}) {
        auto [x, y] = Centro(s);
        const bool h = Geometria::EsHorizontal(s);
        // Along the long side: white disc, black ring at 13, square beyond.
        const int ax = h ? 0 : 1, ay = h ? 1 : 0;
        EsperaColor(x + 10 * ax, y + 10 * ay, ColorBlanco, "disco de " + std::to_string(s));
        EsperaColor(x + 13 * ax, y + 13 * ay, ColorNegro, "anillo de " + std::to_string(s));
        EsperaColor(x - 13 * ax, y - 13 * ay, ColorNegro, "anillo de " + std::to_string(s));
        EsperaColor(x + 14 * ax, y + 14 * ay, P(x + 22 * ax, y + 22 * ay), "fuera del anillo de " + std::to_string(s));
    }
    // No circle on an ordinary square: its centre row is white up to the edge.
    auto [x, y] = Centro(3);
    EsperaColor(x + 13, y, ColorBlanco, "casilla 3");
}

TEST_F(Pintura800, BordesDelMarco) {
    const struct { int x, y; Color c; const char* que; } casos[] = {
        {5, 0, ColorLuz, "borde superior"},        {0, 5, ColorLuz, "borde izquierdo"},
        {599, 300, ColorSombra, "borde derecho"},  {300, 599, ColorSombra, "borde inferior"},
        {8, 300, ColorMarco, "marco"},             {300, 591, ColorMarco, "marco"},
        {5, 5, ColorSombra, "inglete superior izquierdo"},
        {594, 594, ColorSombra, "inglete inferior derecho"},
        {593, 5, ColorSombra, "inglete superior derecho, sombra"},
        {594, 5, ColorLuz, "inglete superior derecho, luz"},
        {5, 594, ColorSombra, "inglete inferior izquierdo, sombra"},
        {6, 594, ColorLuz, "inglete inferior izquierdo, luz"},
        {300, 15, ColorSombra, "sombra sobre la zona de juego"},
        {15, 300, ColorSombra, "sombra a la izquierda de la zona de juego"},
        {584, 300, ColorLuz, "borde derecho de la zona de juego"},
        {300, 584, ColorLuz, "borde inferior de la zona de juego"},
        {300, 16, ColorNegro, "primer cuadrado de la rejilla"},
        {600, 300, ColorFondoMesa, "franja derecha"},
        {799, 0, ColorFondoMesa, "franja derecha"},
    };
    for (const auto& k : casos) EsperaColor(k.x, k.y, k.c, k.que);
}

TEST_F(Pintura800, PasilloYCuadroDeAmarillo) {
    // Home column (268, 367)-(331, 583), black outline.
    EsperaColor(268, 400, ColorNegro, "borde del pasillo");
    EsperaColor(331, 400, ColorNegro, "borde del pasillo");
    EsperaColor(269, 400, Amarillo, "pasillo");
    EsperaColor(330, 400, Amarillo, "pasillo");
    EsperaColor(332, 400, ColorBlanco, "carril derecho");
    // Corner box (394, 394)-(583, 583), white box (421, 421)-(556, 556), inner
    // box from 424, circles 64.5 and 61.5 round (488.5, 488.5).
    EsperaColor(396, 450, Amarillo, "cuadro");
    EsperaColor(421, 450, ColorNegro, "caja blanca");
    EsperaColor(422, 422, ColorBlanco, "caja blanca");
    EsperaColor(425, 425, Amarillo, "caja interior");
    EsperaColor(488, 425, ColorBlanco, "círculo blanco");
    EsperaColor(488, 428, Amarillo, "disco");
    // Die place (448, 448)-(529, 529) and its disc of radius 39.5.
    EsperaColor(447, 488, Amarillo, "junto al lugar del dado");
    EsperaColor(448, 488, ColorNegro, "borde del lugar del dado");
    EsperaColor(529, 488, ColorNegro, "borde del lugar del dado");
    EsperaColor(530, 488, Amarillo, "junto al lugar del dado");
    EsperaColor(449, 488, ColorNegro, "borde del disco");
    EsperaColor(450, 488, Amarillo, "disco del dado");
    EsperaColor(455, 455, ColorNegro, "lugar del dado fuera del disco");
}

TEST_F(Pintura800, LugarDelDadoYEmblema) {
    const Superficie& icono = *DibujosPorDefecto().Icono;
    for (int p = 1; p <= 4; ++p) {
        const int x0 = mesa.G.CuadroX[p], y0 = mesa.G.CuadroY[p];
        // Die place (x0 + 54, y0 + 54)-(x0 + 135, y0 + 135): black corners.
        EsperaColor(x0 + 56, y0 + 56, ColorNegro, "lugar del dado");
        EsperaColor(x0 + 133, y0 + 133, ColorNegro, "lugar del dado");
        // Disc of radius 39.5, emblem at (x0 + 76, y0 + 76).
        EsperaColor(x0 + 61, y0 + 94, ColoresJugador[p], "disco del dado");
        EXPECT_TRUE(IgualRect(mesa.Ventana().Recorte(x0 + 76, y0 + 76, 36, 36), icono, 0, 0, 36, 36)) << p;
    }
}

TEST_F(Pintura800, FichasYBordeGrisDeAzul) {
    for (int p = 1; p <= 4; ++p) {
        const int x = 700, y = 100 * p;  // on the strip, away from the board
        mesa.DibujaFicha(x, y, p);
        const Color borde = p == 2 ? ColorBordeAzul : ColorNegro;
        EsperaColor(x, y, ColoresJugador[p], "relleno");
        EsperaColor(x + 11, y, borde, "borde");
        EsperaColor(x, y + 11, borde, "borde");
        EsperaColor(x - 8, y + 8, borde, "borde");
        EsperaColor(x, y - 11, ColorBrillo, "brillo");
        EsperaColor(x - 11, y - 1, ColorBrillo, "brillo");
        EsperaColor(x + 12, y, ColorFondoMesa, "fuera");
    }
}

TEST_F(Pintura800, DosFichasEnUnaCasillaYUnaTercera) {
    ParGbl e;
    e.Tablero.Casilla[5] = {0, 11, 21, 0};   // vertical arm: side by side along x
    e.Tablero.Casilla[12] = {0, 31, 41, 0};  // horizontal arm: along y
    e.Tablero.Casilla[3] = {0, 22, 0, 0};    // a lone piece in the middle
    for (int s = 1; s <= 100; ++s) mesa.DibujaCasilla(e.Tablero, s);
    EsperaColor(350, 461, Amarillo, "casilla 5, hueco 1");
    EsperaColor(374, 461, Azul, "casilla 5, hueco 2");
    auto [x12, y12] = Centro(12);
    EsperaColor(x12, y12 - 12, Rojo, "casilla 12, hueco 1");
    EsperaColor(x12, y12 + 12, Verde, "casilla 12, hueco 2");
    auto [x3, y3] = Centro(3);
    EsperaColor(x3, y3, Azul, "casilla 3");
    EsperaColor(x3 + 12, y3, ColorBlanco, "casilla 3");

    e.Tablero.Casilla[5][3] = 32;  // a third piece covers the middle of both
    mesa.DibujaCasilla(e.Tablero, 5);
    EsperaColor(362, 461, Rojo, "casilla 5, hueco 3");
    EsperaColor(350, 461, Amarillo, "casilla 5, hueco 1");
}

TEST_F(Pintura800, MetasYCajasNoSeDibujanPorCasilla) {
    ParGbl e;
    for (int s : {76, 84, 92, 100}) e.Tablero.Casilla[s] = {0, 11, 21, 31};
    const Superficie antes = mesa.Ventana();
    for (int s : {0, 76, 84, 92, 100, -1, 101}) mesa.DibujaCasilla(e.Tablero, s);
    EXPECT_TRUE(mesa.Ventana() == antes);
}

TEST_F(Pintura800, PosicionComoEnUnaPartidaContinuada) {
    ParGbl e;
    VaciaTablero(e.Tablero);
    e.Config.EstadoJugador[3] = 2;
    e.Tablero.FichasEnEspera = {0, 2, 4, 4, 0};
    e.Tablero.FichasEnMeta = {0, 1, 0, 0, 0};
    e.Tablero.FichasEnMeta[3] = 0;
    e.Tablero.FichasEnMeta[4] = 3;  // an active player's goal
    e.Tablero.FichasEnEspera[3] = 4;
    e.Tablero.FichasEnMeta[3] = 0;
    e.Tablero.Casilla[5] = {0, 13, 0, 0};
    mesa.DibujaPosicion(e);
    // Amarillo: slots 1 and 2 of its box, not 3.
    EsperaColor(421, 540, Amarillo, "caja 1 de Amarillo");
    EsperaColor(421, 514, Amarillo, "caja 2 de Amarillo");
    EsperaColor(421, 488, mesa.TableroVacio().Punto(421, 488), "caja 3 de Amarillo");
    // Rojo is inactive: its waiting pieces are not drawn.
    EsperaColor(178, 60, mesa.TableroVacio().Punto(178, 60), "caja de Rojo inactivo");
    // Goal slots: Amarillo's first, Verde's three (Verde's goal is 100).
    EsperaColor(300, 353, Amarillo, "meta de Amarillo");
    EsperaColor(245, 300, Verde, "meta de Verde, hueco 1");
    EsperaColor(245, 274, Verde, "meta de Verde, hueco 2");
    EsperaColor(245, 325, Verde, "meta de Verde, hueco 3");
    EsperaColor(362, 461, Amarillo, "casilla 5");
}

TEST_F(Pintura800, PiezasDeUnJugadorInactivoEnSuMeta) {
    ParGbl e;
    VaciaTablero(e.Tablero);
    e.Config.EstadoJugador[2] = 2;
    e.Tablero.FichasEnEspera[2] = 2;
    e.Tablero.FichasEnMeta[2] = 2;
    mesa.DibujaPosicion(e);
    const Posicion meta = mesa.G.PosicionCasilla(84, 2, 0, 1);
    EsperaColor(meta.PosX, meta.PosY, Azul, "meta de Azul inactivo");
    const Posicion caja = mesa.G.PosicionCasilla(0, 2, 1, 0);
    EsperaColor(caja.PosX, caja.PosY, mesa.TableroVacio().Punto(caja.PosX, caja.PosY), "caja de Azul inactivo");
}

// Plate (X, Y) with W = 81: Amarillo (448, 560), Azul (448, 20), Rojo (70, 20), Verde (70, 560).
TEST_F(Pintura800, PlacasDeNombres) {
    const struct { int x, y; } placas[5] = {{0, 0}, {448, 560}, {448, 20}, {70, 20}, {70, 560}};
    for (int p = 1; p <= 4; ++p) {
        const int X = placas[p].x, Y = placas[p].y;
        EsperaColor(X, Y, ColorLuz, "esquina de la placa");
        EsperaColor(X, Y + 10, ColorLuz, "borde izquierdo de la placa");
        EsperaColor(X + 40, Y, ColorLuz, "borde superior de la placa");
        EsperaColor(X + 81, Y + 10, ColorSombra, "borde derecho de la placa");
        EsperaColor(X + 40, Y + 19, ColorSombra, "borde inferior de la placa");
        EsperaColor(X + 2, Y + 10, ColorMarco, "fondo de la placa");
        // Below and right of the plate: the empty board.
        EsperaColor(X + 82, Y + 10, mesa.TableroVacio().Punto(X + 82, Y + 10), "junto a la placa");
        // The name is centred: as much plate left of the ink as right of it.
        int izq = 999, der = -1;
        bool amarillo = false;
        for (int y = Y + 1; y < Y + 19; ++y)
            for (int x = X + 1; x < X + 81; ++x)
                if (P(x, y) != ColorMarco) {
                    izq = std::min(izq, x);
                    der = std::max(der, x);
                    amarillo = amarillo || P(x, y) == ColorNombre;
                }
        ASSERT_LE(izq, der) << "sin nombre, jugador " << p;
        EXPECT_TRUE(amarillo) << p;
        EXPECT_LE(std::abs((izq - X) - (X + 81 - der)), 3) << "nombre descentrado, jugador " << p;
    }
}

TEST_F(Pintura800, PlacaDeJugadorInactivoDesaparece) {
    ajustes.EstadoJugador[3] = 2;
    ajustes.NombreJugador[1] = "   ";
    mesa.DibujaNombres(ajustes);
    EXPECT_TRUE(IgualRect(mesa.Ventana(), mesa.TableroVacio(), 70, 20, 82, 20));
    // A name of spaces only: a plate without text.
    for (int y = 561; y < 579; ++y)
        for (int x = 449; x < 529; ++x) ASSERT_EQ(Hex(P(x, y)), Hex(ColorMarco)) << x << ", " << y;
}

TEST_F(Pintura800, NumerosDentroDeSusCasillas) {
    // Square 1 is the first one, 68 the last: the ink of each number lies
    // inside its square, clear of the square's lines.
    const Superficie& vacio = mesa.TableroVacio();
    for (int s = 1; s <= 68; ++s) {
        const CajaToque caja = mesa.G.Toca(s, 0, 0, 0);
        const int x1 = caja.PosX - caja.MedioAncho, x2 = caja.PosX + caja.MedioAncho;
        const int y1 = caja.PosY - caja.MedioAlto, y2 = caja.PosY + caja.MedioAlto;
        // Ink: pixels neither white, black line, nor the square's colour, or
        // dark pixels away from the lines; count dark pixels in the square's
        // inside that a plain painted square would not have.
        int tinta = 0;
        for (int y = y1 + 2; y <= y2 - 2; ++y)
            for (int x = x1 + 2; x <= x2 - 2; ++x) {
                const Color c = vacio.Punto(x, y);
                const int r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
                if (r + g + b < 3 * 160 && c != Azul && c != Rojo && c != Verde) ++tinta;
            }
        EXPECT_GT(tinta, 4) << "casilla " << s;
    }
}

TEST_F(Pintura800, ValoresDelDadoDeAmarillo) {
    mesa.DibujaDado(1, 1);
    // cx = cy = 488; outline from (464, 462); the die spans 462..515.
    EsperaColor(464, 462, ColorDado, "inicio del contorno");
    EsperaColor(480, 462, ColorDado, "borde superior");
    EsperaColor(515, 488, ColorDado, "borde derecho");
    EsperaColor(488, 515, ColorDado, "borde inferior");
    EsperaColor(462, 488, ColorLuzDado, "borde izquierdo");
    EsperaColor(463, 463, ColorLuzDado, "esquina cortada");
    EsperaColor(462, 462, ColorNegro, "fuera de la esquina");
    EsperaColor(467, 465, ColorDado, "cuerpo");
    EsperaColor(516, 488, ColorNegro, "fuera del dado");
    EsperaColor(488, 516, ColorNegro, "fuera del dado");
    EsperaColor(461, 488, ColorNegro, "fuera del dado");
    EsperaColor(450, 450, ColorNegro, "lugar del dado");
    // The centre pip is a copy of the pip cell at (485, 485).
    const Superficie& vario = *DibujosPorDefecto().BmpVario;
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            ASSERT_EQ(P(485 + i, 485 + j), vario.Punto(PipX + i, PipY + j)) << i << ", " << j;
}

TEST_F(Pintura800, PuntosDeCadaCara) {
    const Superficie& vario = *DibujosPorDefecto().BmpVario;
    const Color pip = vario.Punto(PipX + 4, PipY + 4);
    ASSERT_NE(pip, ColorDado);
    // Pip centres relative to (cx, cy): TL, TR, ML, C, MR, BL, BR.
    const std::pair<int, int> sitios[7] = {{-13, -13}, {15, -13}, {-13, 1}, {1, 1}, {15, 1}, {-13, 15}, {15, 15}};
    const bool caras[8][7] = {
        {0, 0, 0, 0, 0, 0, 0},  // 0: blank
        {0, 0, 0, 1, 0, 0, 0},  // 1: centre
        {0, 1, 0, 0, 0, 1, 0},  // 2: rising diagonal
        {0, 1, 0, 1, 0, 1, 0},  // 3
        {1, 1, 0, 0, 0, 1, 1},  // 4: corners
        {1, 1, 0, 1, 0, 1, 1},  // 5
        {1, 1, 1, 0, 1, 1, 1},  // 6: two columns of three
        {1, 1, 0, 0, 0, 1, 1},  // 7: the four corners
    };
    for (int p = 1; p <= 4; ++p) {
        const int cx = mesa.G.CuadroX[p] + 94, cy = mesa.G.CuadroY[p] + 94;
        for (int n = 0; n <= 7; ++n) {
            mesa.DibujaDado(p, n);
            for (int k = 0; k < 7; ++k) {
                const Color c = P(cx + sitios[k].first, cy + sitios[k].second);
                EXPECT_EQ(Hex(c), Hex(caras[n][k] ? pip : ColorDado))
                    << "jugador " << p << " cara " << n << " sitio " << k;
            }
        }
    }
}

TEST_F(Pintura800, BorraDadosDevuelveDiscoYEmblema) {
    const Superficie antes = mesa.Ventana();
    int refrescos = 0;
    mesa.Refresca = [&] { ++refrescos; };
    for (int p = 1; p <= 4; ++p) mesa.DibujaDado(p, p + 2);
    EXPECT_EQ(refrescos, 4);
    EsperaColor(488, 470, ColorDado, "dado dibujado");
    ajustes.EstadoJugador[2] = 2;  // inactive players get theirs back too
    mesa.BorraDados();
    EXPECT_TRUE(mesa.Ventana() == antes);
    EsperaColor(455, 488, Amarillo, "disco");
}

TEST_F(Pintura800, ElSegundoDadoTapaElPrimero) {
    mesa.DibujaDado(3, 6);
    mesa.DibujaDado(3, 1);
    Mesa otra(800, 600);
    otra.Abre(ajustes);
    otra.DibujaDado(3, 1);
    EXPECT_TRUE(mesa.Ventana() == otra.Ventana());
}

TEST_F(Pintura800, LimpiaDevuelveElTableroVacio) {
    mesa.DibujaFicha(300, 300, 1);
    mesa.DibujaDado(2, 4);
    mesa.Ventana().RellenaRect(700, 10, 50, 50, 0x123456);  // in the strip, beside the stored board
    mesa.Limpia();
    // The stored board where it reaches, the ground beside it.
    const Superficie& vacio = mesa.TableroVacio();
    ASSERT_LT(vacio.Ancho(), 800);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            ASSERT_EQ(mesa.Ventana().Punto(x, y), vacio.Dentro(x, y) ? vacio.Punto(x, y) : ColorFondoMesa) << x << ", " << y;
}

TEST_F(Pintura800, InstantaneaParaDeslizar) {
    mesa.DibujaFicha(362, 461, 1);
    mesa.GuardaTableroLleno();
    const Superficie conFicha = mesa.Ventana();
    // The piece's square of side d + 1 from (x - d/2, y - d/2) covers it whole.
    mesa.DibujaFicha(362, 440, 2);
    mesa.RestauraDeLleno(362 - 11, 440 - 11, 23, 23);
    EXPECT_TRUE(mesa.Ventana() == conFicha);
}

TEST(Pintura, TamanosDeLasSuperficies) {
    Mesa mesa(1920, 1080);
    const int lado = mesa.G.LadoTablero + 1;
    ASSERT_EQ(lado, 1080);  // the board fills the height
    EXPECT_EQ(mesa.Ventana().Ancho(), 1920);
    EXPECT_EQ(mesa.Ventana().Alto(), 1080);
    EXPECT_EQ(mesa.TableroVacio().Ancho(), 1089);
    EXPECT_EQ(mesa.TableroVacio().Alto(), 1082);
    EXPECT_EQ(mesa.TableroLleno().Ancho(), 1089);
    EXPECT_EQ(mesa.MemoriaSuperficies(), 4u * (1920 * 1080 + 2 * 1089 * 1082));
}

// The stored pictures hold the board only: a restore reaching past them
// into the strip lays the strip's plain ground, as a screen-sized picture
// would have given back.
TEST(Pintura, RestaurarMasAllaDelTableroDaElFondo) {
    Mesa mesa(1920, 1080);
    Ajustes ajustes;
    mesa.Abre(ajustes);
    const Superficie antes = mesa.Ventana();
    const int H = mesa.G.LadoTablero;
    mesa.Ventana().RellenaRect(H - 40, 100, 200, 60, 0x123456);
    mesa.GuardaTableroLleno();
    mesa.RestauraDeVacio(H - 40, 100, 200, 60);
    EXPECT_TRUE(mesa.Ventana() == antes);
    mesa.Ventana().RellenaRect(H - 40, 100, 200, 60, 0x123456);
    mesa.RestauraDeLleno(H - 40, 100, 200, 60);
    for (int x = H - 40; x < H + 160; ++x)
        ASSERT_EQ(mesa.Ventana().Punto(x, 120), x < mesa.TableroLleno().Ancho() ? 0x123456u : ColorFondoMesa) << x;
}

// A name wider than its plate is centred all the same and written over
// the plate's edges.
TEST_F(Pintura800, NombreMasAnchoQueSuPlaca) {
    ajustes.NombreJugador[1] = "WWWWWWWWW";
    mesa.DibujaNombres(ajustes);
    auto tinta = [&](int x1, int x2) {
        int n = 0;
        for (int y = 562; y < 578; ++y)
            for (int x = x1; x <= x2; ++x) n += P(x, y) != mesa.TableroVacio().Punto(x, y);
        return n;
    };
    EXPECT_GT(tinta(436, 447), 0) << "left of the plate";
    EXPECT_GT(tinta(530, 541), 0) << "right of the plate";
}
