// Coordinates are the design's pixel edges: pixel (x, y) of the map covers
// x..x+1, y..y+1.
#include "resources/Manos.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace parchis {

namespace {

struct Punto2 { double x, y; };

// A disc of radius r round the point (x, y) of the design's edges.
void Disco(LienzoEscalado& l, double x, double y, double r, Color c) { l.Circulo(x - 0.5, y - 0.5, r - 0.5, c, c); }

// A stroke of half width r from a to b, round at both ends.
void Trazo(LienzoEscalado& l, Punto2 a, Punto2 b, double r, Color c) {
    const double dx = b.x - a.x, dy = b.y - a.y, n = std::max(1e-9, std::hypot(dx, dy));
    const double ox = -dy / n * r, oy = dx / n * r;
    l.Poligono({{a.x + ox, a.y + oy}, {b.x + ox, b.y + oy}, {b.x - ox, b.y - oy}, {a.x - ox, a.y - oy}}, std::nullopt, c);
    Disco(l, a.x, a.y, r, c);
    Disco(l, b.x, b.y, r, c);
}

struct Dedo {
    Punto2 a, b;
    double r;
    bool encima = false;  // over the palm, with its edge showing (a thumb folded across)
};

class Mano {
public:
    Mano(LienzoEscalado& l, const ColoresMano& c, double y0) : l_(l), c_(c), y0_(y0) {}

    void Dedos(std::initializer_list<Dedo> dedos) { dedos_.insert(dedos_.end(), dedos); }
    void Palma(std::initializer_list<Punto2> v) { palma_.assign(v); }
    // The cuff: its top-left corner and size in design pixels, edge rows included.
    void Puno(double x, double y, double ancho, double alto) { puno_ = {x, y, ancho, alto}; }
    // Dark lines over the skin: between the fingers, the thumb's fold.
    void Pliegues(std::initializer_list<std::pair<Punto2, Punto2>> p) { pliegues_.assign(p); }

