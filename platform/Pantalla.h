// The screen the program's windows are shown on: one window covering the
// display, a queue of input events, the pointer and minimising. The SDL
// implementation is platform/SdlPantalla; tests use a recording one.
#pragma once

#include <span>
#include <string>

#include "platform/Evento.h"
#include "platform/Superficie.h"

namespace parchis {

// The platform's own pointers; Propio shows a picture given with PonPuntero.
enum class PunteroSistema { Flecha, Espera, Prohibido };

class Pantalla {
public:
    virtual ~Pantalla() = default;

    virtual int Ancho() const = 0;
    virtual int Alto() const = 0;

    // Sends the rectangles of `imagen` (the whole screen's picture, as large
    // as the screen) to the display.
    virtual void Presenta(const Superficie& imagen, std::span<const Rectangulo> zonas) = 0;

    // The next event, waiting at most `milisegundos` (0: only what is
    // pending). False when none came in time.
    virtual bool EsperaEvento(Evento& evento, int milisegundos) = 0;

    // A picture pointer with its hot spot; `clave` names it so that the
    // implementation can make it once and keep it.
    virtual void PonPuntero(const std::string& clave, const Superficie& imagen, int x, int y) = 0;
    virtual void PonPuntero(PunteroSistema puntero) = 0;

    // Text input (SDL_TEXTINPUT) only while a text field has the focus.
    virtual void EntradaTexto(bool activa) = 0;

    virtual void Minimiza() = 0;
};

}  // namespace parchis
