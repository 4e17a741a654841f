// Move execution of record NumJugada, forward or backward.
#pragma once

#include "core/Juego.h"

namespace parchis {

// Without animation only the position changes: nothing is drawn and
// nothing waits.
enum class ModoJugada { Adelante = 1, Atras = 2 };
Tarea<> EjecutaJugada(Juego& j, ModoJugada modo, bool animada = true);
// The same without animation, for a run that shows nothing: it never waits.
void AplicaJugada(Juego& j, ModoJugada modo);

}  // namespace parchis
