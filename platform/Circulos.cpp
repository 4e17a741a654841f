// Circles and arcs. The disc is decided per row by an exact distance test,
// and the outline is derived from the disc itself, so filled and outlined
// circles, arcs over them and flood fills against them always agree.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Superficie.h"

namespace parchis {

namespace {

struct Tramo {
    long long Desde = 1, Hasta = 0;  // empty when Desde > Hasta
    bool Vacio() const { return Desde > Hasta; }
};

// The row y of the disc of centre (cx, cy) and reach R = r + 1/2, clamped
// to [-1, ancho] so that wide circles stay cheap and safe.
class Disco {
public:
    Disco(double cx, double cy, double r, int ancho) : cx_(cx), cy_(cy), ancho_(ancho) {
        const double R = r + 0.5;
        r2_ = R * R;
    }

    Tramo Fila(long long y) const {
        const double dy = static_cast<double>(y) - cy_;
        const double resto = r2_ - dy * dy;
        if (!(resto >= 0)) return {};
        const double s = std::sqrt(resto);
        long long a = static_cast<long long>(std::ceil(std::max(cx_ - s, -2.0)));
        long long b = static_cast<long long>(std::floor(std::min(cx_ + s, ancho_ + 2.0)));
        // The square root may be off by an ulp: settle the ends exactly.
        while (a <= b && !Dentro(a, dy)) ++a;
        while (a > -2 && Dentro(a - 1, dy)) --a;
        while (b >= a && !Dentro(b, dy)) --b;
        while (b < ancho_ + 2 && Dentro(b + 1, dy)) ++b;
        return {std::max(a, -1LL), std::min(b, static_cast<long long>(ancho_))};
    }

private:
    bool Dentro(long long x, double dy) const {
        const double dx = static_cast<double>(x) - cx_;
        return dx * dx + dy * dy <= r2_;
    }
    double cx_, cy_, r2_;
    int ancho_;
};

bool Valido(double cx, double cy, double r) {
    return std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r) && r >= 0 && r < 1e8 &&
           std::abs(cx) < 1e9 && std::abs(cy) < 1e9;
}

// Calls dibuja(x, y) for every outline pixel of the circle inside the
// surface, and rellena(x1, x2, y) for the inside of every row.
template <class FPunto, class FTramo>
void RecorreCirculo(double cx, double cy, double r, int ancho, int alto, FPunto dibuja, FTramo rellena) {
    const Disco disco(cx, cy, r, ancho);
    const double R = r + 0.5;
    const long long y0 = std::max<long long>(static_cast<long long>(std::floor(cy - R)), 0);
    const long long y1 = std::min<long long>(static_cast<long long>(std::ceil(cy + R)), alto - 1LL);
    if (y0 > y1) return;
    Tramo arriba = disco.Fila(y0 - 1), actual = disco.Fila(y0);
    for (long long y = y0; y <= y1; ++y) {
        const Tramo abajo = disco.Fila(y + 1);
        if (!actual.Vacio()) {
            // Inside pixels have all four neighbours in the disc.
            long long ia = actual.Desde + 1, ib = actual.Hasta - 1;
            if (arriba.Vacio() || abajo.Vacio()) {
                ia = 1;
                ib = 0;
            } else {
                ia = std::max({ia, arriba.Desde, abajo.Desde});
                ib = std::min({ib, arriba.Hasta, abajo.Hasta});
            }
            if (ia <= ib) rellena(ia, ib, y);
            const long long finIzq = ia <= ib ? ia - 1 : actual.Hasta;
            for (long long x = std::max(actual.Desde, 0LL); x <= std::min(finIzq, ancho - 1LL); ++x) dibuja(x, y);
            if (ia <= ib)
                for (long long x = std::max(ib + 1, 0LL); x <= std::min(actual.Hasta, ancho - 1LL); ++x) dibuja(x, y);
        }
        arriba = actual;
        actual = abajo;
    }
}

}  // namespace

void Superficie::Circulo(double cx, double cy, double r, Color borde, std::optional<Color> relleno, int grosor) {
    if (!Valido(cx, cy, r) || ancho_ == 0 || alto_ == 0) return;
    RecorreCirculo(
        cx, cy, r, ancho_, alto_, [&](long long x, long long y) { PonPunto(static_cast<int>(x), static_cast<int>(y), borde); },
        [&](long long a, long long b, long long y) {
            if (relleno) TramoH(static_cast<int>(a), static_cast<int>(b), static_cast<int>(y), *relleno);
        });
    if (grosor <= 1) return;
    // The rest of the thick ring: each row of the disc less the row of the
    // disc grosor pixels smaller (none when that has no radius left).
    const Disco fuera(cx, cy, r, ancho_);
    const double rDentro = r - grosor;
    const Disco dentro(cx, cy, std::max(rDentro, 0.0), ancho_);
    const double R = r + 0.5;
    const long long y0 = std::max<long long>(static_cast<long long>(std::floor(cy - R)), 0);
    const long long y1 = std::min<long long>(static_cast<long long>(std::ceil(cy + R)), alto_ - 1LL);
    for (long long y = y0; y <= y1; ++y) {
        const Tramo t = fuera.Fila(y);
        if (t.Vacio()) continue;
        const Tramo h = rDentro >= 0 ? dentro.Fila(y) : Tramo{};
        const int fila = static_cast<int>(y);
        if (h.Vacio()) {
            TramoH(static_cast<int>(t.Desde), static_cast<int>(t.Hasta), fila, borde);
            continue;
        }
        if (h.Desde > t.Desde) TramoH(static_cast<int>(t.Desde), static_cast<int>(h.Desde - 1), fila, borde);
        if (h.Hasta < t.Hasta) TramoH(static_cast<int>(h.Hasta + 1), static_cast<int>(t.Hasta), fila, borde);
    }
}

void Superficie::Arco(double cx, double cy, double r, double desde, double hasta, Color color) {
    if (!Valido(cx, cy, r) || !std::isfinite(desde) || !std::isfinite(hasta) || ancho_ == 0 || alto_ == 0) return;
    constexpr double Vuelta = 2 * std::numbers::pi;
    const bool completo = std::abs(hasta - desde) >= Vuelta;
    auto normaliza = [](double a) {
        a = std::fmod(a, Vuelta);
        return a < 0 ? a + Vuelta : a;
    };
    const double a = normaliza(desde), b = normaliza(hasta);
    RecorreCirculo(
        cx, cy, r, ancho_, alto_,
        [&](long long x, long long y) {
            // Screen y grows downwards; the arc's angles are counter-clockwise on screen.
            double t = std::atan2(cy - static_cast<double>(y), static_cast<double>(x) - cx);
            if (t < 0) t += Vuelta;
            const bool en = completo || (a <= b ? (t >= a && t <= b) : (t >= a || t <= b));
            if (en) PonPunto(static_cast<int>(x), static_cast<int>(y), color);
        },
        [](long long, long long, long long) {});
}

}  // namespace parchis
