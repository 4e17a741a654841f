/*
 * Turns drawing calls given in design coordinates into calls on a raster K times larger. At K = 1
 * the primitives are passed on unchanged; above it points, boxes and straight lines become filled
 * rectangles, slanted lines become polygons, and circles and arcs are tested pixel by pixel in
 * Anillo. Text uses a cached font of k times the points. Reduce comes last: it cuts out a part of
 * what has been drawn and shrinks it to the wanted size.
 */
#include "resources/LienzoEscalado.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

namespace parchis {

namespace {

// The design's font k times larger, made once per family, size and style.
const Fuente& FuenteGrande(const Fuente& f, int k) {
    static std::mutex cerrojo;
    static std::map<std::tuple<std::string, double, bool, bool>, std::unique_ptr<Fuente>> hechas;
    const std::lock_guard<std::mutex> l(cerrojo);
    // The key holds the enlarged size, so 9 points at k = 2 and 18 points at k = 1 share an entry.
    // Entries are never erased and the map holds pointers, so the returned reference stays valid
    // as others are added.
    auto& r = hechas[{f.Familia(), f.Puntos() * k, f.Negrita(), f.Cursiva()}];
    if (!r) r = std::make_unique<Fuente>(f.Familia(), f.Puntos() * k, f.Negrita(), f.Cursiva());
    return *r;
}

}  // namespace

// The 1e-9 keeps rounding noise from costing a whole step: 2.0000000001 gives 2, while 1.25 gives
// 2 and zero or less gives 1.
int MultiploDe(double escala) { return std::max(1, static_cast<int>(std::ceil(escala - 1e-9))); }

// s is declared before K and so is built first; its size must come from the parameter k, not from
// the member.
LienzoEscalado::LienzoEscalado(int ancho, int alto, Color fondo, int k)
    : s(ancho * k, alto * k, fondo), K(k), ancho_(ancho), alto_(alto) {}

void LienzoEscalado::PonPunto(int x, int y, Color color) {
    if (K == 1) return s.PonPunto(x, y, color);
    s.RellenaRect(K * x, K * y, K, K, color);
}

void LienzoEscalado::RellenaRect(int x, int y, int ancho, int alto, Color color) {
    s.RellenaRect(K * x, K * y, K * ancho, K * alto, color);
}

void LienzoEscalado::CajaLlena(int x1, int y1, int x2, int y2, Color color) {
    if (K == 1) return s.CajaLlena(x1, y1, x2, y2, color);
    const int x0 = std::min(x1, x2), y0 = std::min(y1, y2);
    // Both corners belong to the box, hence the + 1: from 3 to 7 is 5 pixels wide.
    RellenaRect(x0, y0, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, color);
}

void LienzoEscalado::Caja(int x1, int y1, int x2, int y2, Color borde, std::optional<Color> relleno) {
    if (K == 1) return s.Caja(x1, y1, x2, y2, borde, relleno);
    const int x0 = std::min(x1, x2), y0 = std::min(y1, y2), w = std::abs(x2 - x1) + 1, h = std::abs(y2 - y1) + 1;
    if (relleno) RellenaRect(x0, y0, w, h, *relleno);
    // The border goes on after the fill, which covers the whole box and would hide it.
    RellenaRect(x0, y0, w, 1, borde);
    RellenaRect(x0, y0 + h - 1, w, 1, borde);
    RellenaRect(x0, y0, 1, h, borde);
    RellenaRect(x0 + w - 1, y0, 1, h, borde);
}

void LienzoEscalado::Linea(int x1, int y1, int x2, int y2, Color color, int grosor) {
    if (K == 1) return s.Linea(x1, y1, x2, y2, color, grosor);
    // The end pixel is not drawn, so equal ends leave nothing; this also keeps n below from being
    // zero.
    if (x1 == x2 && y1 == y2) return;
    const int g = grosor >= 2 ? 2 : 1, atras = g - 1;  // width 2 reaches a pixel up and left
    if (y1 == y2 || x1 == x2) {
        // Along a row or a column: the pixels from the start up to, not including, the end.
        const int ax = x1 == x2 ? x1 : (x2 > x1 ? x1 : x2 + 1), bx = x1 == x2 ? x1 : (x2 > x1 ? x2 - 1 : x1);
        const int ay = y1 == y2 ? y1 : (y2 > y1 ? y1 : y2 + 1), by = y1 == y2 ? y1 : (y2 > y1 ? y2 - 1 : y1);
        // From x = 2 to 6 the pixels are 2..5, and from 6 to 2 they are 3..6, so the start is kept
        // either way. Width 2 begins one pixel earlier and grows by one, leaving the far edge in
        // place.
        RellenaRect(ax - atras, ay - atras, bx - ax + 1 + atras, by - ay + 1 + atras, color);
        return;
    }
    // One pixel per step along the major axis, as the thin line: a band of
    // the line's width across the minor axis from the first pixel's middle to
    // the last one's.
    const double dx = x2 - x1, dy = y2 - y1, n = std::max(std::abs(dx), std::abs(dy));
    const double sx = K * (x1 + 0.5 - 0.5 * atras), sy = K * (y1 + 0.5 - 0.5 * atras);
    // Fractions of the whole length, reaching half a step beyond the middles of the first and last
    // pixels: for n = 4, from -0.125 to 0.875.
    const double a0 = -0.5 / n, a1 = (n - 0.5) / n;
    // The band is widened only across the minor axis, so its ends are cut straight along a row or
    // column; an exact diagonal counts as horizontal.
    const double ox = std::abs(dx) >= std::abs(dy) ? 0 : 0.5 * K * g, oy = std::abs(dx) >= std::abs(dy) ? 0.5 * K * g : 0;
    const double px0 = sx + K * dx * a0, py0 = sy + K * dy * a0, px1 = sx + K * dx * a1, py1 = sy + K * dy * a1;
    const Vertice v[4] = {{px0 - ox, py0 - oy}, {px1 - ox, py1 - oy}, {px1 + ox, py1 + oy}, {px0 + ox, py0 + oy}};
    s.Poligono(std::span<const Vertice>(v, 4), std::nullopt, color);
}

void LienzoEscalado::Anillo(double cx, double cy, double r, std::optional<Color> borde, std::optional<Color> relleno,
                            double desde, double hasta, bool arco) {
    if (r < 0) return;
    // Whole coordinates mean pixel middles, hence the halves. With r = 8 and K = 2 the ring lies
    // between 15 and 17 raster pixels from the centre, one design pixel wide.
    const double mx = K * (cx + 0.5), my = K * (cy + 0.5), fuera = K * (r + 0.5), dentro = fuera - K;
    const int x0 = static_cast<int>(std::floor(mx - fuera)), x1 = static_cast<int>(std::ceil(mx + fuera));
    const int y0 = static_cast<int>(std::floor(my - fuera)), y1 = static_cast<int>(std::ceil(my + fuera));
    const double vuelta = 2 * std::numbers::pi;
    // The first fmod can leave a negative angle; adding a turn and reducing again brings it into
    // one turn from 0, so -pi/2 becomes 3pi/2.
    auto normal = [&](double a) { return std::fmod(std::fmod(a, vuelta) + vuelta, vuelta); };
    const double d0 = normal(desde), d1 = normal(hasta);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double ddx = x + 0.5 - mx, ddy = y + 0.5 - my, d = std::hypot(ddx, ddy);
            if (d > fuera) continue;
            if (d > dentro) {
                if (arco) {
                    // Rows grow downwards, so ddy is negated to make angles run anticlockwise from
                    // the right.
                    const double a = normal(std::atan2(-ddy, ddx));
                    // When d0 is above d1 the arc passes through angle 0: from 6 to 0.5 it keeps
                    // angles from 6 up and those down to 0.5.
                    if (d0 <= d1 ? (a < d0 || a > d1) : (a < d0 && a > d1)) continue;
                }
                if (borde) s.PonPunto(x, y, *borde);
            } else if (relleno) {
                s.PonPunto(x, y, *relleno);
            }
        }
}

