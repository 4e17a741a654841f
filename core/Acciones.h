// What the windows, and the headless player, ask of a game whose turn loop
// is waiting. An order (core/Orden.h) goes to the waiting task through the
// conductor, and only when it fits the moment: OrdenAdmitida is the rule of
// every order, read also by the windows for their pointers. A request that
// does not fit the moment changes nothing.
#pragma once

#include "core/Estado.h"
#include "core/Tarea.h"

namespace parchis {

// Whether order `o` fits the game now, its task waiting as `w`.
bool OrdenAdmitida(const ParGbl& e, const Espera& w, const Orden& o);
// Hands `o` to the task waiting in `c` when it fits; false otherwise.
bool DaOrden(Conductor& c, const ParGbl& e, const Orden& o);
// The move an order Juega stands for: the current player's piece `ficha`
// by the count, or the move choice's best move for 0.
void TomaJugada(ParGbl& e, int ficha);

// Stops the running game at the turn loop's next check.
void AbandonaPartida(ParGbl& e);
// The settings become `nuevos` (the settings window's copy), and the
// values that follow them are made again.
void CambiaAjustes(ParGbl& e, const Ajustes& nuevos);

}  // namespace parchis
