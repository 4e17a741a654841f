// Flood fills and polygons. The fills are scanline fills over an explicit
// stack of seeds: no recursion, so a full-screen region is fast and safe.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Superficie.h"

namespace parchis {

namespace {

struct Semilla {
    int X, Y;
};

// Fills the 4-connected region around (x, y) of the pixels for which
// enRegion(x, y) holds. Each maximal run of a row is taken whole: marca()
// must make enRegion false for the pixels it is given.
template <class FEn, class FMarca>
void Inunda(int ancho, int alto, int x, int y, FEn enRegion, FMarca marca) {
    std::vector<Semilla> pila;
    pila.push_back({x, y});
    while (!pila.empty()) {
        const Semilla s = pila.back();
        pila.pop_back();
        if (!enRegion(s.X, s.Y)) continue;
        int a = s.X, b = s.X;
        while (a > 0 && enRegion(a - 1, s.Y)) --a;
        while (b < ancho - 1 && enRegion(b + 1, s.Y)) ++b;
        marca(a, b, s.Y);
        for (int fy : {s.Y - 1, s.Y + 1}) {
            if (fy < 0 || fy >= alto) continue;
            bool enTramo = false;
            for (int fx = a; fx <= b; ++fx) {
                const bool en = enRegion(fx, fy);
                if (en && !enTramo) pila.push_back({fx, fy});
                enTramo = en;
            }
        }
    }
}

}  // namespace

void Superficie::Relleno(int x, int y, Color borde, Color relleno) {
    if (!Dentro(x, y) || Punto(x, y) == borde) return;
    const std::size_t w = static_cast<std::size_t>(ancho_);
    if (relleno == borde) {
        // Filled pixels turn into the border colour and stop the fill by themselves.
        Inunda(
            ancho_, alto_, x, y, [&](int px, int py) { return pixeles_[py * w + px] != borde; },
            [&](int a, int b, int py) { TramoH(a, b, py, relleno); });
        return;
    }
    // Pixels already of the fill colour still belong to the region, so the
    // pixels done are remembered apart.
    std::vector<std::uint8_t> hecho(pixeles_.size(), 0);
    Inunda(
        ancho_, alto_, x, y,
        [&](int px, int py) {
            const std::size_t i = py * w + px;
            return !hecho[i] && pixeles_[i] != borde;
        },
        [&](int a, int b, int py) {
            std::fill(hecho.begin() + py * w + a, hecho.begin() + py * w + b + 1, std::uint8_t{1});
            TramoH(a, b, py, relleno);
        });
}

void Superficie::RellenoSuperficie(int x, int y, Color superficie, Color relleno) {
    if (!Dentro(x, y) || Punto(x, y) != superficie || superficie == relleno) return;
    const std::size_t w = static_cast<std::size_t>(ancho_);
    Inunda(
        ancho_, alto_, x, y, [&](int px, int py) { return pixeles_[py * w + px] == superficie; },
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