    void Dibuja() {
        // The edge: every part one pixel larger in the edge colour.
        for (const Dedo& d : dedos_) Trazo(l_, Y(d.a), Y(d.b), d.r + 1, c_.Borde);
        auto piel = [&](const Dedo& d) {
            Trazo(l_, Y(d.a), Y(d.b), d.r, c_.Sombra);
            Trazo(l_, {d.a.x - 0.45, d.a.y + y0_}, {d.b.x - 0.45, d.b.y + y0_}, d.r - 0.45, c_.Piel);
        };
        if (!palma_.empty()) {
            Poligono(palma_, c_.Borde);
            for (std::size_t i = 0; i < palma_.size(); ++i)
                Trazo(l_, Y(palma_[i]), Y(palma_[(i + 1) % palma_.size()]), 1, c_.Borde);
        }
        // The skin; each finger shaded along its right-hand side.
        if (!palma_.empty()) Poligono(palma_, c_.Piel);
        for (const Dedo& d : dedos_)
            if (!d.encima) piel(d);
        for (const auto& [a, b] : pliegues_) Trazo(l_, Y(a), Y(b), 0.5, c_.Borde);
        for (const Dedo& d : dedos_)
            if (d.encima) {
                Trazo(l_, Y(d.a), Y(d.b), d.r + 1, c_.Borde);
                piel(d);
            }
        if (puno_.ancho > 0) {
            const double x = puno_.x, y = puno_.y + y0_, w = puno_.ancho, h = puno_.alto;
            l_.Poligono({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, std::nullopt, c_.Borde);
            l_.Poligono({{x + 1, y + 1}, {x + w - 1, y + 1}, {x + w - 1, y + h - 1}, {x + 1, y + h - 1}}, std::nullopt,
                        c_.Puno);
        }
    }

private:
    Punto2 Y(Punto2 p) const { return {p.x, p.y + y0_}; }
    void Poligono(const std::vector<Punto2>& v, std::optional<Color> c) {
        if (!c) return;
        std::vector<Vertice> w;
        for (const Punto2& p : v) w.push_back({p.x, p.y + y0_});
        l_.Poligono(w, std::nullopt, *c);
    }

    struct Caja { double x, y, ancho, alto; };
    LienzoEscalado& l_;
    ColoresMano c_;
    double y0_;
    std::vector<Dedo> dedos_;
    std::vector<Punto2> palma_;
    Caja puno_{0, 0, 0, 0};
    std::vector<std::pair<Punto2, Punto2>> pliegues_;
};

}  // namespace

void FormaManoSenalando(LienzoEscalado& l, const ColoresMano& c) {
    Mano m(l, c, 0);
    m.Palma({{11, 14}, {26, 14}, {26, 21}, {23, 25}, {23, 27}, {12, 27}, {12, 25}, {8, 21}, {11, 18}});
    m.Dedos({
        {{13, 4}, {13, 18}, 2},            // the index finger, pointing up
        {{17.5, 10.5}, {17.5, 15}, 1.5},   // the others bent
        {{21.5, 11.6}, {21.5, 15}, 1.5},
        {{25, 13.6}, {24.8, 16}, 1.3},
        {{4.6, 16.5}, {10, 21.5}, 2},      // the thumb
    });
    m.Pliegues({{{16, 14}, {16, 16.5}}, {{20, 14}, {20, 16.5}}, {{23.6, 14.5}, {23.6, 16.5}}});
    m.Puno(11, 27, 13, 3);
    m.Dibuja();
}

void FormaManoAbierta(LienzoEscalado& l, const ColoresMano& c) {
    Mano m(l, c, 0);
    m.Palma({{7, 12}, {21, 12}, {21, 20}, {19, 22.5}, {19, 25}, {9, 25}, {9, 23}, {5, 19}, {7, 16}});
    m.Dedos({
        {{8, 4.2}, {8, 13}, 1.25},
        {{12, 3.2}, {12, 13}, 1.25},
        {{16, 4.2}, {16, 13}, 1.25},
        {{21, 7.2}, {20, 13}, 1.25},
        {{3, 15}, {7.5, 19.5}, 1.6},  // the thumb
    });
    m.Puno(8, 25, 12, 3);
    m.Dibuja();
}

void FormaPuno(LienzoEscalado& l, double y0, const ColoresMano& c) {
    Mano m(l, c, y0);
    m.Palma({{7, 3}, {22, 3}, {22, 10}, {21, 11}, {21, 13}, {9, 13}, {9, 11}, {5, 9}});
    m.Dedos({
        {{8.5, 2.5}, {8.5, 5.5}, 1.5},
        {{12.5, 2.5}, {12.5, 5.5}, 1.5},
        {{16.5, 2.5}, {16.5, 5.5}, 1.5},
        {{20.5, 2.5}, {20.5, 5.5}, 1.5},
        {{5.5, 6.5}, {11.5, 9.2}, 1.7, true},  // the thumb across the fingers
    });
    m.Pliegues({{{10.5, 2}, {10.5, 6.5}}, {{14.5, 2}, {14.5, 6.5}}, {{18.5, 2}, {18.5, 6.5}}, {{7.5, 6.5}, {19, 6.5}}});
    m.Puno(8, 13, 14, 3);
    m.Dibuja();
}

void FormaManoVictoria(LienzoEscalado& l, double y0, const ColoresMano& c) {
    Mano m(l, c, y0);
    m.Palma({{6, 14}, {11, 13}, {20, 13}, {24, 14}, {24, 20}, {23, 22}, {23, 24}, {10, 24}, {10, 22}, {6, 17}});
    m.Dedos({
        {{8, 3}, {13, 14}, 1.6},   // the two fingers of the V
        {{21, 3}, {17.5, 14}, 1.6},
        {{22.5, 14.5}, {22.5, 17}, 1.4},  // the folded ones
        {{7.5, 15.5}, {15.5, 18}, 1.6, true},  // the thumb over them
    });
    m.Pliegues({{{16, 14.5}, {21, 14.5}}});
    m.Puno(9, 24, 14, 4);
    m.Dibuja();
}

}  // namespace parchis
