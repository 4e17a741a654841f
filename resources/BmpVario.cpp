// Pic_BmpVario: the recorder panel (idle, and lit with every key pressed),
// the slider track with its scale and its knob, the selector switch and its
// pressed state, and the die pip. Everything stands on the windows' grey.
#include <array>
#include <cmath>
#include <numbers>

#include "resources/Dibujo.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

using namespace dibujo;

namespace {

constexpr Color Fondo = GrisClaro;
constexpr Color Cuerpo = 0x3A4350, CuerpoClaro = 0x6A7686, CuerpoOscuro = 0x1A2028;
constexpr Color Tecla = 0xD4D4D4, TeclaLuz = 0xFFFFFF, TeclaSombra = 0x707070;
constexpr Color TeclaPulsada = 0xA8B4A0, Simbolo = 0x101010, SimboloLuz = 0x00A000;

// A triangle pointing left (dir −1) or right (dir +1) with its tip at x.
void Triangulo(LienzoEscalado& s, double x, double cy, int dir, double largo, double alto, Color c) {
    Poli(s, {{x, cy}, {x - dir * largo, cy - alto}, {x - dir * largo, cy + alto}}, std::nullopt, c);
}

// The symbol of recorder key k (1..5 for the 21 × 13 keys), centred in the
// key whose top-left corner is (x, y).
void SimboloTecla(LienzoEscalado& s, int k, int x, int y, Color c) {
    const double cy = y + 6.5;
    switch (k) {
    case 1:  // back one move: bar and triangle
        s.RellenaRect(x + 6, y + 3, 2, 7, c);
        Triangulo(s, x + 8, cy, -1, 7, 3.6, c);
        break;
    case 2:  // forward one move
        Triangulo(s, x + 13, cy, 1, 7, 3.6, c);
        s.RellenaRect(x + 13, y + 3, 2, 7, c);
        break;
    case 3:  // automatic rewind
        Triangulo(s, x + 3, cy, -1, 6, 3.6, c);
        Triangulo(s, x + 9, cy, -1, 6, 3.6, c);
        break;
    case 4:  // automatic advance
        Triangulo(s, x + 11, cy, 1, 6, 3.6, c);
        Triangulo(s, x + 17, cy, 1, 6, 3.6, c);
        break;
    case 5:  // restore: an arrow curving back
        s.Arco(x + 11, y + 7, 4, 0, std::numbers::pi, c);
        s.Arco(x + 11, y + 7, 3, 0, std::numbers::pi, c);
        s.RellenaRect(x + 14, y + 7, 2, 3, c);
        Poli(s, {{x + 4.0, y + 7.0}, {x + 11.0, y + 7.0}, {x + 7.5, y + 11.0}}, std::nullopt, c);
        break;
    }
}

// A key of the panel, raised or pressed in.
void TeclaPanel(LienzoEscalado& s, const Rectangulo& r, bool pulsada) {
    s.RellenaRect(r.X, r.Y, r.Ancho, r.Alto, pulsada ? TeclaPulsada : Tecla);
    s.Caja(r.X, r.Y, r.X + r.Ancho - 1, r.Y + r.Alto - 1, CuerpoOscuro);
    if (pulsada)
        Relieve(s, r.X + 1, r.Y + 1, r.Ancho - 2, r.Alto - 2, TeclaSombra, TeclaPulsada);
    else
        Relieve(s, r.X + 1, r.Y + 1, r.Ancho - 2, r.Alto - 2, TeclaLuz, TeclaSombra);
}

// The recorder panel at (x0, 0): lit = lamp on and every key pressed.
void Grabadora(LienzoEscalado& s, int x0, bool encendida) {
    s.RellenaRect(x0, 0, 50, 75, Cuerpo);
    Relieve(s, x0, 0, 50, 75, CuerpoClaro, CuerpoOscuro);
    Relieve(s, x0 + 1, 1, 48, 73, CuerpoClaro, CuerpoOscuro);
    // The on/off key: the lamp and the power sign.
    Rectangulo r = BotonesGrabadora[0];
    r.X += x0;
    TeclaPanel(s, r, encendida);
    const int d = encendida ? 1 : 0;
    s.Circulo(r.X + 8 + d, r.Y + 6 + d, 3, 0x400000, encendida ? 0xFF3030 : 0x702020);
    if (encendida) {
        s.PonPunto(r.X + 8, r.Y + 5, 0xFFC0C0);
    }
    const Color c = encendida ? SimboloLuz : Simbolo;
    s.Arco(r.X + 27 + d, r.Y + 6.5 + d, 4.5, 2.1, 1.04, c);  // power sign
    s.Linea(r.X + 27 + d, r.Y + 1 + d, r.X + 27 + d, r.Y + 7 + d, c);
    for (int k = 1; k <= 5; ++k) {
        Rectangulo t = BotonesGrabadora[k];
        t.X += x0;
        TeclaPanel(s, t, encendida);
        SimboloTecla(s, k, t.X + d, t.Y + d, encendida ? SimboloLuz : Simbolo);
    }
}

// The slider track (x0, y0) 126 × 43: scale 0..10 over a groove along the
// knob's row (the knob's middle is at x0 + 13 + value, y0 + 31).
void Deslizador(LienzoEscalado& s, int x0, int y0) {
    s.RellenaRect(x0, y0, 126, 43, Fondo);
    static const Fuente fuente("Arial", 6.75);
    for (int k = 0; k <= 10; ++k) {
        const int x = x0 + 13 + 10 * k;
        const std::string numero = std::to_string(k);
        s.Texto(x - fuente.Ancho(numero) / 2 + (k == 10 ? 1 : 0), y0 + 2, numero, fuente, Negro);
        s.Linea(x, y0 + (k % 5 == 0 ? 14 : 16), x, y0 + 20, Negro);
        if (k < 10) s.PonPunto(x + 5, y0 + 19, Gris);
    }
    // The groove: sunk into the panel, dark above, lit below.
    s.CajaLlena(x0 + 9, y0 + 29, x0 + 117, y0 + 32, Blanco);
    s.Linea(x0 + 9, y0 + 29, x0 + 117, y0 + 29, Gris);
    s.Linea(x0 + 9, y0 + 29, x0 + 9, y0 + 33, Gris);
    s.Linea(x0 + 10, y0 + 30, x0 + 117, y0 + 30, GrisOscuro);
    s.Linea(x0 + 10, y0 + 30, x0 + 10, y0 + 32, GrisOscuro);
    s.Linea(x0 + 10, y0 + 31, x0 + 117, y0 + 31, 0xE8E8E8);
}

// The knob (x0, y0) 12 × 18: a thumb pointing up at the scale.
void DibujaMando(LienzoEscalado& s, int x0, int y0) {
    s.RellenaRect(x0, y0, 12, 18, Fondo);
    const std::initializer_list<Vertice> forma{{5.5, -0.5}, {12.0, 6.0}, {12.0, 18.0}, {0.0, 18.0}, {0.0, 5.5}};
    PoliEn(s, x0, y0, forma, std::nullopt, 0xD0D0D0);
    s.Linea(x0, y0 + 5, x0 + 5, y0, Blanco);
    s.Linea(x0, y0 + 5, x0, y0 + 17, Blanco);
    s.Linea(x0 + 6, y0, x0 + 11, y0 + 5, GrisOscuro);
    s.Linea(x0 + 11, y0 + 5, x0 + 11, y0 + 17, GrisOscuro);
    s.Linea(x0, y0 + 17, x0 + 12, y0 + 17, GrisOscuro);
    s.Linea(x0 + 10, y0 + 6, x0 + 10, y0 + 16, Gris);
    s.Linea(x0 + 1, y0 + 16, x0 + 10, y0 + 16, Gris);
    for (int y : {7, 10, 13}) {  // grip
        s.Linea(x0 + 3, y0 + y, x0 + 8, y0 + y, Gris);
        s.Linea(x0 + 3, y0 + y + 1, x0 + 8, y0 + y + 1, Blanco);
    }
}

// A selector switch (x0, y0) 29 × 20: a round red push button in a plate.
void Pulsador(LienzoEscalado& s, int x0, int y0, bool pulsado) {
    s.RellenaRect(x0, y0, 29, 20, Fondo);
    s.Caja(x0, y0, x0 + 28, y0 + 19, GrisOscuro, 0xB0B0B0);
    if (pulsado)
        Relieve(s, x0 + 1, y0 + 1, 27, 18, Gris, 0xE0E0E0);
    else
        Relieve(s, x0 + 1, y0 + 1, 27, 18, Blanco, Gris);
    const double cx = x0 + 14, cy = y0 + 9.5 + (pulsado ? 1 : 0);
    if (!pulsado) s.Circulo(cx + 1, cy + 1, 7, 0x606060, 0x606060);
    s.Circulo(cx, cy, 7, 0x500000, pulsado ? 0xA00000 : 0xE02020);
    s.Circulo(cx, cy, 5, pulsado ? 0x900000 : 0xF04040, pulsado ? 0x900000 : 0xF04040);
    if (!pulsado) {
        s.Arco(cx, cy, 5, 1.9, 3.0, 0xFFA0A0);
        s.PonPunto(static_cast<int>(cx) - 2, static_cast<int>(cy) - 3, 0xFFE0E0);
    }
}

// The die pip (x0, y0) 8 × 8: a dark round hollow, shaded into the body.
void Punto(LienzoEscalado& s, int x0, int y0) {
    s.RellenaRect(x0, y0, 8, 8, Mezcla(ColorDado, Gris, 0.45));
    s.Circulo(x0 + 3.5, y0 + 3.5, 3.5, 0x202020, 0x202020);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j) {
            const double dx = i - 3.5, dy = j - 3.5, d = std::hypot(dx, dy);
            if (d > 4.0) s.PonPunto(x0 + i, y0 + j, Mezcla(ColorDado, Gris, 0.35));
            else if (d > 2.2 && dx + dy > 1.5) s.PonPunto(x0 + i, y0 + j, 0x505050);  // lit far wall
        }
}

}  // namespace

LienzoEscalado DibujaBmpVarioEn(int k) {
    LienzoEscalado s(228, 75, Fondo, k);
    Grabadora(s, CeldaGrabadora.X, false);
    Grabadora(s, CeldaGrabadora.X + DesplazamientoEncendido, true);
    Deslizador(s, PistaDeslizador.X, PistaDeslizador.Y);
    DibujaMando(s, Mando.X, Mando.Y);
    Pulsador(s, Interruptor.X, Interruptor.Y, false);
    Pulsador(s, InterruptorPulsado.X, InterruptorPulsado.Y, true);
    Punto(s, PuntoDado.X, PuntoDado.Y);
    return s;
}

Superficie DibujaBmpVario() { return DibujaBmpVarioEn(1).s; }

}  // namespace parchis
