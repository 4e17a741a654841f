#include <gtest/gtest.h>

#include "ui/ListaJugadas.h"

using namespace parchis;

namespace {

// A press at (x, y) of the list box, as the desktop gives it to the box's
// parts: the part under it acts, from a copy, as the desktop's does.
void PulsaEn(ListaJugadas& l, double x, double y) {
    if (const Zona* z = l.Caja().ZonaEn(x, y, false, Escala{})) {
        const Zona parte = *z;
        parte.AlPulsar();
    }
}

}  // namespace

TEST(ListaJugadas, LaUltimaLineaEnVistaYLaBarraCuandoNoCaben) {
    ListaJugadas l;
    l.Dimensiona(0, 0, 150, 100);
    for (int i = 0; i < l.Visibles(); ++i) l.Agrega("linea");
    EXPECT_FALSE(l.ConBarra());
    EXPECT_EQ(l.Primera(), 0);
    for (int i = 0; i < 20; ++i) l.Agrega("mas");
    EXPECT_TRUE(l.ConBarra());
    EXPECT_EQ(l.Primera() + l.Visibles(), l.Cuenta()) << "the newest line is the last one shown";
    l.Selecciona(0);
    EXPECT_EQ(l.Primera(), 0) << "a selected line is brought into view";
    l.Recorta(3);
    EXPECT_EQ(l.Cuenta(), 3);
    EXPECT_FALSE(l.ConBarra());
}

// The list of a continued game is filled before the window gives it its
// size: once sized, the newest line is still the last one shown.
TEST(ListaJugadas, DimensionadaDespuesDeLlenarseSigueAlFinal) {
    for (int alto : {100, 300, 600}) {
        ListaJugadas l;
        for (int i = 0; i < 300; ++i) l.Agrega("linea " + std::to_string(i));
        l.Dimensiona(0, 0, 150, alto);
        EXPECT_EQ(l.Primera() + l.Visibles(), l.Cuenta()) << alto;
        l.Selecciona(10);
        const int primera = l.Primera();
        ASSERT_LT(primera + l.Visibles(), l.Cuenta());
        l.Dimensiona(0, 0, 150, alto + 28);
        EXPECT_EQ(l.Primera(), primera) << "a list looked back into stays where it was";
    }
}

TEST(ListaJugadas, LaBarraDesplazaPorLineasYPorPaginas) {
    ListaJugadas l;
    l.Dimensiona(0, 0, 150, 180);
    for (int i = 0; i < 60; ++i) l.Agrega("linea " + std::to_string(i));
    const int x = 150 - 2 - ListaJugadas::AnchoBarra / 2, final = l.Primera();
    PulsaEn(l, x, 5);  // the up arrow
    EXPECT_EQ(l.Primera(), final - 1);
    PulsaEn(l, x, 180 - 5);  // the down arrow
    EXPECT_EQ(l.Primera(), final);
    // The thumb is at the bottom: a press on the track above it goes a page up.
    PulsaEn(l, x, 2 + ListaJugadas::AnchoBarra + 2);
    EXPECT_EQ(l.Primera(), final - l.Visibles());
    // From the top, a press low on the track, below the thumb, goes a page down.
    l.Selecciona(0);
    PulsaEn(l, x, 180 - 2 - ListaJugadas::AnchoBarra - 2);
    EXPECT_EQ(l.Primera(), l.Visibles());
    PulsaEn(l, 20, 50);
    EXPECT_EQ(l.Primera(), l.Visibles()) << "a press on the lines does not scroll";
}

// Each pixel row of the bar belongs to one part, the one its place gives:
// the arrows, the track above the thumb, the thumb and the track below it.
TEST(ListaJugadas, CadaFilaDeLaBarraEsDeUnaParte) {
    ListaJugadas l;
    l.Dimensiona(0, 0, 150, 180);
    for (int i = 0; i < 60; ++i) l.Agrega("linea " + std::to_string(i));
    l.Selecciona(30);  // the thumb off both ends, a page and more from the top
    const int x = 150 - 2 - ListaJugadas::AnchoBarra / 2, barra = 2 + ListaJugadas::AnchoBarra;
    for (int y = 0; y < 180; ++y) {
        int cuantas = 0;
        for (const Zona& z : l.Caja().Zonas) cuantas += z.Contiene(z.Clic, x, y, Escala{});
        EXPECT_EQ(cuantas, 1) << "row " << y;
    }
    const int antes = l.Primera();
    PulsaEn(l, x, barra - 1);
    EXPECT_EQ(l.Primera(), antes - 1) << "the arrow's last row";
    PulsaEn(l, x, barra);
    EXPECT_EQ(l.Primera(), antes - 1 - l.Visibles()) << "the track's first row";
    l.Recorta(3);
    EXPECT_EQ(l.Caja().ZonaEn(x, 5, false, Escala{}), nullptr) << "no bar, no parts";
}
