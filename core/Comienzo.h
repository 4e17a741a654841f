// The start of a game.
#pragma once

#include "core/Juego.h"

namespace parchis {

// The board cleared and the pieces in their boxes (PreparaPartida), then
// the draw, the announcement and the turn loop (EmpiezaPartida). The main
// window draws the pieces in between.
void PreparaPartida(Juego& j);
Tarea<> EmpiezaPartida(Juego& j);
// What EmpiezaPartida does after the draw.
Tarea<> JuegaTrasSorteo(Juego& j);

}  // namespace parchis
