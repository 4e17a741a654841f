// The die in a player's corner box, and its removal.
#include "board/Colores.h"
#include "board/Mesa.h"

namespace parchis {

void Mesa::DibujaDado(int jugador, int n) {
    if (jugador < 1 || jugador > NumJugadores) return;
    const int c = G.AnchoCasilla, L = G.LadoCuadro;
    const int X0 = G.CuadroX[jugador], Y0 = G.CuadroY[jugador];
    const int cx = X0 + Floor(L / 2.0), cy = Y0 + Floor(L / 2.0);
    Superficie& v = ventana_;

    // Wipe the place (the previous face, or the disc and emblem).
    v.CajaLlena(X0 + 2 * c, Y0 + 2 * c, X0 + L - 2 * c, Y0 + L - 2 * c, ColorNegro);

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

    struct Pip { bool si; int x, y; };
    const Pip pips[] = {
        {n >= 4, cx - 13, cy - 13},
        {n >= 2, cx + 15, cy - 13},
        {n == 6, cx - 13, cy + 1},
        {n == 1 || n == 3 || n == 5, cx + 1, cy + 1},
        {n == 6, cx + 15, cy + 1},
        {n >= 2, cx - 13, cy + 15},
        {n >= 4, cx + 15, cy + 15},
    };
    if (dibujos_.BmpVario)
        for (const auto& p : pips)
            if (p.si) v.Copia(*dibujos_.BmpVario, PipX, PipY, LadoPip, LadoPip, p.x - 4, p.y - 4);
    if (Refresca) Refresca();
}

void Mesa::BorraDados() {
    const int c = G.AnchoCasilla;
    for (int p = 1; p <= NumJugadores; ++p) RestauraDeVacio(G.CuadroX[p] + 2 * c, G.CuadroY[p] + 2 * c, 3 * c, 3 * c);
}

}  // namespace parchis
