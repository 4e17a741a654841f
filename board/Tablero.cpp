// The empty board: frame, playing area, home columns, the grid of the arms,
// goal triangles, entry and exit squares, corner boxes, safe squares and
// square numbers, painted in this order (the flood fills rely on it).
#include <string>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

namespace parchis {

namespace {

// Offset of a square number from its square's centre: top-left corner of
// the square, except where a diagonal crosses it.
std::pair<int, int> DesvioNumero(int s, double c, double u) {
    if (s == 25) return {Nearest(3 - c / 2), -6};
    if (s == 42) return {Nearest(13 - u / 2), Nearest(1 - c / 2)};
    if (s == 43) return {Nearest(3 - c / 2), Nearest(14 - u / 2)};
    if (s == 60) return {-3, Nearest(2 - c / 2)};
    if (Geometria::EsHorizontal(s)) return {Nearest(4 - c / 2), Nearest(2 - u / 2)};
    return {Nearest(4 - u / 2), Nearest(2 - c / 2)};
}

}  // namespace

void Mesa::DibujaTablero() {
    Superficie& v = ventana_;
    if (!fondoPuesto_) {
        v.Rellena(ColorFondoMesa);
        fondoPuesto_ = true;
    }
    const int c = G.AnchoCasilla, u = G.LargoCasilla, m = G.MargenTablero, H = G.LadoTablero, L = G.LadoCuadro;
    auto color = [&](int p) { return DesdeBgr(ColorJugador[p]); };

    // Frame.
    v.Caja(0, 0, H, H, ColorSombra, ColorMarco);
    v.Linea(0, 0, H, 0, ColorLuz);
    v.Linea(0, 0, 0, H, ColorLuz);

    // Playing area, with a shaded line just outside its top and left edges.
    v.Caja(m, m, H - m + 1, H - m + 1, ColorLuz, ColorBlanco);
    v.Caja(m - 1, m - 1, H - m, m - 1, ColorSombra);
    v.Caja(m - 1, m - 1, m - 1, H - m, ColorSombra);

    // Mitres of the frame.
    v.Linea(0, 0, m, m, ColorSombra);
    v.Linea(H, H, H - m, H - m, ColorSombra);
    v.Linea(H - 1, 0, H - m - 1, m, ColorSombra);
    v.Linea(H, 0, H - m, m, ColorLuz);
    v.Linea(0, H, m, H - m, ColorSombra);
    v.Linea(1, H, m + 1, H - m, ColorLuz);

    // Home columns.
    v.Caja(m + 4 * u, m + 13 * c, m + 5 * u, m + 21 * c, ColorNegro, color(1));
    v.Caja(m + 13 * c, m + 4 * u, m + 21 * c, m + 5 * u, ColorNegro, color(2));
    v.Caja(m + 4 * u, m, m + 5 * u, m + 8 * c, ColorNegro, color(3));
    v.Caja(m, m + 4 * u, m + 8 * c, m + 5 * u, ColorNegro, color(4));

    // Nine concentric squares draw every cross line of the arms; the corner
    // boxes cover the rest of them.
    for (int k = 0; k <= 8; ++k) v.Caja(m + k * c, m + k * c, H - m - k * c, H - m - k * c, ColorNegro);

    v.Linea(m, m, H - m, H - m, ColorNegro);
    v.Linea(m + 9 * u, m, m, m + 9 * u, ColorNegro);

    // Goal triangles, cut by the diagonals.
    const double h2 = H / 2.0;
    const std::pair<int, int> centros[5] = {
        {0, 0},
        {Nearest(h2), Nearest(h2 + 5)},
        {Nearest(h2 + 5), Nearest(h2)},
        {Nearest(h2), Nearest(h2 - 5)},
        {Nearest(h2 - 5), Nearest(h2)},
    };
    for (int p = 1; p <= 4; ++p) v.Relleno(centros[p].first, centros[p].second, ColorNegro, color(p));

    // Entry squares back to white (the home columns coloured them), exit
    // squares in the player's colour.
    for (int p = 1; p <= 4; ++p) {
        const auto [x, y] = G.PosicionCasilla(CasillaEntrada[p], p, 0, 0);
        v.Relleno(x, y, ColorNegro, ColorBlanco);
    }
    for (int p = 1; p <= 4; ++p) {
        const auto [x, y] = G.PosicionCasilla(CasillaSalida[p], p, 0, 0);
        v.Relleno(x, y, ColorNegro, color(p));
    }

    // Corner boxes.
    for (int p = 1; p <= 4; ++p) {
        const int x0 = G.CuadroX[p], y0 = G.CuadroY[p];
        const double cx = x0 + L / 2.0, cy = y0 + L / 2.0;
        v.Caja(x0, y0, x0 + L, y0 + L, ColorNegro, color(p));
        v.Caja(x0 + c, y0 + c, x0 + L - c, y0 + L - c, ColorNegro, ColorBlanco);
        v.Caja(x0 + c + 3, y0 + c + 3, x0 + L - c - 3, y0 + L - c - 3, ColorNegro, color(p));
        v.Circulo(cx, cy, L / 2.0 - c - 3, ColorNegro, ColorBlanco);
        v.Circulo(cx, cy, L / 2.0 - c - 6, ColorNegro, color(p));
        v.Caja(x0 + 2 * c, y0 + 2 * c, x0 + L - 2 * c, y0 + L - 2 * c, ColorNegro, ColorNegro);
        v.Circulo(cx, cy, L / 2.0 - 2 * c - 1, ColorNegro, color(p));
        if (dibujos_.Icono) {
            const int lado = dibujos_.Icono->Ancho();  // 36, or 36 E drawn for the scale
            v.CopiaTransparente(*dibujos_.Icono, 0, 0, lado, lado, x0 + Floor(L / 2.0) - lado / 2,
                                y0 + Floor(L / 2.0) - lado / 2);
        }
    }

    // Safe squares: entry, exit and 12, 29, 46, 63.
    for (int p = 1; p <= 4; ++p) {
        for (int s : {CasillaEntrada[p], CasillaSalida[p], 17 * (p - 1) + 12}) {
            const auto [x, y] = G.PosicionCasilla(s, p, 0, 0);
            v.Circulo(x, y, Floor(c / 2.0), ColorNegro, ColorBlanco);
        }
    }

    // Square numbers.
    for (int s = 1; s <= CasillasRecorrido; ++s) {
        const auto [x, y] = G.PosicionCasilla(s, 0, 0, 0);
        const auto [dx, dy] = DesvioNumero(s, c, u);
        v.Texto(x + dx, y + dy, std::to_string(s), fuenteNumeros_, ColorNegro);
    }
}

}  // namespace parchis
