#include "resources/Emblema.h"

#include <algorithm>
#include <stdexcept>

#include "resources/Dibujo.h"

namespace parchis {

using namespace dibujo;

namespace {

// Drawn four times larger and averaged down, so that every size gets smooth
// edges of its own rather than the pixels of another size.
constexpr int Muestreo = 4;

// The design lives on a 48-unit square; a point of it on the big surface.
class Lienzo {
public:
    explicit Lienzo(int lado) : s(lado * Muestreo, lado * Muestreo, Transparente), escala_(lado * Muestreo / 48.0) {}

    Superficie s;

    double P(double v) const { return v * escala_ - 0.5; }  // a position
    double L(double v) const { return v * escala_; }        // a length

    // A rounded rectangle of the design, filled.
    void Baldosa(double x0, double y0, double x1, double y1, double radio, Color color) {
        const int ax = static_cast<int>(P(x0) + 0.5), ay = static_cast<int>(P(y0) + 0.5);
        const int bx = static_cast<int>(P(x1) + 0.5), by = static_cast<int>(P(y1) + 0.5);
        const int r = static_cast<int>(L(radio));
        s.RellenaRect(ax + r, ay, bx - ax - 2 * r, by - ay, color);
        s.RellenaRect(ax, ay + r, bx - ax, by - ay - 2 * r, color);
        for (auto [cx, cy] : {std::pair{ax + r, ay + r}, {bx - r - 1, ay + r}, {ax + r, by - r - 1}, {bx - r - 1, by - r - 1}})
            s.Circulo(cx, cy, r, color, color);
    }

    void Disco(double cx, double cy, double r, Color color) { s.Circulo(P(cx), P(cy), L(r), color, color); }

    // An arc of the design's width `grueso`.
    void Arco(double cx, double cy, double r, double grueso, double desde, double hasta, Color color) {
        for (double d = L(r - grueso / 2); d <= L(r + grueso / 2); d += 0.5) s.Arco(P(cx), P(cy), d, desde, hasta, color);
    }

private:
    double escala_;
};

// A piece as the board draws them: outline (grey for blue), disc, light rim.
void Ficha(Lienzo& l, double cx, double cy, Color color) {
    constexpr double Radio = 9.5, Borde = 1.0;
    l.Disco(cx, cy, Radio, color == Azul ? Gris : Negro);
    l.Disco(cx, cy, Radio - Borde, color);
    l.Arco(cx, cy, Radio - 2.4, 1.0, 1.0, 3.5, GrisClaro);
}

}  // namespace

Superficie DibujaEmblema(int lado) {
    if (lado < 16) throw std::invalid_argument("DibujaEmblema: lado demasiado pequeño");
    Lienzo l(lado);
    // The tile, with a dark edge and a soft shadow under it.
    l.Baldosa(2.5, 3, 47, 47, 7, 0x707070);
    l.Baldosa(1, 1, 46, 46, 7, GrisOscuro);
    l.Baldosa(2, 2, 45, 45, 6, Blanco);

    Ficha(l, 14, 14, Rojo);
    Ficha(l, 34, 14, Azul);
    Ficha(l, 14, 34, Verde);
    Ficha(l, 34, 34, Amarillo);

    // The die showing five, with its shadow.
    l.Baldosa(16.5, 16.5, 33.5, 33.5, 3, Gris);
    l.Baldosa(15, 15, 33, 33, 3, Negro);
    l.Baldosa(16, 16, 32, 32, 2.2, Blanco);
    for (auto [x, y] : {std::pair{19.8, 19.8}, {28.2, 19.8}, {24.0, 24.0}, {19.8, 28.2}, {28.2, 28.2}})
        l.Disco(x, y, 1.9, Negro);

    return l.s.Reducida(Muestreo);
}

}  // namespace parchis
