// The empty board: frame, playing area, home columns, the grid of the arms,
// goal triangles, entry and exit squares, corner boxes, safe squares and
// square numbers, painted in this order (the flood fills rely on it).
#include <optional>
#include <string>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"

namespace parchis {

namespace {

// Offset of a square number from its square's centre: top-left corner of
// the square, except where a diagonal crosses it.
// Past 1024 pixels wide the pixel steps grow with the numbers (f).
std::pair<int, int> DesvioNumero(int s, double c, double u, double f) {
    if (s == 25) return {Nearest(3 * f - c / 2), Nearest(-6 * f)};
    if (s == 42) return {Nearest(13 * f - u / 2), Nearest(1 * f - c / 2)};
    if (s == 43) return {Nearest(3 * f - c / 2), Nearest(14 * f - u / 2)};
    if (s == 60) return {Nearest(-3 * f), Nearest(2 * f - c / 2)};
    if (Geometria::EsHorizontal(s)) return {Nearest(4 * f - c / 2), Nearest(2 * f - u / 2)};
    return {Nearest(4 * f - u / 2), Nearest(2 * f - c / 2)};
}

// A box whose outline is w pixels: centred on the thin one, or grown
// inwards (`dentro`) where it must not reach past its edge. w = 1 is the
// raster's own box.
void CajaGruesa(Superficie& v, int x1, int y1, int x2, int y2, int w, Color borde,
                std::optional<Color> relleno = std::nullopt, bool dentro = false) {
    v.Caja(x1, y1, x2, y2, borde, relleno);
    for (int k = dentro ? 1 : -(w / 2); k <= (dentro ? w - 1 : (w - 1) / 2); ++k)
        if (k != 0) v.Caja(x1 + k, y1 + k, x2 - k, y2 - k, borde);
}

// The frame's bevels w pixels wide: the outer edge and its light top and
// left grown inwards, the playing area's shade (top and left) and light
// (bottom and right) outwards.
void BiselGrueso(Superficie& v, int m, int H, int w) {
    for (int k = 1; k < w; ++k) v.Caja(k, k, H - k, H - k, ColorSombra);
    for (int k = 0; k < w; ++k) {
        v.Linea(0, k, H - k, k, ColorLuz);
        v.Linea(k, 0, k, H - k, ColorLuz);
        const int a = m - 1 - k, b = H - m + 1 + k;
        v.Caja(a, a, b - 1, a, ColorSombra);
        v.Caja(a, a, a, b - 1, ColorSombra);
        v.Caja(a + 1, b, b, b, ColorLuz);
        v.Caja(b, a + 1, b, b, ColorLuz);
    }
}

}  // namespace

void Mesa::DibujaTablero() {
    Superficie& v = ventana_;
    if (!fondoPuesto_) {
        v.Rellena(ColorFondoMesa);
        fondoPuesto_ = true;
    }
    const int c = G.AnchoCasilla, u = G.LargoCasilla, m = G.MargenTablero, H = G.LadoTablero, L = G.LadoCuadro;
    const int w = G.GrosorLinea;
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
    // One pixel at every size: two of them are a light line beside a
    // shaded one, which a wider stroke would cover.
    v.Linea(0, 0, m, m, ColorSombra);
    v.Linea(H, H, H - m, H - m, ColorSombra);
    v.Linea(H - 1, 0, H - m - 1, m, ColorSombra);
    v.Linea(H, 0, H - m, m, ColorLuz);
    v.Linea(0, H, m, H - m, ColorSombra);
    v.Linea(1, H, m + 1, H - m, ColorLuz);

    // Home columns.
    CajaGruesa(v, m + 4 * u, m + 13 * c, m + 5 * u, m + 21 * c, w, ColorNegro, color(1));
    CajaGruesa(v, m + 13 * c, m + 4 * u, m + 21 * c, m + 5 * u, w, ColorNegro, color(2));
    CajaGruesa(v, m + 4 * u, m, m + 5 * u, m + 8 * c, w, ColorNegro, color(3));
    CajaGruesa(v, m, m + 4 * u, m + 8 * c, m + 5 * u, w, ColorNegro, color(4));

    // Nine concentric squares draw every cross line of the arms; the corner
    // boxes cover the rest of them. The outermost, the playing area's edge,
    // grows inwards, clear of the bevel.
    for (int k = 0; k <= 8; ++k) CajaGruesa(v, m + k * c, m + k * c, H - m - k * c, H - m - k * c, w, ColorNegro, {}, k == 0);

    v.Linea(m, m, H - m, H - m, ColorNegro, w);
    v.Linea(m + 9 * u, m, m, m + 9 * u, ColorNegro, w);

    // Goal triangles, cut by the diagonals; the seeds stay clear of thick ones.
    const double h2 = H / 2.0;
    const int t = 5 * w;
    const std::pair<int, int> centros[5] = {
        {0, 0},
        {Nearest(h2), Nearest(h2 + t)},
        {Nearest(h2 + t), Nearest(h2)},
        {Nearest(h2), Nearest(h2 - t)},
        {Nearest(h2 - t), Nearest(h2)},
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
        // Thicker lines grow inwards, and the white bands between them with them.
        CajaGruesa(v, x0, y0, x0 + L, y0 + L, w, ColorNegro, color(p), true);
        CajaGruesa(v, x0 + c, y0 + c, x0 + L - c, y0 + L - c, w, ColorNegro, ColorBlanco, true);
        CajaGruesa(v, x0 + c + 3 * w, y0 + c + 3 * w, x0 + L - c - 3 * w, y0 + L - c - 3 * w, w, ColorNegro, color(p),
                   true);
        v.Circulo(cx, cy, L / 2.0 - c - 3 * w, ColorNegro, ColorBlanco, w);
        v.Circulo(cx, cy, L / 2.0 - c - 6 * w, ColorNegro, color(p), w);
        v.Caja(x0 + 2 * c, y0 + 2 * c, x0 + L - 2 * c, y0 + L - 2 * c, ColorNegro, ColorNegro);
        v.Circulo(cx, cy, L / 2.0 - 2 * c - w, ColorNegro, color(p), w);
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
            v.Circulo(x, y, Floor(c / 2.0), ColorNegro, ColorBlanco, w);
        }
    }

    // Square numbers.
    for (int s = 1; s <= CasillasRecorrido; ++s) {
        const auto [x, y] = G.PosicionCasilla(s, 0, 0, 0);
        const auto [dx, dy] = DesvioNumero(s, c, u, G.EscalaNumeros);
        v.Texto(x + dx, y + dy, std::to_string(s), fuenteNumeros_, ColorNegro);
    }

    // Last, so that no black line that reaches the playing area's edge covers them.
    if (w > 1) BiselGrueso(v, m, H, w);
}

}  // namespace parchis
