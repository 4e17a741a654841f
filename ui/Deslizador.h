// The settings window's sliders (the players' levels and the speed of
// play): a frame with an embossed caption, the track picture with its scale
// and a knob that a drag moves along the track, one pixel per unit, over
// the values 0..100.
#pragma once

#include <string>

#include "platform/Escala.h"
#include "platform/Superficie.h"

namespace parchis {

constexpr int MinimoDeslizador = 0, MaximoDeslizador = 100;

struct Deslizador {
    int MarcoX = 0, MarcoY = 0;  // the frame's corner
    int TituloX = 0;             // the caption's x
    std::string Titulo;          // " Nivel de juego "

    int MandoX(int valor) const { return MarcoX + 11 + valor; }
    int MandoY() const { return MarcoY + 30; }
    // The knob at `valor`, its edges included.
    Rectangulo AreaMando(int valor) const;
    // Whether py lies within the knob's row, where a drag moves it.
    bool EnBanda(double py) const;

    // Frame, caption, track and knob, at the scale `e` (the places above
    // are the layout's; the hit tests take the layout's pixels too).
    void Dibuja(Superficie& s, int valor, const Escala& e = {}) const;
    // The knob from `antes` to `despues`, the track repainted under the old one.
    void MueveMando(Superficie& s, int antes, int despues, const Escala& e = {}) const;
};

// One step of a knob drag of `d` pixels from `valor`. A step that would take
// the value past an end puts it at that end and ends the drag, so a fast
// drag never leaves the knob short of where the pointer went.
struct PasoArrastre {
    int Valor;
    bool Sigue;
};
PasoArrastre Arrastra(int valor, int d);

}  // namespace parchis
