// The splash pictures: the maker's logo, and the strip with the title banner
// and the two lines under it. They stand on the splash's black and are only
// ever copied into its viewport.
#include <array>
#include <string>

#include "platform/Idioma.h"
#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

using namespace dibujo;

namespace {

// Writes each character of `texto` in the next colour of `colores`, over a
// dark outline and a drop shadow; returns the x after the text.
template <class S>
int TextoColores(S& s, int x, int y, std::string_view texto, const Fuente& f,
                 std::span<const Color> colores) {
    std::size_t i = 0, k = 0;
    while (i < texto.size()) {
        std::size_t largo = 1;
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0xF0) largo = 4;
        else if (c >= 0xE0) largo = 3;
        else if (c >= 0xC0) largo = 2;
        const std::string_view letra = texto.substr(i, largo);
        s.Texto(x + 3, y + 3, letra, f, 0x303030);
        for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}}) s.Texto(x + dx, y + dy, letra, f, Negro);
        s.Texto(x, y, letra, f, colores[k % colores.size()]);
        x += f.Ancho(letra);
        i += largo;
        ++k;
    }
    return x;
}

template <class S>
void Logo(S& s) {
    // A gold badge with the maker's name and a small die.
    Degradado(s, 1, 1, 95, 42, 0x5A3A00, 0x1A0E00);
    s.Caja(0, 0, 96, 43, 0xFFD040);
    s.Caja(2, 2, 94, 41, 0x906010);
    for (auto [x, y] : {std::pair{0, 0}, {96, 0}, {0, 43}, {96, 43}}) s.PonPunto(x, y, FondoCareta);
    s.Caja(8, 11, 28, 31, 0x202020, Blanco);
    for (auto [cx, cy] : {std::pair{11, 14}, {23, 14}, {17, 20}, {11, 26}, {23, 26}}) s.RellenaRect(cx, cy, 3, 3, 0xC00000);
    static const Fuente marca("Arial", 16, true, true);
    s.Texto(34, 9, "Veldo", marca, 0x301800);
    s.Texto(33, 8, "Veldo", marca, 0xFFD040);
}

template <class S>
void BmpCareta(S& s) {
    // Banner: the title in the four players' colours on a wooden plate.
    Degradado(s, 0, 0, 236, 45, 0xC86A10, 0x7A3000);
    s.Caja(0, 0, 235, 44, ColorSombra);
    s.Linea(1, 1, 234, 1, ColorLuz);
    s.Linea(1, 1, 1, 43, ColorLuz);
    s.Linea(2, 43, 234, 43, 0x4A0C00);
    static const Fuente titulo("Arial", 24, true);
    constexpr std::array<Color, 4> Colores{0xFFFF00, 0x4060FF, 0xFF2020, 0x20C020};
    const std::string_view nombre = "Parchís";
    const int ancho = titulo.Ancho(nombre) + 3;
    TextoColores(s, (236 - ancho) / 2, (45 - titulo.AltoLinea()) / 2 - 1, nombre, titulo, Colores);
    // The two lines of text under it.
    static const Fuente linea1("Arial", 9, true);
    static const Fuente linea2("Arial", 8.25, false, true);
    TextoCentrado(s, 231 / 2, 45 + (16 - linea1.AltoLinea()) / 2, TraduceTexto("El juego de mesa de toda la vida"), linea1, 0xFFD040);
    TextoCentrado(s, 233 / 2, 61 + (15 - linea2.AltoLinea()) / 2, TraduceTexto("Pulse una tecla para empezar"), linea2, 0xC0C0C0);
}

// Drawn at the next whole multiple of E and reduced to its size times E.
template <class F>
Superficie Escalada(int ancho, int alto, const Escala& e, F&& dibuja) {
    LienzoEscalado l(ancho, alto, FondoCareta, MultiploDe(e.E));
    dibuja(l);
    return l.Reduce({0, 0, ancho, alto}, e(ancho), e(alto));
}

}  // namespace

Superficie DibujaLogo() {
    Superficie s(97, 44, FondoCareta);
    Logo(s);
    return s;
}

Superficie DibujaBmpCareta() {
    Superficie s(236, 76, FondoCareta);
    BmpCareta(s);
    return s;
}

Superficie LogoEscalado(const Escala& e) {
    return Escalada(97, 44, e, [](LienzoEscalado& l) { Logo(l); });
}

Superficie BmpCaretaEscalada(const Escala& e) {
    return Escalada(236, 76, e, [](LienzoEscalado& l) { BmpCareta(l); });
}

}  // namespace parchis
