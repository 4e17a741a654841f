// How much larger than the layout drawn for 1024 x 768 everything but the
// board is drawn: E = the smaller of height / 768 and width / 1024, never
// below 1, and exactly 1 up to 1024 pixels wide, where nothing changes.
// Every scaled size and place is rounded once, here.
#pragma once

#include <algorithm>
#include <cmath>

namespace parchis {

struct Escala {
    double E = 1;

    static Escala DePantalla(int ancho, int alto) {
        if (ancho <= 1024) return {};
        return {std::max(1.0, std::min(alto / 768.0, ancho / 1024.0))};
    }

    bool Unidad() const { return E == 1; }
    // A length or a place of the 1 x layout, scaled and rounded half to even.
    int operator()(double v) const { return static_cast<int>(std::nearbyint(v * E)); }
    // A pixel of the 1 x layout (its middle) to the pixel under it scaled:
    // a hot spot, a point of a picture.
    int Pixel(double v) const { return static_cast<int>(std::nearbyint((v + 0.5) * E - 0.5)); }
    // A size in points, not rounded: the font rounds its pixel size itself.
    double Puntos(double p) const { return p * E; }
};

// The smallest screen the layout fits: class 1's board beside a strip.
constexpr int AnchoMinimo = 640, AltoMinimo = 480;
inline bool PantallaSuficiente(int ancho, int alto) { return ancho >= AnchoMinimo && alto >= AltoMinimo; }

}  // namespace parchis
