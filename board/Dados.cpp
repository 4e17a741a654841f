// The die in a player's corner box, and its removal.
#include <cmath>
#include <numbers>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"
#include "resources/Dibujo.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

namespace {

// The die's square, from (cx - 26, cy - 26) to (cx + 27, cy + 27).
constexpr int LadoDado = 54, AntesCentro = 26;

struct Pip { int x, y; };  // a pip's centre from the die's centre

// The pips showing for n, in the order they are painted.
int PipsDe(int n, Pip (&pips)[7]) {
    const struct { bool si; Pip p; } todos[] = {
        {n >= 4, {-13, -13}}, {n >= 2, {15, -13}}, {n == 6, {-13, 1}}, {n == 1 || n == 3 || n == 5, {1, 1}},
        {n == 6, {15, 1}},    {n >= 2, {-13, 15}}, {n >= 4, {15, 15}},
    };
    int k = 0;
    for (const auto& t : todos)
        if (t.si) pips[k++] = t.p;
    return k;
}

}  // namespace

const Superficie& Mesa::CaraEscalada(int n) {
    auto& cara = caras_[static_cast<std::size_t>(n < 0 ? 0 : (n > 7 ? 7 : n))];
    if (cara) return *cara;
    // The 1 x face's design on its own square, drawn at the next whole
    // multiple and averaged down: the body as a filled cut-corner square,
    // its edges as bands, the pips as round hollows.
    LienzoEscalado l(LadoDado, LadoDado, ColorNegro, MultiploDe(E.E));
    const double m = 0.5;  // the outline runs through the middle of its pixels
    l.Poligono({{2 + m, 0 + m}, {51 + m, 0 + m}, {53 + m, 2 + m}, {53 + m, 51 + m}, {51 + m, 53 + m},
                {2 + m, 53 + m}, {0 + m, 51 + m}, {0 + m, 2 + m}},
               std::nullopt, ColorDado);
    struct Tramo { int x1, y1, x2, y2; Color color; };
    const Tramo tramos[] = {
        {2, 0, 51, 0, ColorDado},     {51, 0, 53, 2, ColorDado},   {53, 2, 53, 51, ColorDado},
        {53, 51, 51, 53, ColorDado},  {51, 53, 2, 53, ColorDado},  {2, 53, 0, 51, ColorDado},
        {0, 51, 0, 2, ColorLuzDado},  {0, 2, 2, 0, ColorLuzDado},
    };
    for (const Tramo& t : tramos) l.Linea(t.x1, t.y1, t.x2, t.y2, t.color);
    if (dibujos_.BmpVario) {
        Pip pips[7];
        const int k = PipsDe(n, pips);
        const Color hueco = 0x202020, pared = 0x505050, borde = dibujo::Mezcla(ColorDado, 0x808080, 0.4);
        for (int i = 0; i < k; ++i) {
            // The 8 x 8 cell's middle is 4 pixels right of and below its corner.
            const double x = AntesCentro + pips[i].x - 0.5, y = AntesCentro + pips[i].y - 0.5;
            l.Circulo(x, y, 3.9, borde, borde);
            l.Circulo(x, y, 3.5, hueco, hueco);
            l.Arco(x, y, 2.8, 1.5 * std::numbers::pi, 2 * std::numbers::pi, pared);
        }
    }
    const int lado = E(LadoDado);
    cara = std::make_shared<const Superficie>(l.Reduce({0, 0, LadoDado, LadoDado}, lado, lado));
    return *cara;
}

void Mesa::DibujaDado(int jugador, int n) {
    if (jugador < 1 || jugador > NumJugadores) return;
    const int c = G.AnchoCasilla, L = G.LadoCuadro;
    const int X0 = G.CuadroX[jugador], Y0 = G.CuadroY[jugador];
    const int cx = X0 + Floor(L / 2.0), cy = Y0 + Floor(L / 2.0);
    Superficie& v = ventana_;

    // Wipe the place (the previous face, or the disc and emblem).
    v.CajaLlena(X0 + 2 * c, Y0 + 2 * c, X0 + L - 2 * c, Y0 + L - 2 * c, ColorNegro);

    if (!E.Unidad()) {
        // The die's square, centred where the 1 x die's is.
        const double medio = (LadoDado - 1) / 2.0 - AntesCentro;  // 0.5: the 1 x centre is between pixels
        const Superficie& cara = CaraEscalada(n);
        const int x = static_cast<int>(std::nearbyint(cx + medio + 0.5 - cara.Ancho() / 2.0));
        const int y = static_cast<int>(std::nearbyint(cy + medio + 0.5 - cara.Alto() / 2.0));
        v.Copia(cara, x, y);
        if (Refresca) Refresca();
        return;
    }

    // Outline as one path with cut corners: pale top, right and bottom,
    // white left edge and top-left cut.
    const int x0 = cx - 24, y0 = cy - 26;
    struct Paso { int dx, dy; Color color; };
    const Paso camino[] = {
        {49, 0, ColorDado}, {2, 2, ColorDado},   {0, 49, ColorDado},   {-2, 2, ColorDado},
        {-49, 0, ColorDado}, {-2, -2, ColorDado}, {0, -49, ColorLuzDado}, {2, -2, ColorLuzDado},
    };
    int x = x0, y = y0;
    for (const auto& p : camino) {
        v.Linea(x, y, x + p.dx, y + p.dy, p.color);
        x += p.dx;
        y += p.dy;
    }
    v.RellenoSuperficie(x0 + 3, y0 + 3, ColorNegro, ColorDado);

    Pip pips[7];
    const int k = PipsDe(n, pips);
    if (dibujos_.BmpVario)
        for (int i = 0; i < k; ++i)
            v.Copia(*dibujos_.BmpVario, PipX, PipY, LadoPip, LadoPip, cx + pips[i].x - 4, cy + pips[i].y - 4);
    if (Refresca) Refresca();
}

void Mesa::BorraDados() {
    const int c = G.AnchoCasilla;
    for (int p = 1; p <= NumJugadores; ++p) RestauraDeVacio(G.CuadroX[p] + 2 * c, G.CuadroY[p] + 2 * c, 3 * c, 3 * c);
}

}  // namespace parchis
