// A drawing surface that takes the coordinates of a picture's 1 x design and
// paints it `k` times larger, each primitive drawn at that size (lines k
// pixels wide, circles of k times the radius, text at k times the points),
// so that the picture can then be reduced by area averaging to any size up
// to k times the design: crisp at every scale, never an enlarged picture.
// With k = 1 every call is the raster's own, pixel for pixel.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/Superficie.h"
#include "platform/Texto.h"

namespace parchis {

class LienzoEscalado {
public:
    // A canvas of the design's size (ancho x alto) drawn k times larger.
    LienzoEscalado(int ancho, int alto, Color fondo, int k = 1);

    Superficie s;  // the pixels, k times the design's size
    const int K;

    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }

    Color Punto(int x, int y) const { return s.Punto(K * x, K * y); }
    void PonPunto(int x, int y, Color color);
    void Caja(int x1, int y1, int x2, int y2, Color borde, std::optional<Color> relleno = std::nullopt);
    void CajaLlena(int x1, int y1, int x2, int y2, Color color);
    void RellenaRect(int x, int y, int ancho, int alto, Color color);
    void Linea(int x1, int y1, int x2, int y2, Color color, int grosor = 1);
    void Circulo(double cx, double cy, double r, Color borde, std::optional<Color> relleno = std::nullopt);
    void Arco(double cx, double cy, double r, double desde, double hasta, Color color);
    void Poligono(std::span<const Vertice> vertices, std::optional<Color> borde,
                  std::optional<Color> relleno = std::nullopt);
    void Poligono(std::initializer_list<Vertice> vertices, std::optional<Color> borde,
                  std::optional<Color> relleno = std::nullopt) {
        Poligono(std::span<const Vertice>(vertices.begin(), vertices.size()), borde, relleno);
    }
    void DibujaMapa(int x, int y, std::span<const std::string_view> filas, const Paleta& paleta, int escala = 1);
    void DibujaMapa(int x, int y, std::initializer_list<std::string_view> filas, const Paleta& paleta,
                    int escala = 1) {
        DibujaMapa(x, y, std::span<const std::string_view>(filas.begin(), filas.size()), paleta, escala);
    }
    // Text in `fuente` k times larger; returns the x after it in design pixels.
    int Texto(int x, int y, std::string_view texto, const Fuente& fuente, Color color);
    // A picture drawn at k times the design already (another canvas's pixels).
    void Copia(const LienzoEscalado& origen, int x, int y) { s.Copia(origen.s, K * x, K * y); }

    // The part `zona` of the design reduced to ancho x alto by area
    // averaging (at k = 1 and the design's size: the pixels as they are).
    Superficie Reduce(const Rectangulo& zona, int ancho, int alto) const;

private:
    void Anillo(double cx, double cy, double r, std::optional<Color> borde, std::optional<Color> relleno,
                double desde, double hasta, bool arco);
    int ancho_, alto_;
};

// The integer multiple a picture is drawn at for a scale E: the smallest
// whole number not below E.
int MultiploDe(double escala);

}  // namespace parchis
