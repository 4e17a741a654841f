// A game as the main window plays it: a new one with its pieces put into the
// boxes and the draw, or a postponed one put back on the board piece by piece.
#pragma once

#include "core/Juego.h"
#include "ui/VentanaMesa.h"

namespace parchis {

// A new game: ends when its turn loop has ended.
Tarea<> ComienzaPartida(VentanaMesa& mesa, Juego& j);
// The postponed game just read, announced and put on the board piece by
// piece; its turn loop is the caller's to run.
Tarea<> ColocaPartidaAplazada(VentanaMesa& mesa, Juego& j);

}  // namespace parchis
