// Pic_BmpBoton: the eight 48 × 48 button faces on the buttons' grey, in a
// strip with one-pixel lines between the cells. All faces share one light:
// from the top left, with a soft shadow to the bottom right.
#include <cmath>
#include <numbers>

#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

using namespace dibujo;

namespace {

constexpr Color Fondo = GrisClaro;
constexpr Color Sombra = 0x9A9A9A;

// 1: information. A white i on a blue tile; the i's dot is red.
void Informacion(LienzoEscalado& s, int x, int y) {
    s.RellenaRect(x + 9, y + 9, 34, 34, Sombra);
    for (int i = 0; i < 34; ++i)
        s.RellenaRect(x + 6, y + 6 + i, 34, 1, Mezcla(0x4A78FF, 0x0010B0, i / 33.0));
    s.Caja(x + 6, y + 6, x + 39, y + 39, 0x000050);
    s.Linea(x + 7, y + 7, x + 39, y + 7, 0x90B0FF);
    s.Linea(x + 7, y + 7, x + 7, y + 39, 0x90B0FF);
    for (auto [cx, cy] : {std::pair{6, 6}, {39, 6}, {6, 39}, {39, 39}}) s.PonPunto(x + cx, y + cy, Fondo);
    // The letter: stem with serifs, in white with a dark edge for relief.
    const Color borde = 0x001070;
    Poli(s, {{x + 17.0, y + 19.0}, {x + 27.0, y + 19.0}, {x + 27.0, y + 33.0}, {x + 30.0, y + 33.0},
             {x + 30.0, y + 37.0}, {x + 17.0, y + 37.0}, {x + 17.0, y + 33.0}, {x + 20.0, y + 33.0},
             {x + 20.0, y + 23.0}, {x + 17.0, y + 23.0}},
         borde, Blanco);
    s.Circulo(x + 23.5, y + 13, 4, 0x700000, 0xFF2020);
    s.PonPunto(x + 22, y + 11, 0xFFB0B0);
    s.PonPunto(x + 21, y + 12, 0xFFB0B0);
}

// 2: a chequered flag waving on its pole.
void Bandera(LienzoEscalado& s, int x, int y) {
    s.RellenaRect(x + 11, y + 7, 3, 38, Sombra);
    s.CajaLlena(x + 9, y + 5, x + 11, y + 44, 0x603010);
    s.Linea(x + 10, y + 6, x + 10, y + 44, 0xC08040);
    s.Circulo(x + 10, y + 4, 2, 0x806000, 0xFFD040);
    constexpr int Ancho = 30, Alto = 22;
    for (int c = 0; c < Ancho; ++c) {
        const double fase = 2 * std::numbers::pi * c / Ancho;
        const int dy = static_cast<int>(std::lround(2.5 * std::sin(fase)));
        const double luz = 0.18 * std::cos(fase);  // the folds catch the light
        for (int f = 0; f < Alto; ++f) {
            const bool negro = ((c / 5) + (f * 4 / Alto)) % 2 == 0;
            Color color = negro ? 0x101010 : 0xF4F4F4;
            color = luz > 0 ? Mezcla(color, Blanco, luz) : Mezcla(color, Gris, -luz);
            s.PonPunto(x + 12 + c, y + 7 + dy + f, color);
        }
        s.PonPunto(x + 12 + c + 2, y + 7 + dy + Alto + 1, Sombra);
        s.PonPunto(x + 12 + c, y + 6 + dy, Negro);
        s.PonPunto(x + 12 + c, y + 7 + dy + Alto, Negro);
    }
    s.Linea(x + 12 + Ancho, y + 7, x + 12 + Ancho, y + 7 + Alto, Negro);
}

// 3: a form with tick boxes, and a pen.
void Formulario(LienzoEscalado& s, int x, int y) {
    s.RellenaRect(x + 9, y + 6, 28, 39, Sombra);
    s.Caja(x + 6, y + 3, x + 34, y + 42, Negro, Blanco);
    s.RellenaRect(x + 7, y + 4, 27, 5, 0x4060C0);  // the form's title bar
    for (int fila = 0; fila < 3; ++fila) {
        const int fy = y + 13 + fila * 9;
        s.Caja(x + 10, fy, x + 16, fy + 6, Negro, Blanco);
        if (fila != 1) {
            s.Linea(x + 11, fy + 3, x + 13, fy + 5, 0xD00000, 2);
            s.Linea(x + 13, fy + 5, x + 17, fy, 0xD00000, 2);
        }
        s.Linea(x + 19, fy + 2, x + 31, fy + 2, Gris);
        s.Linea(x + 19, fy + 5, x + 28 - fila * 2, fy + 5, GrisClaro);
    }
    // The pen, lying across the bottom right corner of the form.
    const double tx = x + 26, ty = y + 44;            // nib
    const double dx = 0.6, dy = -0.8, nx = 0.8, ny = 0.6;  // along, across
    auto p = [&](double a, double b) { return Vertice{tx + a * dx + b * nx, ty + a * dy + b * ny}; };
    s.Poligono(std::vector<Vertice>{p(7, -2.6), p(30, -2.6), p(31, 0), p(30, 2.6), p(7, 2.6)}, Negro, 0x2848C8);
    s.Linea(static_cast<int>(p(8, -1).X), static_cast<int>(p(8, -1).Y), static_cast<int>(p(29, -1).X),
            static_cast<int>(p(29, -1).Y), 0x90A8FF);
    s.Poligono(std::vector<Vertice>{p(0, 0), p(7, -2.6), p(7, 2.6)}, Negro, 0xD8D8D8);
    s.Poligono(std::vector<Vertice>{p(18, -3.4), p(26, -3.4), p(26, -2.6), p(18, -2.6)}, Negro, 0xE0C040);
}

// A hand in its sleeve coming from the top right, thumb and finger holding
// a card ('K' edge, 'B' sleeve, 'S' skin, 's' its shade).
constexpr std::string_view ManoFicha[] = {
    "...........KKKKKKK",
    "..........KBBBBBBK",
    ".........KBBBBBBK.",
    "........KBBBBBBK..",
    ".......KKKKKKKKK..",
    "......KSSSSSSsK...",
    ".....KSSSSSSSsK...",
    "....KSSSSSSSsK....",
    "...KSSKKSSSSsK....",
    "..KSSK.KSSSsK.....",
    ".KSSK..KSSsK......",
    ".KSK...KSsK.......",
    "..K.....KK........",
};

// 4: a hand filing a card into an index drawer.
void Fichero(LienzoEscalado& s, int x, int y) {
    // The drawer, seen a little from above: top opening, cards, front.
    s.RellenaRect(x + 8, y + 28, 36, 18, Sombra);
    Poli(s, {{x + 5.0, y + 25.0}, {x + 42.0, y + 25.0}, {x + 39.0, y + 19.0}, {x + 9.0, y + 19.0}}, Negro, 0x5A3010);
    for (int i = 0; i < 5; ++i) {
        const int cx = x + 11 + i * 6;
        s.Caja(cx, y + 16 - (i % 2) * 2, cx + 5, y + 24, 0x806040, 0xF8F0D8);
    }
    s.Caja(x + 4, y + 25, x + 42, y + 43, Negro, 0xB06A30);
    for (int i = 0; i < 17; i += 4) s.Linea(x + 6, y + 27 + i, x + 41, y + 27 + i, 0xA05C28);  // grain
    s.Linea(x + 5, y + 26, x + 41, y + 26, 0xE09A58);
    s.Caja(x + 17, y + 30, x + 29, y + 35, 0x404040, 0xF0F0F0);  // label holder
    s.Linea(x + 19, y + 32, x + 27, y + 32, Gris);
    s.Caja(x + 19, y + 38, x + 27, y + 40, 0x303030, 0xC0C0C0);  // handle
    // The card going in, held by the hand.
    s.Caja(x + 18, y + 3, x + 30, y + 22, Negro, Blanco);
    s.Linea(x + 20, y + 7, x + 28, y + 7, 0xD00000);
    s.Linea(x + 20, y + 10, x + 28, y + 10, 0x4060C0);
    s.Linea(x + 20, y + 13, x + 26, y + 13, 0x4060C0);
    s.DibujaMapa(x + 22, y + 0, ManoFicha, Paleta{{'K', Negro}, {'B', 0x2850C8}, {'S', 0xFFD8B0}, {'s', 0xD09870}});
}

// 5: a lifebuoy marked SOS.
void Salvavidas(LienzoEscalado& s, int x, int y) {
    const double cx = x + 24, cy = y + 24, exterior = 19.5, interior = 9.5;
    for (int py = y; py < y + 48; ++py)
        for (int px = x; px < x + 48; ++px) {
            const double ddx = px - cx, ddy = py - cy, d = std::hypot(ddx, ddy);
            if (d > exterior + 2.5 || d < interior - 0.5) continue;
            if (d > exterior) {
                if (ddx + ddy > 4) s.PonPunto(px + 0, py, Sombra);
                continue;
            }
            const double angulo = std::atan2(ddy, ddx) + std::numbers::pi / 4;
            const bool rojo = static_cast<int>(std::floor(angulo / (std::numbers::pi / 2) + 4)) % 2 == 0;
            // Round tube: lit where its surface faces the top left.
            const double t = (d - interior) / (exterior - interior);
            const double luz = std::sin(t * std::numbers::pi) * 0.35 - (ddx + ddy) / (2 * exterior) * 0.25;
            const Color base = rojo ? 0xE81010 : 0xF6F6F6;
            s.PonPunto(px, py, luz > 0 ? Mezcla(base, Blanco, luz) : Mezcla(base, Negro, -luz));
        }
    s.Circulo(cx, cy, exterior, Negro);
    s.Circulo(cx, cy, interior, Negro);
    // The SOS band across the middle.
    s.Caja(x + 6, y + 18, x + 41, y + 30, 0x800000, Blanco);
    static const Fuente fuente("Arial", 9, true);
    TextoCentrado(s, x + 24, y + 17, "SOS", fuente, 0xC00000);
}

// 6: a green arrow entering a door.
void Salida(LienzoEscalado& s, int x, int y) {
    // The wall's door frame with the dark room beyond, the door opened inwards.
    s.RellenaRect(x + 25, y + 6, 20, 40, Sombra);
    s.Caja(x + 22, y + 3, x + 43, y + 44, Negro, 0x8A5A2A);
    s.CajaLlena(x + 25, y + 6, x + 40, y + 44, 0x201810);
    Poli(s, {{x + 40.0, y + 6.0}, {x + 34.0, y + 10.0}, {x + 34.0, y + 40.0}, {x + 40.0, y + 44.0}}, Negro, 0xC88A48);
    s.Linea(x + 35, y + 11, x + 35, y + 40, 0xE8B070);
    s.CajaLlena(x + 37, y + 31, x + 38, y + 32, 0xFFE040);
    s.Linea(x + 23, y + 4, x + 42, y + 4, 0xC08A50);
    s.Linea(x + 23, y + 4, x + 23, y + 43, 0xC08A50);
    // The arrow, head inside the doorway.
    const std::initializer_list<Vertice> flecha{{3.0, 20.0}, {20.0, 20.0}, {20.0, 11.0}, {35.0, 25.5},
                                                {20.0, 40.0}, {20.0, 31.0}, {3.0, 31.0}};
    PoliEn(s, x + 2, y + 2, flecha, std::nullopt, Sombra);
    PoliEn(s, x, y, flecha, 0x004000, 0x10B020);
    s.Linea(x + 4, y + 21, x + 21, y + 21, 0x80F080);
    s.Linea(x + 21, y + 13, x + 21, y + 21, 0x80F080);
    s.Linea(x + 21, y + 13, x + 33, y + 25, 0x60E060);
}

// 7: a red cross.
void Cruz(LienzoEscalado& s, int x, int y) {
    auto aspa = [&](double dx, double dy, std::optional<Color> borde, Color relleno) {
        const double cx = x + 24 + dx, cy = y + 24 + dy, largo = 17, medio = 5;
        std::vector<Vertice> v;
        for (int k = 0; k < 4; ++k) {
            const double a = std::numbers::pi / 4 + k * std::numbers::pi / 2;
            const double muesca = medio * std::numbers::sqrt2;
            v.push_back({cx + muesca * std::cos(a - std::numbers::pi / 4), cy + muesca * std::sin(a - std::numbers::pi / 4)});
            for (double lado : {-1.0, 1.0})
                v.push_back({cx + largo * std::cos(a) + medio * std::cos(a + lado * std::numbers::pi / 2),
                             cy + largo * std::sin(a) + medio * std::sin(a + lado * std::numbers::pi / 2)});
        }
        s.Poligono(v, borde, relleno);
    };
    aspa(2, 2, std::nullopt, Sombra);
    aspa(0, 0, 0x600000, 0xE01818);
    s.Linea(x + 13, y + 10, x + 23, y + 20, 0xFF8080);
}

// 8: a green tick.
void Visto(LienzoEscalado& s, int x, int y) {
    const std::initializer_list<Vertice> marca{{6.0, 25.0}, {12.0, 19.0}, {19.0, 26.0}, {36.0, 7.0},
                                               {43.0, 13.0}, {19.0, 40.0}};
    PoliEn(s, x + 2, y + 2, marca, std::nullopt, Sombra);
    PoliEn(s, x, y, marca, 0x004000, 0x18C018);
    s.Linea(x + 8, y + 25, x + 12, y + 21, 0x90F090);
    s.Linea(x + 20, y + 27, x + 36, y + 9, 0x90F090);
}

}  // namespace

LienzoEscalado DibujaBmpBotonEn(int k) {
    LienzoEscalado s(393, 50, Fondo, k);
    s.Caja(0, 0, 392, 49, Gris);
    for (int k = 1; k < 8; ++k) s.Linea(49 * k, 0, 49 * k, 50, Gris);
    void (*caras[])(LienzoEscalado&, int, int) = {Informacion, Bandera, Formulario, Fichero,
                                             Salvavidas, Salida, Cruz, Visto};
    for (int i = 1; i <= 8; ++i) {
        LienzoEscalado cara(LadoCara, LadoCara, Fondo, k);
        caras[i - 1](cara, 0, 0);
        s.Copia(cara, CeldaBoton(i), 1);
    }
    return s;
}

Superficie DibujaBmpBoton() { return DibujaBmpBotonEn(1).s; }

}  // namespace parchis
