// Pictures of the settings and history windows: the history folder's
// binding and page corners, the rules button's book.
#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

#include <cmath>
#include <map>
#include <mutex>

namespace parchis {

using namespace dibujo;

namespace {

constexpr Color Papel = Blanco;
constexpr Color Tapa = 0x2A4A8A, TapaClara = 0x5A7AC0, TapaOscura = 0x102040;
constexpr Color Anilla = 0xB8B8C8, AnillaLuz = 0xF0F0FF, AnillaSombra = 0x505060;

// One ring of the binding, crossing the page's left edge at row y.
template <class S>
void AnillaEn(S& s, int y) {
    s.Caja(4, y, 19, y + 4, AnillaSombra, Anilla);
    s.Linea(5, y + 1, 18, y + 1, AnillaLuz);
    s.Linea(5, y + 3, 18, y + 3, Gris);
    s.Circulo(19, y + 2, 2, Negro, 0x303030);  // the punched hole
}

// A curled page corner: the sheet folds over along the diagonal from
// (x0, y0 + alto) to (x0 + ancho, y0); `derecha` for the right-hand corner.
// Drawn k times larger, each pixel from the design's coordinates of its
// middle, so the fold stays one design pixel wide and smooth.
void Esquina(Superficie& s, int k, int x0, int y0, int lado, bool derecha) {
    for (int py = y0 * k; py < (y0 + lado) * k; ++py)
        for (int px = x0 * k; px < (x0 + lado) * k; ++px) {
            const double x = (px + 0.5) / k - 0.5, y = (py + 0.5) / k - 0.5;
            // i: distance from the corner's vertical edge, j: from its bottom.
            const double i = derecha ? x0 + lado - 1 - x : x - x0, j = y0 + lado - 1 - y;
            if (i + j < lado - 1.5) s.PonPunto(px, py, GrisClaro);                       // beyond the turned sheet
            else if (std::abs(i + j - (lado - 1)) < 0.5) s.PonPunto(px, py, Negro);       // fold
            else if (i < lado - 1.5 && j < lado - 1.5)
                s.PonPunto(px, py, Mezcla(0xF0E8C8, 0xB0A880, (i + j) / (2.0 * lado)));
        }
}
void Esquina(Superficie& s, int x0, int y0, int lado, bool derecha) { Esquina(s, 1, x0, y0, lado, derecha); }
void Esquina(LienzoEscalado& l, int x0, int y0, int lado, bool derecha) { Esquina(l.s, l.K, x0, y0, lado, derecha); }

template <class S>
void Carpeta(S& s);
template <class S>
void LibroNormas(S& s);

}  // namespace

// Rows 0-1 top edge, 2-24 one binding step (tiled down the page), 25-41 the
// bottom: the binding's end and, in columns 0-25, the "newer page" corner;
// columns 26-50 the page's right edge, top corner above, curled "older page"
// corner below.
Superficie DibujaCarpeta() {
    Superficie s(51, 42, Papel);
    Carpeta(s);
    return s;
}

Superficie DibujaNormas() {
    Superficie s(50, 50, GrisClaro);
    LibroNormas(s);
    return s;
}

namespace {

// A picture of ancho x alto drawn by `dibuja` for the scale `e`, made once per scale.
template <class F>
Superficie Escalada(std::map<double, Superficie>& hechas, int ancho, int alto, Color fondo, const Escala& e,
                    F&& dibuja) {
    static std::mutex cerrojo;
    std::lock_guard<std::mutex> cierre(cerrojo);
    auto it = hechas.find(e.E);
    if (it == hechas.end()) {
        LienzoEscalado l(ancho, alto, fondo, MultiploDe(e.E));
        dibuja(l);
        it = hechas.emplace(e.E, l.Reduce({0, 0, ancho, alto}, e(ancho), e(alto))).first;
    }
    return it->second;
}

}  // namespace

LienzoEscalado DibujaCarpetaEn(int k) {
    LienzoEscalado l(51, 42, Papel, k);
    Carpeta(l);
    return l;
}

Superficie NormasEscalada(const Escala& e) {
    static std::map<double, Superficie> hechas;
    return Escalada(hechas, 50, 50, GrisClaro, e, [](LienzoEscalado& l) { LibroNormas(l); });
}

namespace {

template <class S>
void Carpeta(S& s) {
    // Binding strip: the folder's cover showing along the left.
    for (int y = 0; y < 42; ++y) {
        s.RellenaRect(0, y, 12, 1, Tapa);
        s.PonPunto(0, y, TapaClara);
        s.PonPunto(11, y, TapaOscura);
    }
    s.Linea(12, 0, 12, 42, Gris);  // the page's left edge
    // One ring in the 23-row step that is tiled down the page (rows 2-24).
    AnillaEn(s, 2 + 9);
    // Top: the page's top edge and its rounded top right corner.
    s.Linea(12, 0, 51, 0, Negro);
    s.PonPunto(50, 0, GrisClaro);
    s.PonPunto(49, 0, GrisClaro);
    s.PonPunto(50, 1, GrisClaro);
    s.PonPunto(49, 1, Negro);
    s.Linea(50, 2, 50, 25, Negro);
    // Bottom: the page's bottom edge at row 41, corners curled to turn the page.
    s.Linea(12, 41, 51, 41, Negro);
    s.RellenaRect(0, 41, 12, 1, TapaOscura);
    Esquina(s, 13, 28, 13, false);
    Esquina(s, 37, 28, 14, true);
    s.Linea(50, 25, 50, 28, Negro);
}

// The rules button: an open book of rules with a red bookmark.
template <class S>
void LibroNormas(S& s) {
    // Cover behind the pages.
    Poli(s, {{3.0, 12.0}, {25.0, 16.0}, {47.0, 12.0}, {47.0, 42.0}, {25.0, 46.0}, {3.0, 42.0}}, Negro, 0x8A1A1A);
    // The two pages, bowed towards the spine.
    Poli(s, {{5.0, 9.0}, {15.0, 8.0}, {25.0, 12.0}, {25.0, 42.0}, {15.0, 38.0}, {5.0, 39.0}}, Negro, Blanco);
    Poli(s, {{45.0, 9.0}, {35.0, 8.0}, {25.0, 12.0}, {25.0, 42.0}, {35.0, 38.0}, {45.0, 39.0}}, Negro, 0xF4F4F4);
    s.Linea(25, 12, 25, 42, Gris);
    // Lines of text; a heading on the left page.
    s.Linea(8, 13, 20, 14, 0xC00000, 2);
    for (int k = 0; k < 6; ++k) {
        const int y = 18 + k * 3;
        s.Linea(8, y, 22, y + 1, Gris);
        s.Linea(28, y - 4, 42, y - 5, Gris);
    }
    for (int k = 0; k < 3; ++k) s.Linea(28, 22 + k * 3, 42, 21 + k * 3, Gris);
    // A small die on the right page.
    s.Caja(31, 30, 39, 37, Negro, ColorDado);
    s.PonPunto(33, 32, Negro);
    s.PonPunto(37, 35, Negro);
    s.PonPunto(35, 33, Negro);
    // The bookmark hanging from the top.
    Poli(s, {{30.0, 4.0}, {34.0, 4.0}, {34.0, 14.0}, {32.0, 12.0}, {30.0, 14.0}}, 0x600000, 0xE02020);
}

}  // namespace

}  // namespace parchis
