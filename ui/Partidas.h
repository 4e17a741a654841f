// A game as the main window plays it: a new one with its pieces put into the
// boxes and the draw, or a postponed one put back on the board piece by piece.
#pragma once

#include "core/Juego.h"
#include "ui/VentanaMesa.h"

namespace parchis {

// Returns when the game's turn loop has returned.
void ComienzaPartida(VentanaMesa& mesa, Juego& j);
void ContinuaPartida(VentanaMesa& mesa, Juego& j);

}  // namespace parchis
