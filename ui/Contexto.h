// What every window of the program works with: the desktop, the game state,
// the sounds, and the waits that pace the drawing.
#pragma once

#include "core/Estado.h"
#include "resources/Pausa.h"
#include "resources/Sonido.h"
#include "ui/Escritorio.h"

namespace parchis {

struct Contexto {
    Escritorio& Pantalla;
    ParGbl& Estado;
    Sonido& Sonidos;
    Reloj& Tiempo = RelojPrograma();

    // Clip 1..19 when the sound setting is on.
    void TocaSonido(int clip) { Sonidos.TocaSonido(clip, Estado.Config.Sonido); }
    // What was drawn is shown first: a pause handles no events and nothing
    // else would refresh the screen.
    void Pausa(int centesimas) {
        Pantalla.Presenta();
        parchis::Pausa(centesimas, Estado.Config.VelocidadJuego, Tiempo);
    }
    void Retardo(int unidades) {
        Pantalla.Presenta();
        parchis::Retardo(unidades, Estado.Config.VelocidadJuego, Tiempo);
    }
};

}  // namespace parchis
