// Superficie: the program's own 32-bit raster. Every window and every stored
// picture is one of these. Drawing is pixel-exact and deterministic (no
// antialiasing except inside glyphs) so that flood fills and pixel read-back
// behave exactly; every operation is clipped to the surface, so any
// coordinates, however large or negative, are safe.
//
// Coordinates: pixel (x, y) is column x, row y, origin top left. A pixel is
// a point: the centre of pixel x is at x, so a box from 394 to 583 has its
// middle at 488.5, and circles may have half-pixel centres and radii.
//
// Colours: 0xRRGGBB in the low 24 bits, top byte 0 (the hex values of the
// artwork, written as they read: #B05000 is 0xB05000). The one extra value
// `Transparente` marks a see-through pixel in pictures that need one
// (pointers, icons over the board); drawing operations treat it like any
// other colour, `CopiaTransparente` skips it and `Argb` turns it into alpha 0.
// Rows are contiguous, `Ancho` pixels each: the memory layout of
// SDL_PIXELFORMAT_RGB888 (XRGB8888), so a presenter can upload it directly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/BloquePixeles.h"

namespace parchis {

using Color = std::uint32_t;

constexpr Color Transparente = 0xFF000000u;
// What `Punto` returns for a pixel outside the surface: equal to no colour.
constexpr Color FueraDeSuperficie = 0xFFFFFFFFu;

constexpr Color Rgb(int r, int g, int b) {
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
           static_cast<Color>(b & 0xFF);
}
// From the platform's blue-green-red colour number (as `ColorJugador` holds
// them: 65535 is yellow, 16711680 blue).
constexpr Color DesdeBgr(std::uint32_t bgr) {
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
constexpr std::uint32_t ABgr(Color c) { return DesdeBgr(c); }

struct Rectangulo {
    int X = 0, Y = 0, Ancho = 0, Alto = 0;
    bool operator==(const Rectangulo&) const = default;
};

// What two rectangles share; empty (all 0) when nothing. In 64 bits, so
// that no corner overflows whatever the coordinates.
inline Rectangulo Interseccion(const Rectangulo& a, const Rectangulo& b) {
    const std::int64_t x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    const std::int64_t x1 = std::min(std::int64_t{a.X} + a.Ancho, std::int64_t{b.X} + b.Ancho);
    const std::int64_t y1 = std::min(std::int64_t{a.Y} + a.Alto, std::int64_t{b.Y} + b.Alto);
    if (x1 <= x0 || y1 <= y0) return {};
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// A polygon vertex; may lie between pixels.
struct Vertice {
    double X = 0, Y = 0;
};

// Characters of a pixel map mapped to colours; characters it does not name
// leave the pixel under them unchanged.
class Paleta {
public:
    Paleta(std::initializer_list<std::pair<char, Color>> entradas);
    std::optional<Color> operator[](char c) const;

private:
    Color colores_[256];
    bool definido_[256] = {};
};

class Fuente;  // Texto.h

class Superficie {
public:
    Superficie() = default;
    // Throws std::invalid_argument for a negative size.
    Superficie(int ancho, int alto, Color color = 0xFFFFFF);

    int Ancho() const { return ancho_; }
    int Alto() const { return alto_; }
    bool Dentro(int x, int y) const { return x >= 0 && y >= 0 && x < ancho_ && y < alto_; }

    // Pixel read-back; `FueraDeSuperficie` outside.
    Color Punto(int x, int y) const;
    void PonPunto(int x, int y, Color color);

    Color* Pixeles() { return pixeles_.data(); }
    const Color* Pixeles() const { return pixeles_.data(); }
    Color* Fila(int y) { return pixeles_.data() + static_cast<std::size_t>(y) * ancho_; }
    const Color* Fila(int y) const { return pixeles_.data() + static_cast<std::size_t>(y) * ancho_; }

    // Every pixel to one colour.
    void Rellena(Color color);
    // Every pixel of colour `de` becomes `a`.
    void Reemplaza(Color de, Color a);

    // Background: clearing (`Borra`) sets every pixel to the background
    // colour and then copies the background picture, if any, to (0, 0). The
    // picture is shared, not copied, so a full-screen board costs nothing
    // extra; it may be larger or smaller than the surface.
    void PonColorFondo(Color color) { colorFondo_ = color; }
    Color ColorFondo() const { return colorFondo_; }
    void PonImagenFondo(std::shared_ptr<const Superficie> imagen) { imagenFondo_ = std::move(imagen); }
    const std::shared_ptr<const Superficie>& ImagenFondo() const { return imagenFondo_; }
    void Borra();

    // Box (x1, y1)-(x2, y2), both corners included, corners in any order:
    // the outline in `borde`, the inside filled with `relleno` or left as it
    // is. A box of zero width or height is a line with both ends drawn.
    void Caja(int x1, int y1, int x2, int y2, Color borde, std::optional<Color> relleno = std::nullopt);
    // Filled box: outline and inside in one colour.
    void CajaLlena(int x1, int y1, int x2, int y2, Color color);
    // Plain rectangle fill (x, y, width, height); nothing for width or height <= 0.
    void RellenaRect(int x, int y, int ancho, int alto, Color color);

    // Line from (x1, y1) towards (x2, y2); the end point itself is not drawn
    // (so a line to its own start draws nothing, and a polyline draws every
    // joint once). Bresenham-exact whatever the clipping. Width 2 stamps a
    // 2 x 2 square reaching one pixel up and left of each pixel of the thin
    // line, so a width-2 line at x = 1 covers columns 0 and 1.
    void Linea(int x1, int y1, int x2, int y2, Color color, int grosor = 1);

    // Circle of centre (cx, cy) and radius r: the disc is every pixel whose
    // distance from the centre is at most r + 1/2, so it spans exactly
    // 2r + 1 pixels across when r and the centre are whole or both half;
    // the outline is the disc's pixels with a 4-neighbour outside it, a
    // one-pixel ring that keeps any 4-connected flood fill in or out. Fill
    // colour as for the box. Nothing for r < 0. A thicker outline (grosor
    // above 1) grows inwards: the ring also takes every disc pixel farther
    // than r + 1/2 - grosor from the centre, so the circle keeps its extent.
    void Circulo(double cx, double cy, double r, Color borde, std::optional<Color> relleno = std::nullopt,
                 int grosor = 1);
    // The outline pixels of the same circle whose angle lies on the arc from
    // `desde` to `hasta` radians, counter-clockwise as seen on screen, 0
    // towards increasing x; hasta < desde wraps through 0.
    void Arco(double cx, double cy, double r, double desde, double hasta, Color color);

    // Flood fill of the 4-connected region around (x, y) of pixels whose
    // colour is not `borde`, with `relleno`. Nothing when (x, y) is outside
    // or has the border colour. No recursion: safe on any size.
    void Relleno(int x, int y, Color borde, Color relleno);
    // Flood fill of a same-coloured surface: the 4-connected region around
    // (x, y) of pixels exactly of colour `superficie` becomes `relleno`.
    // Nothing when (x, y) is outside or not of that colour.
    void RellenoSuperficie(int x, int y, Color superficie, Color relleno);

    // Polygon (closed; at least 3 vertices to fill): the inside is every
    // pixel whose square [x, x+1) x [y, y+1) has its middle inside by the
    // even-odd rule, filled with `relleno`; the outline, when given, is the
    // closed chain of lines between the vertices rounded half to even.
    void Poligono(std::span<const Vertice> vertices, std::optional<Color> borde,
                  std::optional<Color> relleno = std::nullopt);
    void Poligono(std::initializer_list<Vertice> vertices, std::optional<Color> borde,
                  std::optional<Color> relleno = std::nullopt) {
        Poligono(std::span<const Vertice>(vertices.begin(), vertices.size()), borde, relleno);
    }

    // Copies the rectangle (sx, sy, ancho, alto) of `origen` to (x, y).
    // Clipped to both surfaces; the source may be this same surface, with
    // overlapping rectangles copied as if through a temporary.
    void Copia(const Superficie& origen, int sx, int sy, int ancho, int alto, int x, int y);
    void Copia(const Superficie& origen, int x, int y) { Copia(origen, 0, 0, origen.ancho_, origen.alto_, x, y); }
    // The same, leaving the destination where the source is `Transparente`.
    void CopiaTransparente(const Superficie& origen, int sx, int sy, int ancho, int alto, int x, int y);
    // A new surface holding the rectangle (x, y, ancho, alto) of this one;
    // parts outside are `Transparente`.
    Superficie Recorte(int x, int y, int ancho, int alto) const;

    // Artwork drawn `factor` times larger and reduced by averaging each
    // factor x factor block: smooth edges for pictures that are not flood
    // filled afterwards. A block more than half `Transparente` stays so; the
    // others average their opaque pixels. Sizes are divided rounding down.
    Superficie Reducida(int factor) const;
    // The same reduction to any smaller size: each new pixel averages the
    // part of the picture it covers, weighted by the area covered. A pixel
    // more than half `Transparente` stays so.
    Superficie ReducidaA(int ancho, int alto) const;
    // Each pixel as a factor x factor block, for looking at small pictures.
    Superficie Ampliada(int factor) const;

    // Draws a small pixel map: row i of `filas` at y + i, each character one
    // cell of `escala` x `escala` pixels, coloured by `paleta` (characters it
    // does not name leave the surface as it is).
    void DibujaMapa(int x, int y, std::span<const std::string_view> filas, const Paleta& paleta, int escala = 1);
    void DibujaMapa(int x, int y, std::initializer_list<std::string_view> filas, const Paleta& paleta,
                    int escala = 1) {
        DibujaMapa(x, y, std::span<const std::string_view>(filas.begin(), filas.size()), paleta, escala);
    }

    // Text (UTF-8) with its top-left corner at (x, y): the glyphs in `color`,
    // blended over what is there; with `fondo`, the text's box (its width by
    // the font's line height) is filled first. CR LF or LF start a new line
    // at x, one line height lower. Returns the x just right of the last line.
    // Defined in Texto.cpp.
    int Texto(int x, int y, std::string_view texto, const Fuente& fuente, Color color,
              std::optional<Color> fondo = std::nullopt);

    // ARGB8888 copy of the pixels (alpha 0 for `Transparente`, else 255), for
    // colour pointers and PNG files.
    std::vector<std::uint32_t> Argb() const;

    // The bounding box of every pixel written since the last `OlvidaCambios`
    // (a new surface counts as all changed), so a presenter can upload only
    // that part; width 0 when nothing changed. Writes made directly through
    // `Pixeles` or `Fila` are not seen: report them with `MarcaCambio`.
    Rectangulo ZonaCambiada() const;
    void OlvidaCambios() { cx0_ = cy0_ = 1, cx1_ = cy1_ = 0; }
    void MarcaCambio(int x, int y, int ancho, int alto);

    // Pixels only: the background and the changed area are not compared.
    bool operator==(const Superficie& otra) const {
        return ancho_ == otra.ancho_ && alto_ == otra.alto_ && pixeles_ == otra.pixeles_;
    }

private:
    void TramoH(int x1, int x2, int y, Color color);  // clipped, both ends included
    // Extends the changed area by an already clipped, non-empty rectangle (corners included).
    void Cambia(int x0, int y0, int x1, int y1) {
        if (cx0_ > cx1_) {
            cx0_ = x0, cy0_ = y0, cx1_ = x1, cy1_ = y1;
            return;
        }
        if (x0 < cx0_) cx0_ = x0;
        if (y0 < cy0_) cy0_ = y0;
        if (x1 > cx1_) cx1_ = x1;
        if (y1 > cy1_) cy1_ = y1;
    }

    int ancho_ = 0;
    int alto_ = 0;
    BloquePixeles pixeles_;
    Color colorFondo_ = 0xFFFFFF;
    std::shared_ptr<const Superficie> imagenFondo_;
    int cx0_ = 1, cy0_ = 1, cx1_ = 0, cy1_ = 0;  // changed area, empty when cx0_ > cx1_
};

}  // namespace parchis
