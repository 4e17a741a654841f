// The screen the program's windows are shown on: one window covering the
// display, a queue of input events, the pointer, minimising and raising.
// The SDL implementation is platform/SdlPantalla; tests use a recording one.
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

    // Puts the rectangle (fx, fy, ancho, alto) of `fuente` at (x, y) of the
    // picture the display shows next, clipped to both. The desktop composes
    // the screen a band at a time and puts each band in its place, so no
    // whole-screen picture of its own is kept.
    virtual void Pon(const Superficie& fuente, int fx, int fy, int ancho, int alto, int x, int y) = 0;
    // Sends those rectangles of the picture put so far to the display.
    virtual void Envia(std::span<const Rectangulo> zonas) = 0;

    // Whether the screen shows only black and nothing was sent yet: then
    // what is not drawn on need not be sent.
    virtual bool Negra() const { return false; }

    // Both at once for a picture as large as the screen.
    void Presenta(const Superficie& imagen, std::span<const Rectangulo> zonas) {
        for (const Rectangulo& r : zonas) Pon(imagen, r.X, r.Y, r.Ancho, r.Alto, r.X, r.Y);
        Envia(zonas);
    }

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
    // Brings the window back from minimised and above the others, as a
    // second start of the program asks.
    virtual void AlFrente() = 0;
};

}  // namespace parchis
