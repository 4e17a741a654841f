// What the board shows at a fixed size, on four screens whose scale is 1,
// 1.40625, 1.875 and 2.8125: the die, the name plates with their text and
// the emblem measured on the painted board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

using namespace parchis;

namespace {

struct Caso {
    int Ancho, Alto;
    double E;
    int Dado, Placa, Emblema;
};

class EscalaTablero : public testing::TestWithParam<Caso> {
protected:
    EscalaTablero() : mesa(GetParam().Ancho, GetParam().Alto) {
        ajustes.NombreJugador[2] = "Amarillo";
        mesa.Abre(ajustes);
    }
    Color P(int x, int y) const { return mesa.Ventana().Punto(x, y); }

    // The bounding box of the pixels of the rectangle that match `dentro`.
    Rectangulo Caja(const Rectangulo& r, const std::function<bool(Color)>& dentro) const {
        int x0 = r.X + r.Ancho, y0 = r.Y + r.Alto, x1 = r.X - 1, y1 = r.Y - 1;
        for (int y = r.Y; y < r.Y + r.Alto; ++y)
            for (int x = r.X; x < r.X + r.Ancho; ++x)
                if (dentro(P(x, y))) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }
    Rectangulo LugarDado(int p) const {
        const int c = mesa.G.AnchoCasilla;
        return {mesa.G.CuadroX[p] + 2 * c, mesa.G.CuadroY[p] + 2 * c, 3 * c + 1, 3 * c + 1};
    }

    Ajustes ajustes;
    Mesa mesa;
};

}  // namespace

TEST_P(EscalaTablero, LaEscalaEsLaDeLaPantalla) { EXPECT_EQ(mesa.E.E, GetParam().E); }

// The die is 54 E square, in the middle of its place, every face.
TEST_P(EscalaTablero, DadoDeLadoEscalado) {
    for (int n = 0; n <= 6; ++n) {
        mesa.DibujaDado(1, n);
        const Rectangulo d = Caja(LugarDado(1), [](Color c) { return c != ColorNegro; });
        EXPECT_EQ(d.Ancho, GetParam().Dado) << n;
        EXPECT_EQ(d.Alto, GetParam().Dado) << n;
        const Rectangulo l = LugarDado(1);
        EXPECT_LE(std::abs((d.X - l.X) - (l.X + l.Ancho - d.X - d.Ancho)), 2) << "centrado, " << n;
    }
    // Six pips as six dark hollows: the columns through them show dark runs.
    mesa.DibujaDado(1, 6);
    const Rectangulo d = Caja(LugarDado(1), [](Color c) { return c != ColorNegro; });
    int oscuros = 0;
    for (int y = d.Y; y < d.Y + d.Alto; ++y)
        for (int x = d.X; x < d.X + d.Ancho; ++x) oscuros += P(x, y) == 0x202020;
    const double pip = 3.5 * GetParam().E;  // a hollow's radius
    EXPECT_GT(oscuros, 6 * 2.0 * pip * pip) << "six pips of the scaled size";
    EXPECT_LT(oscuros, 6 * 3.6 * pip * pip);
}

// The plate is 20 E high; its text grows with it (its height in rows).
TEST_P(EscalaTablero, PlacaYTextoDelNombre) {
    // Azul's, at the top of its box: its yellow text is not the box's colour.
    const Rectangulo placa = Caja({mesa.G.CuadroX[2], mesa.G.CuadroY[2], mesa.G.LadoCuadro, mesa.G.LadoCuadro / 4},
                                  [](Color c) { return c == ColorMarco || c == ColorNombre; });
    // From under the lit top edge to the bottom row, whose last pixel keeps the fill.
    EXPECT_EQ(placa.Alto, GetParam().Placa - mesa.E(1));
    const Rectangulo texto = Caja(placa, [](Color c) { return c == ColorNombre; });
    // "Amarillo" in 10 points: about 10 pixels from the top of A to the foot of l.
    EXPECT_GE(texto.Alto, static_cast<int>(9 * GetParam().E)) << "text at the scaled size";
    EXPECT_LE(texto.Alto, static_cast<int>(12 * GetParam().E) + 1);
    EXPECT_GE(texto.Ancho, static_cast<int>(34 * GetParam().E));
}

// The emblem is 36 E square in the middle of the corner box's disc: the
// box of the pixels that are not the player's colour there.
TEST_P(EscalaTablero, EmblemaEscalado) {
    const Color azul = DesdeBgr(mesa.ColorJugador[2]);
    const int L = mesa.G.LadoCuadro, x0 = mesa.G.CuadroX[2], y0 = mesa.G.CuadroY[2];
    const int r = GetParam().Emblema / 2 + 3;  // well inside the disc of radius L/2 - 2c - 1
    const Rectangulo e = Caja({x0 + L / 2 - r, y0 + L / 2 - r, 2 * r, 2 * r}, [&](Color c) { return c != azul; });
    EXPECT_EQ(e.Ancho, GetParam().Emblema);
    EXPECT_EQ(e.Alto, GetParam().Emblema);
    EXPECT_EQ(e.X, x0 + L / 2 - GetParam().Emblema / 2);
}

INSTANTIATE_TEST_SUITE_P(Escalas, EscalaTablero,
                         testing::Values(Caso{1024, 768, 1, 54, 20, 36}, Caso{1920, 1080, 1.40625, 76, 28, 51},
                                         Caso{2560, 1440, 1.875, 101, 38, 68},
                                         Caso{3840, 2160, 2.8125, 152, 56, 101}),
                         [](const testing::TestParamInfo<Caso>& i) {
                             return std::to_string(i.param.Ancho) + "x" + std::to_string(i.param.Alto);
                         });
