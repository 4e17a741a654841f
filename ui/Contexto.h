// What every window of the program works with: the desktop, the game state,
// the sounds and the clock.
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
};

}  // namespace parchis
