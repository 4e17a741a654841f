// The emblem of the corner boxes and the three 32 × 32 images of the main
// window. The images are shown over the board, so what lies around their
// shapes is `Transparente`.
#include <array>
#include <cmath>
#include <string_view>

#include "platform/Idioma.h"
#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"
#include "resources/Manos.h"
#include "resources/Punteros.h"

namespace parchis {

using namespace dibujo;

namespace {

constexpr int LadoIcono = 36;

// A piece as the board draws them: disc, outline (grey for blue), light rim.
void Disco(LienzoEscalado& s, double cx, double cy, double r, Color color) {
    s.Circulo(cx, cy, r, color == Azul ? Gris : Negro, color);
    s.Arco(cx, cy, r - 1, 1.0, 3.5, GrisClaro);
}

// Five pips on a white die of side 15 with its top-left corner at (x, y).
void DadoCinco(LienzoEscalado& s, int x, int y) {
    s.Caja(x + 1, y + 1, x + 15, y + 15, Gris, Gris);  // shadow
    s.Caja(x, y, x + 14, y + 14, Negro, Blanco);
    for (auto [cx, cy] : {std::pair{3, 3}, {10, 3}, {6, 6}, {3, 10}, {10, 10}}) {
        // 2 x 2 squares at 1 x; round where there are pixels to make them so.
        if (s.K == 1) s.RellenaRect(x + cx, y + cy, 2, 2, Negro);
        else s.Circulo(x + cx + 0.5, y + cy + 0.5, 0.6, Negro, Negro);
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

namespace {

LienzoEscalado IconoEn(int k) {
    LienzoEscalado s(LadoIcono, LadoIcono, Blanco, k);
    Disco(s, 9, 9, 7, Rojo);
    Disco(s, 26, 9, 7, Azul);
    Disco(s, 9, 26, 7, Verde);
    Disco(s, 26, 26, 7, Amarillo);
    DadoCinco(s, 10, 10);
    return s;
}

// A picture of the design's size drawn for a scale: at the next whole
// multiple, reduced to the design's size times E.
Superficie ParaEscala(LienzoEscalado (*dibuja)(int), const Escala& e) {
    const LienzoEscalado l = dibuja(MultiploDe(e.E));
    return l.Reduce({0, 0, l.Ancho(), l.Alto()}, e(l.Ancho()), e(l.Alto()));
}

}  // namespace

Superficie DibujaIcono() { return IconoEn(1).s; }
Superficie DibujaIcono(const Escala& e) { return e.Unidad() ? DibujaIcono() : ParaEscala(IconoEn, e); }

namespace {

constexpr int LadoImagen = 32;

LienzoEscalado GanoyoEn(int k) {
    LienzoEscalado s(LadoImagen, LadoImagen, Transparente, k);
    // A gold medal behind the hand: the winner's glory.
    s.Circulo(16, 14, 14, 0xA07000, 0xFFD030);
    s.Circulo(16, 14, 11, 0xE0A000, 0xFFE070);
    s.Arco(16, 14, 13, 1.6, 3.0, 0xFFF4C0);
    if (k == 1) s.DibujaMapa(0, 2, ManoVictoria, Paleta{{'K', Negro}, {'W', Blanco}, {'g', GrisClaro}, {'G', 0xC00000}});
    else FormaManoVictoria(s, 2, {Negro, Blanco, GrisClaro, 0xC00000});
    return s;
}

LienzoEscalado PasoEn(int k) {
    LienzoEscalado s(LadoImagen, LadoImagen, Transparente, k);
    // The sad face.
    s.Circulo(15.5, 10.5, 10.5, Negro, 0xFFE020);
    s.Arco(15.5, 10.5, 9.5, 1.9, 3.0, 0xFFF8A0);
    s.RellenaRect(11, 6, 2, 4, Negro);
    s.RellenaRect(19, 6, 2, 4, Negro);
    s.Arco(15.5, 19.5, 5.5, 0.6, 2.55, Negro);
    s.Arco(15.5, 20.5, 5.5, 0.75, 2.4, Negro);
    if (k == 1) {  // a tear
        s.PonPunto(10, 11, 0x40A0FF);
        s.PonPunto(10, 12, 0x40A0FF);
        s.PonPunto(9, 13, 0x40A0FF);
    } else {
        s.Poligono({{10.5, 11}, {11, 12.5}, {10, 14}, {9, 13.6}}, std::nullopt, 0x40A0FF);
    }
    // The word, white on a red plate.
    s.Caja(0, 22, 31, 31, Negro, 0xD01010);
    static const Fuente fuente("Arial", 7, true);
    if (k == 1) {
        // Translators: the word on the small sign of a player who cannot move.
        TextoCentrado(s.s, 16, 21, TraduceTexto("PASO"), fuente, Blanco);
    } else {
        // Centred by the width of the text at its drawn size.
        const Fuente f("Arial", 7.0 * k, true);
        s.s.Texto(k * 16 - f.Ancho(TraduceTexto("PASO")) / 2, k * 21, TraduceTexto("PASO"), f, Blanco);
    }
    return s;
}

LienzoEscalado SenalarEn(int k) {
    // The hand pointing up, mirrored on its diagonal: it points left with the
    // fingertip at (1, 11), the point the tutor aims at.
    LienzoEscalado arriba(LadoImagen, LadoImagen, Transparente, k);
    // The pointer's own hand, with a red cuff.
    if (k == 1)
        arriba.DibujaMapa(0, 0, MapaManoSenalando(),
                          Paleta{{'K', Negro}, {'W', 0xFFFFF0}, {'g', 0xD0C8A0}, {'G', 0xD02020}});
    else
        FormaManoSenalando(arriba, {Negro, 0xFFFFF0, 0xD0C8A0, 0xD02020});
    LienzoEscalado s(LadoImagen, LadoImagen, Transparente, k);
    const int lado = LadoImagen * k;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) s.s.PonPunto(x, y, k == 1 || y + k < lado ? arriba.s.Punto(y + k, x) : Transparente);
    return s;
}

}  // namespace

Superficie DibujaGanoyo() { return GanoyoEn(1).s; }
Superficie DibujaPaso() { return PasoEn(1).s; }
Superficie DibujaSenalar() { return SenalarEn(1).s; }
Superficie DibujaGanoyo(const Escala& e) { return e.Unidad() ? DibujaGanoyo() : ParaEscala(GanoyoEn, e); }
Superficie DibujaPaso(const Escala& e) { return e.Unidad() ? DibujaPaso() : ParaEscala(PasoEn, e); }
Superficie DibujaSenalar(const Escala& e) { return e.Unidad() ? DibujaSenalar() : ParaEscala(SenalarEn, e); }

}  // namespace parchis
