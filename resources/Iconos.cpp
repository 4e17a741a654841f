// The emblem of the corner boxes and the three 32 × 32 images of the main
// window. The images are shown over the board, so what lies around their
// shapes is `Transparente`.
#include <array>
#include <cmath>
#include <string_view>

#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"

namespace parchis {

using namespace dibujo;

namespace {

// A piece as the board draws them: disc, outline (grey for blue), light rim.
void Disco(Superficie& s, double cx, double cy, double r, Color color) {
    s.Circulo(cx, cy, r, color == Azul ? Gris : Negro, color);
    s.Arco(cx, cy, r - 1, 1.0, 3.5, GrisClaro);
}

// Five pips on a white die of side 15 with its top-left corner at (x, y).
void DadoCinco(Superficie& s, int x, int y) {
    s.Caja(x + 1, y + 1, x + 15, y + 15, Gris, Gris);  // shadow
    s.Caja(x, y, x + 14, y + 14, Negro, Blanco);
    for (auto [cx, cy] : {std::pair{3, 3}, {10, 3}, {6, 6}, {3, 10}, {10, 10}}) {
        s.RellenaRect(x + cx, y + cy, 2, 2, Negro);
    }
    s.Linea(x + 1, y + 13, x + 14, y + 13, 0xD8D8D8);
    s.Linea(x + 13, y + 1, x + 13, y + 13, 0xD8D8D8);
}

// 'K' edge, 'W' glove, 'g' its shade, 'G' cuff.
constexpr std::array<std::string_view, 28> ManoVictoria{
    "................................",
    ".......KK...........KK..........",
    "......KWWK.........KWWK.........",
    "......KWWgK.......KWWgK.........",
    ".......KWWgK......KWWgK.........",
    ".......KWWWgK....KWWWgK.........",
    "........KWWWgK...KWWWgK.........",
    "........KWWWgK..KWWWgK..........",
    ".........KWWWgK.KWWWgK..........",
    ".........KWWWgKKWWWgK...........",
    "..........KWWWgKWWWgK...........",
    "..........KWWWgKWWWgK...........",
    "..........KWWWgKWWWgKKK.........",
    "......KKK.KWWWgKWWWgKWWK........",
    ".....KWWWKKWWWWWWWWgKWWgK.......",
    ".....KWWWWKKWWWWWWWKWWWgK.......",
    "......KWWWWWKKWWWWKWWWWgK.......",
    "......KWWWWWWWKKKKKWWWgK........",
    ".......KWWWWWWWWWWKKKKgK........",
    ".......KWWWWWWWWWWWWWWgK........",
    "........KWWWWWWWWWWWWWgK........",
    "........KWWWWWWWWWWWWgK.........",
    ".........KWWWWWWWWWWWgK.........",
    ".........KWWWWWWWWWWWgK.........",
    ".........KKKKKKKKKKKKKK.........",
    ".........KGGGGGGGGGGGGK.........",
    ".........KGGGGGGGGGGGGK.........",
    ".........KKKKKKKKKKKKKK.........",
};


}  // namespace

Superficie DibujaIcono() {
    Superficie s(36, 36, Blanco);
    Disco(s, 9, 9, 7, Rojo);
    Disco(s, 26, 9, 7, Azul);
    Disco(s, 9, 26, 7, Verde);
    Disco(s, 26, 26, 7, Amarillo);
    DadoCinco(s, 10, 10);
    return s;
}

Superficie DibujaGanoyo() {
    Superficie s(32, 32, Transparente);
    // A gold medal behind the hand: the winner's glory.
    s.Circulo(16, 14, 14, 0xA07000, 0xFFD030);
    s.Circulo(16, 14, 11, 0xE0A000, 0xFFE070);
    s.Arco(16, 14, 13, 1.6, 3.0, 0xFFF4C0);
    s.DibujaMapa(0, 2, ManoVictoria, Paleta{{'K', Negro}, {'W', Blanco}, {'g', GrisClaro}, {'G', 0xC00000}});
    return s;
}

Superficie DibujaPaso() {
    Superficie s(32, 32, Transparente);
    // The sad face.
    s.Circulo(15.5, 10.5, 10.5, Negro, 0xFFE020);
    s.Arco(15.5, 10.5, 9.5, 1.9, 3.0, 0xFFF8A0);
    s.RellenaRect(11, 6, 2, 4, Negro);
    s.RellenaRect(19, 6, 2, 4, Negro);
    s.Arco(15.5, 19.5, 5.5, 0.6, 2.55, Negro);
    s.Arco(15.5, 20.5, 5.5, 0.75, 2.4, Negro);
    s.PonPunto(10, 11, 0x40A0FF);  // a tear
    s.PonPunto(10, 12, 0x40A0FF);
    s.PonPunto(9, 13, 0x40A0FF);
    // The word, white on a red plate.
    s.Caja(0, 22, 31, 31, Negro, 0xD01010);
    static const Fuente fuente("Arial", 7, true);
    TextoCentrado(s, 16, 21, "PASO", fuente, Blanco);
    return s;
}

Superficie DibujaSenalar() {
    // The hand pointing up, mirrored on its diagonal: it points left with the
    // fingertip at (1, 11), the point the tutor aims at.
    Superficie arriba(32, 32, Transparente);
    // The pointer's own hand, with a red cuff.
    arriba.DibujaMapa(0, 0, MapaManoSenalando(),
                      Paleta{{'K', Negro}, {'W', 0xFFFFF0}, {'g', 0xD0C8A0}, {'G', 0xD02020}});
    Superficie s(32, 32, Transparente);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) s.PonPunto(x, y, arriba.Punto(y + 1, x));
    return s;
}

}  // namespace parchis
