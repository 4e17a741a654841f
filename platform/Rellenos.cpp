// Flood fills and polygons. The fills are scanline fills over an explicit
// stack of seeds: no recursion, so a full-screen region is fast and safe.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Superficie.h"

namespace parchis {

namespace {

// A run [X1, X2] of row Y already filled; row Y + Dy is to be explored.
struct Tramo {
    int Y, X1, X2, Dy;
};

// Fills the 4-connected region around (x, y) of the pixels for which
// enRegion(i) holds, i = y * ancho + x; marca(a, b, y) fills a run and must
// make enRegion false for it. Heckbert's seed fill: each run remembers the row it came
// from, so that row is not scanned again except where the run overhangs it.
template <class FEn, class FMarca>
void Inunda(int ancho, int alto, int x0, int y0, FEn enRegion, FMarca marca) {
    std::vector<Tramo> pila;
    auto empuja = [&](int y, int a, int b, int dy) {
        if (y + dy >= 0 && y + dy < alto) pila.push_back({y, a, b, dy});
    };
    empuja(y0, x0, x0, 1);
    empuja(y0 + 1, x0, x0, -1);
    while (!pila.empty()) {
        const Tramo t = pila.back();
        pila.pop_back();
        const int y = t.Y + t.Dy;
        const std::size_t fila = static_cast<std::size_t>(y) * static_cast<std::size_t>(ancho);
        auto en = [&](int x) { return enRegion(fila + static_cast<std::size_t>(x)); };
        int x = t.X1;
        while (x >= 0 && en(x)) --x;
        bool salta = x >= t.X1;
        int inicio = x + 1;
        if (!salta) {
            if (inicio < t.X1) empuja(y, inicio, t.X1 - 1, -t.Dy);  // overhangs on the left
            x = t.X1 + 1;
        }
        do {
            if (!salta) {
                while (x < ancho && en(x)) ++x;
                marca(inicio, x - 1, y);
                empuja(y, inicio, x - 1, t.Dy);
                if (x > t.X2 + 1) empuja(y, t.X2 + 1, x - 1, -t.Dy);  // overhangs on the right
            }
            salta = false;
            for (++x; x <= t.X2 && !en(x); ++x) {
            }
            inicio = x;
        } while (x <= t.X2);
    }
}

}  // namespace

void Superficie::Relleno(int x, int y, Color borde, Color relleno) {
    if (!Dentro(x, y) || Punto(x, y) == borde) return;
    if (relleno == borde) {
        // Filled pixels turn into the border colour and stop the fill by themselves.
        Inunda(
            ancho_, alto_, x, y, [p = pixeles_.data(), borde](std::size_t i) { return p[i] != borde; },
            [&](int a, int b, int py) { TramoH(a, b, py, relleno); });
        return;
    }
    // Pixels already of the fill colour still belong to the region, so the
    // pixels done are remembered apart, in a buffer kept between calls and
    // cleared run by run: a small fill on a big surface stays cheap.
    thread_local std::vector<std::uint8_t> hecho;
    thread_local std::vector<Tramo> marcados;
    if (hecho.size() < pixeles_.size()) hecho.assign(pixeles_.size(), 0);
    marcados.clear();
    const std::size_t w = static_cast<std::size_t>(ancho_);
    Inunda(
        ancho_, alto_, x, y,
        [p = pixeles_.data(), h = hecho.data(), borde](std::size_t i) { return !h[i] && p[i] != borde; },
        [&](int a, int b, int py) {
            std::fill(hecho.begin() + py * w + a, hecho.begin() + py * w + b + 1, std::uint8_t{1});
            marcados.push_back({py, a, b, 0});
            TramoH(a, b, py, relleno);
        });
    for (const Tramo& t : marcados) std::fill(hecho.begin() + t.Y * w + t.X1, hecho.begin() + t.Y * w + t.X2 + 1, std::uint8_t{0});
}

void Superficie::RellenoSuperficie(int x, int y, Color superficie, Color relleno) {
    if (!Dentro(x, y) || Punto(x, y) != superficie || superficie == relleno) return;
    Inunda(
        ancho_, alto_, x, y, [p = pixeles_.data(), superficie](std::size_t i) { return p[i] == superficie; },
        [&](int a, int b, int py) { TramoH(a, b, py, relleno); });
}

void Superficie::Poligono(std::span<const Vertice> vertices, std::optional<Color> borde, std::optional<Color> relleno) {
    const std::size_t n = vertices.size();
    if (n == 0) return;
    for (const Vertice& v : vertices)
        if (!std::isfinite(v.X) || !std::isfinite(v.Y) || std::abs(v.X) > 1e9 || std::abs(v.Y) > 1e9) return;
    if (relleno && n >= 3 && alto_ > 0 && ancho_ > 0) {
        double ymin = vertices[0].Y, ymax = vertices[0].Y;
        for (const Vertice& v : vertices) {
            ymin = std::min(ymin, v.Y);
            ymax = std::max(ymax, v.Y);
        }
        const int fy0 = static_cast<int>(std::max(std::floor(ymin - 0.5), 0.0));
        const int fy1 = static_cast<int>(std::min(std::ceil(ymax), alto_ - 1.0));
        std::vector<double> cortes;
        for (int y = fy0; y <= fy1; ++y) {
            // Sample the row through the middle of its pixels' squares.
            const double yc = y + 0.5;
            cortes.clear();
            for (std::size_t i = 0; i < n; ++i) {
                const Vertice& p = vertices[i];
                const Vertice& q = vertices[(i + 1) % n];
                if (p.Y == q.Y) continue;
                const bool cruza = (p.Y <= yc && yc < q.Y) || (q.Y <= yc && yc < p.Y);
                if (cruza) cortes.push_back(p.X + (yc - p.Y) * (q.X - p.X) / (q.Y - p.Y));
            }
            std::sort(cortes.begin(), cortes.end());
            for (std::size_t k = 0; k + 1 < cortes.size(); k += 2) {
                // Pixel x is inside when x + 0.5 lies in [c0, c1).
                const double a = std::ceil(cortes[k] - 0.5), b = std::ceil(cortes[k + 1] - 0.5) - 1;
                if (a > b || b < 0 || a > ancho_ - 1) continue;
                TramoH(static_cast<int>(std::max(a, -1.0)), static_cast<int>(std::min(b, double(ancho_))), y,
                       *relleno);
            }
        }
    }
    if (borde) {
        auto redondea = [](double v) { return static_cast<int>(std::nearbyint(v)); };
        if (n == 1) {
            PonPunto(redondea(vertices[0].X), redondea(vertices[0].Y), *borde);
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const Vertice& p = vertices[i];
            const Vertice& q = vertices[(i + 1) % n];
            Linea(redondea(p.X), redondea(p.Y), redondea(q.X), redondea(q.Y), *borde);
        }
        if (n == 2) PonPunto(redondea(vertices[1].X), redondea(vertices[1].Y), *borde);
    }
}

}  // namespace parchis