void LienzoEscalado::Circulo(double cx, double cy, double r, Color borde, std::optional<Color> relleno) {
    if (K == 1) return s.Circulo(cx, cy, r, borde, relleno);
    Anillo(cx, cy, r, borde, relleno, 0, 0, false);
}

void LienzoEscalado::Arco(double cx, double cy, double r, double desde, double hasta, Color color) {
    if (K == 1) return s.Arco(cx, cy, r, desde, hasta, color);
    Anillo(cx, cy, r, color, std::nullopt, desde, hasta, true);
}

void LienzoEscalado::Poligono(std::span<const Vertice> vertices, std::optional<Color> borde,
                              std::optional<Color> relleno) {
    if (K == 1) return s.Poligono(vertices, borde, relleno);
    if (relleno && vertices.size() >= 3) {
        std::vector<Vertice> v(vertices.begin(), vertices.end());
        for (Vertice& p : v) p = {K * p.X, K * p.Y};
        // The fill keeps fractional vertices, while the border below rounds them to whole design
        // pixels as Linea needs.
        s.Poligono(v, std::nullopt, relleno);
    }
    if (!borde) return;
    auto redondo = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertice& a = vertices[i];
        // The modulo joins the last vertex to the first. Each side leaves out its end pixel, which
        // the next side paints as its start.
        const Vertice& b = vertices[(i + 1) % vertices.size()];
        Linea(redondo(a.X), redondo(a.Y), redondo(b.X), redondo(b.Y), *borde);
    }
}

void LienzoEscalado::DibujaMapa(int x, int y, std::span<const std::string_view> filas, const Paleta& paleta,
                                int escala) {
    s.DibujaMapa(K * x, K * y, filas, paleta, escala * K);
}

int LienzoEscalado::Texto(int x, int y, std::string_view texto, const Fuente& fuente, Color color) {
    if (K == 1) return s.Texto(x, y, texto, fuente, color);
    const int fin = s.Texto(K * x, K * y, texto, FuenteGrande(fuente, K), color);
    // Rounds the end up to a whole design pixel so that following text cannot overlap: with K = 4,
    // x = 10 and fin = 47, the 7 raster pixels count as 2 and the result is 12.
    return x + (fin - K * x + K - 1) / K;
}

Superficie LienzoEscalado::Reduce(const Rectangulo& zona, int ancho, int alto) const {
    Superficie trozo = s.Recorte(K * zona.X, K * zona.Y, K * zona.Ancho, K * zona.Alto);
    if (trozo.Ancho() == ancho && trozo.Alto() == alto) return trozo;
    return trozo.ReducidaA(ancho, alto);
}

}  // namespace parchis
