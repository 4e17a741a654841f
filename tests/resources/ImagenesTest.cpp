#include <gtest/gtest.h>

#include <set>

#include "resources/Imagenes.h"

namespace parchis {
namespace {

// Pixels of the rectangle that differ from `fondo`.
int Pintados(const Superficie& s, const Rectangulo& r, Color fondo) {
    int n = 0;
    for (int y = r.Y; y < r.Y + r.Alto; ++y)
        for (int x = r.X; x < r.X + r.Ancho; ++x) n += s.Punto(x, y) != fondo;
    return n;
}

// Distinct colours in the rectangle.
std::size_t Colores(const Superficie& s, const Rectangulo& r) {
    std::set<Color> c;
    for (int y = r.Y; y < r.Y + r.Alto; ++y)
        for (int x = r.X; x < r.X + r.Ancho; ++x) c.insert(s.Punto(x, y));
    return c.size();
}

bool Iguales(const Superficie& a, const Rectangulo& ra, const Superficie& b, const Rectangulo& rb) {
    for (int y = 0; y < ra.Alto; ++y)
        for (int x = 0; x < ra.Ancho; ++x)
            if (a.Punto(ra.X + x, ra.Y + y) != b.Punto(rb.X + x, rb.Y + y)) return false;
    return true;
}

TEST(Imagenes, TamanosFijos) {
    struct Caso {
        const char* Nombre;
        Imagen ImagenPrograma;
        int Ancho, Alto;
    };
    const ImagenesPrograma& i = Imagenes();
    const Caso casos[] = {
        {"BmpBoton", i.BmpBoton, 393, 50}, {"BmpVario", i.BmpVario, 228, 75}, {"Icono", i.Icono, 36, 36},
        {"Ganoyo", i.Ganoyo, 32, 32},      {"Paso", i.Paso, 32, 32},          {"Senalar", i.Senalar, 32, 32},
        {"Logo", i.Logo, 97, 44},          {"BmpCareta", i.BmpCareta, 236, 76}, {"Carpeta", i.Carpeta, 51, 42},
        {"Normas", i.Normas, 50, 50},      {"TableDir", i.TableDir, 115, 115}, {"TableInv", i.TableInv, 115, 115},
    };
    for (const Caso& c : casos) {
        ASSERT_TRUE(c.ImagenPrograma) << c.Nombre;
        EXPECT_EQ(c.ImagenPrograma->Ancho(), c.Ancho) << c.Nombre;
        EXPECT_EQ(c.ImagenPrograma->Alto(), c.Alto) << c.Nombre;
    }
    EXPECT_EQ(ListaImagenes().size(), std::size(casos));
}

TEST(Imagenes, SeConstruyenUnaVezYSonDeterministas) {
    EXPECT_EQ(Imagenes().BmpBoton.get(), Imagenes().BmpBoton.get());
    EXPECT_EQ(*Imagenes().BmpBoton, DibujaBmpBoton());
    EXPECT_EQ(*Imagenes().BmpVario, DibujaBmpVario());
}

TEST(BmpBoton, OchoCarasSeparadasPorLineas) {
    const Superficie& s = *Imagenes().BmpBoton;
    const Color fondo = s.Punto(CeldaBoton(1) + 1, 2);
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const Rectangulo celda{CeldaBoton(i), 1, LadoCara, LadoCara};
        // A real picture: many pixels off the background, in many colours.
        EXPECT_GT(Pintados(s, celda, fondo), 300);
        EXPECT_GT(Colores(s, celda), 4u);
        // The separating lines on both sides and along the top and bottom.
        const Color linea = s.Punto(0, 0);
        for (int y = 0; y < 50; ++y) {
            EXPECT_EQ(s.Punto(celda.X - 1, y), linea);
            EXPECT_EQ(s.Punto(celda.X + LadoCara, y), linea);
        }
        EXPECT_EQ(s.Punto(celda.X + 20, 0), linea);
        EXPECT_EQ(s.Punto(celda.X + 20, 49), linea);
        EXPECT_NE(linea, fondo);
    }
    EXPECT_EQ(CeldaBoton(6), 246);
    EXPECT_EQ(CeldaBoton(7), 295);
    EXPECT_EQ(CeldaBoton(8), 344);
}

TEST(BmpBoton, LasCarasSeReconocenPorSusColores) {
    const Superficie& s = *Imagenes().BmpBoton;
    auto cuenta = [&](int cara, auto predicado) {
        int n = 0;
        for (int y = 1; y < 49; ++y)
            for (int x = CeldaBoton(cara); x < CeldaBoton(cara) + LadoCara; ++x) n += predicado(s.Punto(x, y));
        return n;
    };
    auto azul = [](Color c) { return (c & 0xFF) > 0x80 && (c >> 16) < 0x60; };
    auto rojo = [](Color c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; };
    auto verde = [](Color c) { return ((c >> 8) & 0xFF) > 0x90 && (c >> 16) < 0x40 && (c & 0xFF) < 0x40; };
    auto blanco = [](Color c) { return c == 0xFFFFFF; };
    auto negro = [](Color c) { return c < 0x202020; };
    EXPECT_GT(cuenta(1, azul), 600);   // the blue tile of the information face
    EXPECT_GT(cuenta(1, rojo), 20);    // its red dot
    EXPECT_GT(cuenta(2, negro), 200);  // the flag's black squares...
    EXPECT_GT(cuenta(2, [](Color c) { return c > 0xE0E0E0; }), 150);  // ...and its white ones
    EXPECT_GT(cuenta(5, rojo), 100);   // the lifebuoy's red bands
    EXPECT_GT(cuenta(6, verde), 200);  // the green arrow of the exit
    EXPECT_GT(cuenta(7, rojo), 300);   // the red cross
    EXPECT_EQ(cuenta(7, verde), 0);
    EXPECT_GT(cuenta(8, verde), 250);  // the green tick
    EXPECT_EQ(cuenta(8, rojo), 0);
    EXPECT_GT(cuenta(3, blanco), 400);  // the white form
}

TEST(BmpVario, GrabadoraApagadaYEncendida) {
    const Superficie& s = *Imagenes().BmpVario;
    const Rectangulo apagada = CeldaGrabadora;
    Rectangulo encendida = CeldaGrabadora;
    encendida.X += DesplazamientoEncendido;
    EXPECT_GT(Colores(s, apagada), 6u);
    for (const Rectangulo& b : BotonesGrabadora) {
        Rectangulo lit = b;
        lit.X += DesplazamientoEncendido;
        SCOPED_TRACE(b.X * 100 + b.Y);
        // Each key is drawn in both panels, and its lit image differs.
        EXPECT_GT(Colores(s, b), 2u);
        EXPECT_GT(Colores(s, lit), 2u);
        EXPECT_FALSE(Iguales(s, b, s, lit));
    }
    // Around the keys the two panels are the same body.
    EXPECT_EQ(s.Punto(2, 22), s.Punto(2 + DesplazamientoEncendido, 22));
    EXPECT_EQ(s.Punto(24, 72), s.Punto(24 + DesplazamientoEncendido, 72));
}

TEST(BmpVario, PuntoInterruptoresDeslizadorYMando) {
    const Superficie& s = *Imagenes().BmpVario;
    // The pip: dark in the middle, lighter in its corners.
    EXPECT_LT(s.Punto(PuntoDado.X + 3, PuntoDado.Y + 3), 0x404040u);
    EXPECT_NE(s.Punto(PuntoDado.X, PuntoDado.Y), s.Punto(PuntoDado.X + 3, PuntoDado.Y + 3));
    // Switch and pressed switch: both drawn, and different.
    EXPECT_GT(Colores(s, Interruptor), 4u);
    EXPECT_GT(Colores(s, InterruptorPulsado), 4u);
    EXPECT_FALSE(Iguales(s, Interruptor, s, InterruptorPulsado));
    // The knob is drawn and is not the track under it.
    EXPECT_GT(Colores(s, Mando), 3u);
    // The track: a tick of the scale above each tenth of the knob's travel
    // (its middle at 13 + v), and a groove along the knob's row 22..39.
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(s.Punto(PistaDeslizador.X + 13 + 10 * k, PistaDeslizador.Y + 18), 0x000000u) << k;
    for (int v : {0, 50, 100}) {
        const Rectangulo bajoMando{PistaDeslizador.X + 7 + v, PistaDeslizador.Y + 22, 12, 18};
        EXPECT_EQ(bajoMando.X, 109 + v);
        EXPECT_GT(Colores(s, bajoMando), 2u) << v;
    }
}

TEST(Icono, CuatroDiscosAlrededorDeUnDadoBlanco) {
    const Superficie& s = *Imagenes().Icono;
    EXPECT_EQ(s.Punto(0, 17), 0xFFFFFFu);  // white ground
    EXPECT_EQ(s.Punto(7, 6), 0xFF0000u);    // red top left
    EXPECT_EQ(s.Punto(28, 6), 0x0000FFu);   // blue top right
    EXPECT_EQ(s.Punto(7, 29), 0x008000u);   // green bottom left
    EXPECT_EQ(s.Punto(28, 29), 0xFFFF00u);  // yellow bottom right
    // The die: white body, five black pips (one in the middle).
    EXPECT_EQ(s.Punto(12, 17), 0xFFFFFFu);
    EXPECT_EQ(s.Punto(16, 16), 0x000000u);
    EXPECT_EQ(s.Punto(13, 13), 0x000000u);
    EXPECT_EQ(s.Punto(20, 20), 0x000000u);
}

TEST(Imagenes32, FormasSobreFondoTransparente) {
    for (const Imagen& i : {Imagenes().Ganoyo, Imagenes().Paso, Imagenes().Senalar}) {
        EXPECT_EQ(i->Punto(0, 0), Transparente);
        const int opacos = Pintados(*i, {0, 0, 32, 32}, Transparente);
        EXPECT_GT(opacos, 250);
        EXPECT_LT(opacos, 32 * 32 - 100);
    }
    // The tutor's hand points left, its fingertip at the point it is aimed
    // at: (0, 11) of the image.
    const Superficie& mano = *Imagenes().Senalar;
    EXPECT_NE(mano.Punto(1, 11), Transparente);
    EXPECT_EQ(mano.Punto(0, 3), Transparente);
    EXPECT_EQ(mano.Punto(0, 25), Transparente);
    // PASO: white letters on a red plate under a yellow face.
    const Superficie& paso = *Imagenes().Paso;
    EXPECT_EQ(paso.Punto(15, 3), 0xFFE020u);
    EXPECT_EQ(paso.Punto(1, 23), 0xD01010u);
    EXPECT_GT(Pintados(paso, {1, 23, 30, 8}, 0xD01010), 20);
}

TEST(Careta, TituloYLineasSobreNegro) {
    const Superficie& s = *Imagenes().BmpCareta;
    EXPECT_GT(Colores(s, Titulo), 20u);
    EXPECT_GT(Pintados(s, LineaTexto1, FondoCareta), 150);
    EXPECT_GT(Pintados(s, LineaTexto2, FondoCareta), 100);
    // The title uses the four players' colours.
    for (Color c : {0xFFFF00u, 0x4060FFu, 0xFF2020u, 0x20C020u})
        EXPECT_GT(Titulo.Ancho * Titulo.Alto - Pintados(s, Titulo, c), 40) << std::hex << c;
    EXPECT_GT(Colores(*Imagenes().Logo, {0, 0, 97, 44}), 8u);
}

TEST(Carpeta, EncuadernacionYEsquinas) {
    const Superficie& s = *Imagenes().Carpeta;
    // The tiled step (rows 2..24) holds one ring of the binding, and the
    // cover strip runs through it unbroken, so the tiles join seamlessly.
    for (int x = 0; x < 12; ++x) EXPECT_EQ(s.Punto(x, 2), s.Punto(x, 24)) << x;
    EXPECT_GT(Colores(s, {0, 2, 26, 23}), Colores(s, {0, 2, 12, 5}));
    // The page's right edge runs down the top right piece, its top edge along row 0.
    for (int y = 2; y < 17; ++y) EXPECT_EQ(s.Punto(50, y), 0x000000u) << y;
    EXPECT_EQ(s.Punto(30, 0), 0x000000u);
    EXPECT_EQ(s.Punto(30, 41), 0x000000u);
    // Both bottom corners are turned up: not plain paper.
    EXPECT_GT(Colores(s, {0, 25, 26, 17}), 4u);
    EXPECT_GT(Colores(s, {37, 28, 14, 14}), 4u);
}

TEST(TablasSentido, LasDosDireccionesSeDistinguen) {
    const Superficie& directo = *Imagenes().TableDir;
    const Superficie& inverso = *Imagenes().TableInv;
    EXPECT_FALSE(directo == inverso);
    // The corners where the board has them: Rojo top left, Azul top right,
    // Verde bottom left, Amarillo bottom right.
    for (const Superficie* s : {&directo, &inverso}) {
        EXPECT_EQ(s->Punto(9, 9), 0xFF0000u);
        EXPECT_EQ(s->Punto(105, 9), 0x0000FFu);
        EXPECT_EQ(s->Punto(9, 105), 0x008000u);
        EXPECT_EQ(s->Punto(105, 105), 0xFFFF00u);
    }
    // Mirror images of each other in their arrows: the top arrow's head is
    // at the right for "Directo" (clockwise) and at the left for "Inverso".
    auto tinta = [](const Superficie& s, int x0, int x1) {
        int n = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = x0; x < x1; ++x) n += s.Punto(x, y) == 0x101060;
        return n;
    };
    EXPECT_GT(tinta(directo, 60, 80), tinta(directo, 35, 55));
    EXPECT_GT(tinta(inverso, 35, 55), tinta(inverso, 60, 80));
}

}  // namespace
}  // namespace parchis
