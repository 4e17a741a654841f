#include <gtest/gtest.h>

#include "ui/ListaJugadas.h"

using namespace parchis;

namespace {

Evento PulsaEn(double x, double y) {
    Evento e;
    e.Tipo = TipoEvento::Pulsa;
    e.X = x, e.Y = y, e.Boton = BotonIzquierdo;
    return e;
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
    l.Pulsa(PulsaEn(x, 5));  // the up arrow
    EXPECT_EQ(l.Primera(), final - 1);
    l.Pulsa(PulsaEn(x, 180 - 5));  // the down arrow
    EXPECT_EQ(l.Primera(), final);
    // The thumb is at the bottom: a press on the track above it goes a page up.
    l.Pulsa(PulsaEn(x, 2 + ListaJugadas::AnchoBarra + 2));
    EXPECT_EQ(l.Primera(), final - l.Visibles());
    // From the top, a press low on the track, below the thumb, goes a page down.
    l.Selecciona(0);
    l.Pulsa(PulsaEn(x, 180 - 2 - ListaJugadas::AnchoBarra - 2));
    EXPECT_EQ(l.Primera(), l.Visibles());
    l.Pulsa(PulsaEn(20, 50));
    EXPECT_EQ(l.Primera(), l.Visibles()) << "a press on the lines does not scroll";
}
