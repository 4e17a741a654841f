/*
 * Paints the shared frames and picture buttons onto surfaces handed in by the caller. The shapes
 * that take a scale have two forms: lines, boxes and strip pictures at scale 1, filled rectangles
 * and scaled cells at any other. In the two-coloured frames the bottom and right colour takes the
 * corners where both meet, so the order of drawing matters.
 */
#include "ui/Estilo.h"

#include "resources/Imagenes.h"

namespace parchis {

void Anillo(Superficie& s, const Rectangulo& r, Color arriba, Color abajo) {
    const int x = r.X, y = r.Y, w = r.Ancho, h = r.Alto;
    s.Linea(x, y, x + w - 1, y, arriba);
    s.Linea(x, y, x, y + h - 1, arriba);
    // Drawn second and one pixel further, to x + w and y + h, so that `abajo` ends up on the
    // shared corners; swapping the pairs would change them.
    s.Linea(x + w - 1, y, x + w - 1, y + h, abajo);
    s.Linea(x, y + h - 1, x + w, y + h - 1, abajo);
}

namespace {

// A ring `t` pixels wide along the inside of `r`: `arriba` at the top and
// left, `abajo` at the bottom and right (the scaled form of Anillo).
void AnilloAncho(Superficie& s, const Rectangulo& r, Color arriba, Color abajo, int t) {
    // The first two strips stop `t` short of the far corners, which the next two fill: in a ring
    // 10 wide with `t` = 2 the top strip covers 8 pixels.
    s.RellenaRect(r.X, r.Y, r.Ancho - t, t, arriba);
    s.RellenaRect(r.X, r.Y, t, r.Alto - t, arriba);
    s.RellenaRect(r.X, r.Y + r.Alto - t, r.Ancho, t, abajo);
    s.RellenaRect(r.X + r.Ancho - t, r.Y, t, r.Alto, abajo);
}

}  // namespace

void BordeElevado(Superficie& s, const Rectangulo& r, const Escala& e) {
    if (!e.Unidad()) return AnilloAncho(s, r, BlancoLuz, GrisSombra, e(2));
    const int x0 = r.X, y0 = r.Y, w = r.Ancho, h = r.Alto;
    s.Linea(x0 + 1, y0 + 1, x0 + w - 1, y0 + 1, BlancoLuz, 2);
    s.Linea(x0 + 1, y0 + 1, x0 + 1, y0 + h - 1, BlancoLuz, 2);
    s.Linea(x0 + w - 1, y0 + h - 1, x0 + w - 1, y0 + 1, GrisSombra, 2);
    s.Linea(x0 + w - 1, y0 + h - 1, x0 + 1, y0 + h - 1, GrisSombra, 2);
}

void MarcoHundido(Superficie& s, Color oscuro, Color claro, const Escala& e) {
    const int w = s.Ancho(), h = s.Alto();
    if (!e.Unidad()) {
        const int t = e(1);
        AnilloAncho(s, {0, 0, w, h}, GrisSombra, BlancoLuz, t);
        // Moved in by one ring and smaller by two, so the rings lie side by side: 100 x 20 with
        // `t` = 2 gives {2, 2, 96, 16}.
        AnilloAncho(s, {t, t, w - 2 * t, h - 2 * t}, oscuro, claro, t);
        return;
    }
    s.Linea(0, 0, w - 1, 0, GrisSombra);
    s.Linea(0, 0, 0, h - 1, GrisSombra);
    s.Linea(1, 1, w - 2, 1, oscuro);
    s.Linea(1, 1, 1, h - 2, oscuro);
    s.Linea(w - 1, 0, w - 1, h, BlancoLuz);
    s.Linea(0, h - 1, w, h - 1, BlancoLuz);
    s.Linea(w - 2, 1, w - 2, h - 1, claro);
    s.Linea(1, h - 2, w - 1, h - 2, claro);
}

void MarcoBoton(Superficie& s, bool pulsado, const Escala& e) {
    const int w = s.Ancho(), h = s.Alto();
    // Pressing swaps the colours within each ring, white with black outside and the two greys
    // inside, which turns the raised edge into a sunken one. The face within is left untouched.
    const Color luz = pulsado ? ColorNegro : BlancoLuz, sombra = pulsado ? BlancoLuz : ColorNegro;
    const Color luz2 = pulsado ? GrisSombra : GrisLuz, sombra2 = pulsado ? GrisLuz : GrisSombra;
    if (!e.Unidad()) {
        const int t = e(1);
        AnilloAncho(s, {0, 0, w, h}, luz, sombra, t);
        AnilloAncho(s, {t, t, w - 2 * t, h - 2 * t}, luz2, sombra2, t);
        return;
    }
    Anillo(s, {0, 0, w, h}, luz, sombra);
    Anillo(s, {1, 1, w - 2, h - 2}, luz2, sombra2);
}

void Surco(Superficie& s, int x0, int y0, int x1, int y1, Color primero, Color segundo) {
    s.Caja(x0, y0, x1, y1, primero);
    // Laid over the first box where they cross. It reaches x1 + 1 and y1 + 1, so the surface needs
    // that extra pixel.
    s.Caja(x0 + 1, y0 + 1, x1 + 1, y1 + 1, segundo);
}

void DibujaBotonImagen(Superficie& s, int celdaX, bool pulsado, const Escala& e) {
    s.Rellena(GrisFondo);
    // The face starts at 1 + d, so 4 at rest: 4 + 48 + 4 fills the 56. Pressed it spans 6 to 53,
    // still clear of the ring at 55.
    const int d = pulsado ? 5 : 3;
    if (e.Unidad()) {
        AnilloHundido(s, {0, 0, s.Ancho(), s.Alto()});
        s.Copia(*Imagenes().BmpBoton, celdaX, 1, LadoCara, LadoCara, 1 + d, 1 + d);
        return;
    }
    // The ring as wide as one pixel at 1 x, grey above and left, white below and right.
    const int w = s.Ancho(), h = s.Alto(), t = e(1);
    // White goes over everything first; the grey strips stop `t` short and leave it the shared
    // corners, and the last fill clears the inside.
    s.RellenaRect(0, 0, w, h, BlancoLuz);
    s.RellenaRect(0, 0, w - t, t, GrisSombra);
    s.RellenaRect(0, 0, t, h - t, GrisSombra);
    s.RellenaRect(t, t, w - 2 * t, h - 2 * t, GrisFondo);
    s.Copia(CeldaBmpBoton({celdaX, 1, LadoCara, LadoCara}, e), e(1 + d), e(1 + d));
}

void DibujaBotonMensaje(Superficie& s, int celdaX, const Escala& e) {
    if (e.Unidad()) {
        // Only the frame and the face are drawn here; the gap between them keeps what the surface
        // already held.
        s.Caja(0, 0, s.Ancho() - 1, s.Alto() - 1, ColorNegro);
        s.Copia(*Imagenes().BmpBoton, celdaX, 1, LadoCara, LadoCara, 4, 4);
        return;
    }
    const int w = s.Ancho(), h = s.Alto(), t = e(1);
    s.RellenaRect(0, 0, w, h, ColorNegro);
    s.RellenaRect(t, t, w - 2 * t, h - 2 * t, GrisFondo);
    s.Copia(CeldaBmpBoton({celdaX, 1, LadoCara, LadoCara}, e), e(4), e(4));
}

}  // namespace parchis
