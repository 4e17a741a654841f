// The same faults checked on every screen class, the large screens' too:
// the board's colours must land where the geometry of each class puts them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

using namespace parchis;

namespace {

struct Pantalla {
    int ancho, alto;
};

// GoogleTest builds a new fixture for each test and screen, so dice drawn by one test never reach
// another's board.
class PinturaPorPantalla : public testing::TestWithParam<Pantalla> {
protected:
    PinturaPorPantalla() : mesa(GetParam().ancho, GetParam().alto) { mesa.Abre(Ajustes{}); }
    Color P(int x, int y) const { return mesa.Ventana().Punto(x, y); }
    Color DeJugador(int p) const { return DesdeBgr(mesa.ColorJugador[p]); }
    Mesa mesa;
};

}  // namespace

TEST_P(PinturaPorPantalla, TriangulosSalidasYEntradas) {
    Geometria& g = mesa.G;
    // At 800 x 600 the side is 599 and h2 is 299.5; halves round to even, giving a centre of 300
    // and sample points at 304 and 294, clear of the black diagonals.
    const double h2 = g.LadoTablero / 2.0;
    const int cx = Nearest(h2), cy = Nearest(h2);
    EXPECT_EQ(P(cx, Nearest(h2 + 5)), DeJugador(1));
    EXPECT_EQ(P(Nearest(h2 + 5), cy), DeJugador(2));
    EXPECT_EQ(P(cx, Nearest(h2 - 5)), DeJugador(3));
    EXPECT_EQ(P(Nearest(h2 - 5), cy), DeJugador(4));
    const int lejos = g.AnchoCasilla;  // well beyond the safe circle of radius c/2, inside the square's long side
    for (int p = 1; p <= 4; ++p) {
        for (auto [s, color] : {std::pair{CasillaSalida[p], DeJugador(p)}, {CasillaEntrada[p], ColorBlanco}}) {
            const Posicion centro = g.PosicionCasilla(s, p, 0, 0);
            const bool h = Geometria::EsHorizontal(s);
            // Horizontal squares have their long side along y, so the step goes that way; at 800 x
            // 600 it is 27, between the circle's radius of 13 and the half length of 32.
            const int x = centro.PosX + (h ? 0 : lejos), y = centro.PosY + (h ? lejos : 0);
            EXPECT_EQ(P(x, y), color) << "casilla " << s;
            EXPECT_EQ(P(centro.PosX, centro.PosY), ColorBlanco) << "círculo de la casilla " << s;
        }
    }
}

TEST_P(PinturaPorPantalla, DadoDentroDeSuLugarYBorrado) {
    // Taken before any die, so the final comparison shows that one BorraDados undoes all four.
    const Superficie antes = mesa.Ventana();
    const int c = mesa.G.AnchoCasilla, L = mesa.G.LadoCuadro;
    // The die is 54 pixels at 1 x (cx - 26 .. cx + 27), 54 E above, centred alike.
    const int lado = mesa.E(54);
    for (int p = 1; p <= 4; ++p) {
        mesa.DibujaDado(p, 6);
        const int x0 = mesa.G.CuadroX[p], y0 = mesa.G.CuadroY[p];
        const int cx = x0 + L / 2, cy = y0 + L / 2;
        // For Amarillo at 800 x 600, cx = 488 and lado = 54 give 462, so the die spans 462 to 515.
        const int x = static_cast<int>(std::nearbyint(cx + 1 - lado / 2.0));
        const int y = static_cast<int>(std::nearbyint(cy + 1 - lado / 2.0));
        // The die leaves black all round it inside the place.
        EXPECT_GE(x, x0 + 2 * c + 1);
        // L is 7c, so the place's outline lies at x0 + 2c and x0 + 5c, and the die must stay
        // between.
        EXPECT_LE(x + lado - 1, x0 + L - 2 * c - 1);
        // The empty place shows the player's disc here, so black proves that DibujaDado covered
        // it.
        EXPECT_EQ(P(x - 1, cy), ColorNegro);
        EXPECT_EQ(P(x + lado, cy), ColorNegro);
        if (mesa.E.Unidad()) EXPECT_EQ(P(x, cy), ColorLuzDado);
        else EXPECT_GT(P(x, cy) & 0xFF, ColorDado & 0xFF) << "the lit left edge";
        EXPECT_EQ(P(x + lado - 1, cy), ColorDado);
        // At scale 1 the nearest pip is centred at about (41, 41) with radius 3.5, so (36, 46)
        // misses it.
        EXPECT_EQ(P(x + mesa.E(36), y + mesa.E(46)), ColorDado);  // between the pips
    }
    mesa.BorraDados();
    EXPECT_TRUE(mesa.Ventana() == antes);
}

TEST_P(PinturaPorPantalla, FranjaDerechaYTableroCompleto) {
    // LadoTablero is the board's last pixel, not its width, so the strip starts at H + 1.
    const int H = mesa.G.LadoTablero;
    EXPECT_EQ(P(H + 1, 10), ColorFondoMesa);
    EXPECT_EQ(P(GetParam().ancho - 1, GetParam().alto - 1), ColorFondoMesa);
    EXPECT_EQ(P(H, H / 2), ColorSombra);
    EXPECT_EQ(P(H / 2, H), ColorSombra);
}

INSTANTIATE_TEST_SUITE_P(Clases, PinturaPorPantalla,
                         testing::Values(Pantalla{640, 480}, Pantalla{800, 600}, Pantalla{1024, 768},
                                         Pantalla{1280, 1024}, Pantalla{1920, 1080}, Pantalla{2560, 1440}),
                         [](const testing::TestParamInfo<Pantalla>& i) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique.
                             return std::to_string(i.param.ancho) + "x" + std::to_string(i.param.alto);
                         });
