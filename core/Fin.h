// The end of a game: its points, the winner's messages and the history.
#pragma once

#include "core/Juego.h"

namespace parchis {

// Points of the winner in hundredths (0..999); 0 when there is no loser.
int PuntosPartida(const ParGbl& e, int ganador);
Tarea<> FinPartida(Juego& j);

}  // namespace parchis
